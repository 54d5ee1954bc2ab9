/*
 * Turns a flat page reply into fourteen subject rows with their padlocks, and turns the rows back
 * into form fields for saving. The value that all subjects share has one cell of its own, data15i,
 * and is copied from there into each row.
 */
#include "OverviewSheet.h"

namespace {

// A page reply holds a name and eight cells for each row, then these, then a flag for each padlock.
constexpr int RowLength = 9;
// Fourteen rows of nine values fill indexes 0 to 125, so the total follows at 126. A change to the
// row count or row length moves this and SharedValue.
constexpr int Total = 126;
constexpr int SharedValue = 127;

// Columns count from 1, so 3 gives "iii"; the list ends at 8.
QString numeral(int column)
{
    static const QStringList numerals{"i", "ii", "iii", "iv", "v", "vi", "vii", "viii"};
    return numerals[column - 1];
}

} // namespace

OverviewRow::OverviewRow(QObject *parent, const QString &name)
    : Panel(parent, name + "row")
{
    subject.setObjectName(name);
    for (int column = 1; column <= cell.size(); ++column) {
        cell[column].setObjectName(name + numeral(column));
        cell[column].setRestriction(GradeCharacters);
    }
}

std::optional<int> OverviewSheet::totalIn(const ReplyList &page)
{
    return page.number(Total);
}

void OverviewSheet::fill(const ReplyList &page)
{
    int lock = 0;
    for (int number = 1; number <= Rows; ++number) {
        OverviewRow &row = data[number];
        // Row 3 starts at 18: its name is there and its own cells are at 19 to 25. Index 26, its
        // eighth cell, is passed over, since the shared value fills that column.
        const int start = (number - 1) * RowLength;
        row.subject.setText(page[start]);
        for (int column = 1; column <= OverviewRow::OwnColumns; ++column) {
            row.cell[column].setText(page[start + column]);
            // The lock count runs on across rows, so row 2 begins with padlock 8 and the shared
            // value takes padlock 99.
            readLock(page, ++lock, row.cell[column]);
        }
    }
    data15i.setText(page[SharedValue]);
    readLock(page, ++lock, data15i);
    spreadSharedValue();
}

void OverviewSheet::readLock(const ReplyList &page, int number, TextField &cell)
{
    // Padlock 1 has its flag at index 128. A flag that is missing or is no number leaves the cell
    // unlocked.
    setLocked(cell, padlock[number], page.number(SharedValue + number) == 1);
}

void OverviewSheet::spreadSharedValue()
{
    for (OverviewRow &row : data)
        row.cell[OverviewRow::SharedColumn].setText(data15i.text());
}

// The shared value goes out only as each row's "viii" field, read from the row, so an edit to
// data15i counts only after spreadSharedValue().
Form OverviewSheet::fields() const
{
    Form form;
    for (int number = 1; number <= Rows; ++number) {
        const OverviewRow &row = data[number];
        const QString stem = QString("dataid%1").arg(number);
        form.add({{stem, row.subject.text()}});
        for (int column = 1; column <= row.cell.size(); ++column)
            form.add({{stem + numeral(column), row.cell[column].text()}});
    }
    return form;
}
