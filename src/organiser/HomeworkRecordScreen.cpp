/*
 * Shows the grid of homework grades for one subject, and saves it as a whole. setUp() requests the
 * grades, and the list reply fills the cells before the grid slides in and the overlay goes. Cells
 * count from 1 but replies from 0, and saving sends the cells in the order in which the grid
 * iterates them.
 */
#include "HomeworkRecordScreen.h"

#include <array>

HomeworkGradeGrid::HomeworkGradeGrid(QObject *parent, const QString &name)
    : Panel(parent, name, Place::Right)
{
    for (TextField &cell : cells)
        cell.setRestriction("0-9A-G.*");
}

QStringList HomeworkGradeGrid::grades() const
{
    QStringList grades;
    for (const TextField &cell : cells)
        grades.append(cell.text());
    return grades;
}

QString HomeworkGradeGrid::nameOfCell(const QString & /*stem*/, int number)
{
    // The cells run through a half term's eight columns before the next half term starts. Cell 11
    // has 10 / 8 = 1 and 10 % 8 = 2, so it is "aut2iii". A number outside 1 to 48 makes at()
    // throw.
    constexpr std::array halfTerms{"aut1", "aut2", "spr1", "spr2", "sum1", "sum2"};
    constexpr std::array columns{"i", "ii", "iii", "iv", "v", "vi", "vii", "viii"};
    return QString(halfTerms.at((number - 1) / Columns)) + columns.at((number - 1) % Columns);
}

HomeworkRecordScreen::HomeworkRecordScreen(AppStage &stage)
    : Screen(stage, Frame::HomeworkRecord, "Organiser/HomeworkRecordView.qml")
{
    record.savesubjectprofile.button.arm([this] { savehomeworkrecordbuttonpress(); });
    record.addhomework.arm([this] { addhomeworkrecordbuttonpress(); });
    backbuttonhomework.arm([this] { leaveFor(Frame::SubjectHome, Side::Right); });
}

void HomeworkRecordScreen::setUp()
{
    record.recordfocus.setText(subjectfocus());
    post("/retrievehomeworkrecord.php",
         {{"userid", user().iduser}, {"subject", subjectfocus()}, {"yeargroup", user().yeargroup}},
         Fallback::spinner())
        .onList([this](const ReplyList &reply) { onLoginCompletehomeworkrecord(reply); });
}

void HomeworkRecordScreen::park()
{
    record.park();
}

void HomeworkRecordScreen::onLoginCompletehomeworkrecord(const ReplyList &reply)
{
    // Reply item 0 belongs to cell 1, and item 47 to cell 48.
    for (int number = 1; number <= record.cells.size(); ++number)
        record.cells[number].setText(reply[number - 1]);
    slideIn(record, takeEntrySide(returns().homeworkannualbackpressvalue));
    overlay().hide();
}

void HomeworkRecordScreen::savehomeworkrecordbuttonpress()
{
    Form form{{"userid", user().iduser}, {"yeargroup", user().yeargroup}, {"subject", subjectfocus()}};
    saveBehindOverlay("/savehomeworkrecord.php", form.addNumbered("currentgrade", record.grades()));
}

void HomeworkRecordScreen::addhomeworkrecordbuttonpress()
{
    state().homeworkchoice = HomeworkOpener::HomeworkRecord;
    // The homework list reads this flag when it is left, and slides away to the right instead of
    // fading. This screen reads it again to choose the side it enters from.
    returns().homeworkannualbackpressvalue = true;
    leaveFor(Frame::HomeworkList, Side::Left);
}

void HomeworkRecordScreen::leaveFor(Frame frame, Side side)
{
    slideOut(record, side);
    // The change of screen waits for the overlay, not for the slide started above.
    overlay().show().then([this, frame] { goTo(frame); });
}
