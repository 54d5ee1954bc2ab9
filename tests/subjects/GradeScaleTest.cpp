/*
 * Checks the conversion of grade texts to numbers on a common scale, where a text that is not a
 * known grade comes back unchanged.
 */
#include "subjects/GradeScale.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace {

TEST(GradeScaleTest, PutsEachKindOfGradeOnTheScale)
{
    // Results are compared as text, so "8.0" and "8" differ.
    const std::pair<const char *, const char *> cases[] = {
        {"1C", "1.2"},  {"4B", "4.5"}, {"9A", "9.8"},  {"G", "3"},     {"B", "8"},   {"A*", "10"},
        {"A+7", "10"},  {"A.0", "9"},  {"B.0", "8.0"}, {"B.4", "8.4"}, {"U.9", "0"}, {"A1", "9.75"},
        {"G3", "3.25"}, {"C2", "7.5"}, {"U1", "2.25"}, {"U3", "0.75"}, {"PAS", "7"}, {"DIS", "9"},
    };
    for (const auto &[grade, number] : cases)
        EXPECT_EQ(GradeScale::doConversion(grade), number) << grade;
    for (const char *other : {"", "U", "7", "5.5", "b", " B", "C.", "A**", "0A", "B4"})
        EXPECT_EQ(GradeScale::doConversion(other), other);
}

TEST(GradeScaleTest, Knows163Grades)
{
    QStringList texts{""};
    // Texts are built shortest first, so the loop ends at the first one of three characters, when
    // every text of up to three from this alphabet is in the list.
    for (qsizetype next = 0; texts[next].size() < 3; ++next) {
        for (const QChar character : QStringView(u"0123456789ABCDEFGU.*+MIRPS"))
            texts << texts[next] + character;
    }
    // A text counts as a grade only if conversion changes it, so plain numbers drop out.
    texts.removeIf([](const QString &text) { return GradeScale::doConversion(text) == text; });
    EXPECT_EQ(texts.size(), 163);
}

} // namespace
