#pragma once

#include <QString>

namespace BlockedWordList {

/// Whether a text in capitals holds, anywhere in it, a word that other students should not be shown.
bool matches(const QString &text);

} // namespace BlockedWordList
