#pragma once

/// Starts finding the system's fonts on a thread of its own, so that the rest of the start goes on meanwhile.
/// It wants the application made.
void startLoadingFonts();
/// Makes the embedded type and icons known to Qt, ahead of any installed copies of the same families, and
/// makes the type the application's font. Calling it again does nothing.
void loadFonts();
