/*
 * Searches the text for each word of a fixed list as a case-sensitive substring, so lower-case
 * letters never match and a longer word such as PRICKLY does.
 */
#include "BlockedWordList.h"

#include <algorithm>
#include <array>

bool BlockedWordList::matches(const QString &text)
{
    static constexpr std::array words{"SHIT",   "FUCK",    "PUSSY", "DICK",  "VAGINA",  "WANKER",
                                      "CUNT",   "BASTARD", "BITCH", "TITTY", "TITTIES", "PENIS",
                                      "BREAST", "RETARD",  "PRICK", "TWAT"};
    return std::any_of(words.begin(), words.end(),
                       [&](const char *word) { return text.contains(QLatin1String(word)); });
}
