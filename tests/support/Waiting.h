#pragma once

#include <functional>

/// Handles events until the condition holds. It is for real processes and sockets; slides run on a stepped
/// clock. Fails the test, and returns false, if that takes unreasonably long.
bool waitUntil(const std::function<bool()> &condition);
