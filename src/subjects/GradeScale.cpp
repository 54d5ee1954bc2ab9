/*
 * Turns a grade into a number by looking it up in a table of known spellings, built once on the
 * first call. Text that is not in the table is returned unchanged, so a plain "6" or "6.3" passes
 * through as the number it already is.
 */
#include "GradeScale.h"

#include <QHash>

namespace {

using Table = QHash<QString, QString>;

void addLevels(Table &table)
{
    for (const QChar level : QStringView(u"123456789")) {
        const QString whole = level;
        table.insert({{whole + 'C', whole + ".2"}, {whole + 'B', whole + ".5"}, {whole + 'A', whole + ".8"}});
    }
}

/// "B", "B.4" and "B2", and the like from G up to A.
void addLetters(Table &table)
{
    // G counts 3 and each letter one more, so B is 8: "B.4" gives "8.4", while "B1" gives "8.75"
    // because 1 is the highest of the three steps.
    int value = 3;
    for (const QChar character : QStringView(u"GFEDCBA")) {
        const QString letter = character;
        const QString whole = QString::number(value++);
        table.insert({{letter, whole},
                      {letter + ".0", whole},
                      {letter + '1', whole + ".75"},
                      {letter + '2', whole + ".5"},
                      {letter + '3', whole + ".25"}});
        for (const QChar tenth : QStringView(u"123456789"))
            table.insert(letter + '.' + tenth, whole + '.' + tenth);
    }
    // insert replaces the "8" that the loop stored for this key.
    table.insert("B.0", "8.0");
}

void addEndsOfTheScale(Table &table)
{
    table.insert({{"A*", "10"}, {"A+", "10"}, {"U1", "2.25"}, {"U2", "1.5"}, {"U3", "0.75"}});
    for (const QChar character : QStringView(u"0123456789")) {
        const QString digit = character;
        table.insert({{"A*" + digit, "10"}, {"A+" + digit, "10"}, {"U." + digit, "0"}});
    }
}

Table makeTable()
{
    Table table{{"PAS", "7"}, {"MER", "8"}, {"DIS", "9"}};
    addLevels(table);
    addLetters(table);
    addEndsOfTheScale(table);
    return table;
}

} // namespace

QString GradeScale::doConversion(const QString &grade)
{
    static const Table table = makeTable();
    return table.value(grade, grade);
}
