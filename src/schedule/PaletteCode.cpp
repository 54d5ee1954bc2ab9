/*
 * Reads a palette code from a text's leading integer, rejecting missing or out-of-range numbers.
 */
#include "PaletteCode.h"

#include "app/Numbers.h"

std::optional<PaletteCode> paletteCodeIn(const QString &text)
{
    const int number = leadingInteger(text).value_or(0);
    return PlainCode <= number && number <= LastCode ? std::optional(number) : std::nullopt;
}
