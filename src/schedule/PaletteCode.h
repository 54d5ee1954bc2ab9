#pragma once

#include "app/Numbers.h"

/// One of the subject colours of the theme, counted from 1.
using PaletteCode = int;

constexpr PaletteCode PlainCode = 1;
constexpr PaletteCode LastCode = 16;

/// The code that a stored text names, if it names one.
inline std::optional<PaletteCode> paletteCodeIn(const QString &text)
{
    return leadingIntegerWithin(text, PlainCode, LastCode);
}
