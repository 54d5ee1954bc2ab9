#pragma once

/// Makes the embedded type and icons known to Qt. Calling it again does nothing.
void loadFonts();
