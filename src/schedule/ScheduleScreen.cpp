/*
 * Lets the student pick a brush from the palette, paint the cells of one week and save that week.
 * Choosing another week slides the grid out, marks the new tab and asks for its cells; the reply
 * fills the grid and slides it back in. The brush lasts from week to week, until the next set-up
 * makes it plain.
 */
#include "ScheduleScreen.h"

#include "platform/Log.h"

ScheduleScreen::ScheduleScreen(AppStage &stage)
    : PaletteScreen(stage, Frame::RevisionSchedule, "Schedule/ScheduleView.qml")
{
    for (PaletteEntry &entry : schedulesublist.revsub) {
        // The fifteenth subject has code 16, which a cell shows as 1, so its entry has the look 1
        // as well.
        entry.look = ScheduleGrid::paintedCode(entry.code);
        entry.schedulesubject.arm([this, &entry] { schedulesubjectnumber = entry.code; });
    }
    for (int week = 1; week <= ScheduleGrid::Weeks; ++week)
        schedule.weekclip[week].arm([this, week] { weekbuttonpress(week); });
    for (int slot = 1; slot <= ScheduleGrid::Slots; ++slot)
        armCell(slot);
    schedule.saveschedule.button.arm([this] { saveschedulebuttonpress(); });
    scheduleback.arm([this] { fadeAwayTo(Frame::SubjectList); });
}

void ScheduleScreen::setUp()
{
    inorout = false;
    schedulesubjectnumber = PlainCode;
    weekclipnumber = 1;
    weekclip();
    retrieveschedule();
}

void ScheduleScreen::armCell(int slot)
{
    Button &cell = schedule.point[slot];
    const auto pointover = [this, slot] { schedule.paint(slot, schedulesubjectnumber); };
    cell.arm(pointover);
    // One stroke can reach a cell through several of these signals. Painting it again does no
    // harm, since the grid then finds its look unchanged.
    connect(&cell, &Button::pointerOver, this, pointover);
    connect(&cell, &Button::rolledOut, this, pointover);
}

void ScheduleScreen::weekbuttonpress(int week)
{
    // A press on the week already open does nothing, so painting not yet saved stays in place.
    if (std::exchange(weekclipnumber, week) != week)
        revisiontransitionout();
}

void ScheduleScreen::revisiontransitionout()
{
    overlay().show();
    slideOut(schedule, Side::Left).then([this] {
        weekclip();
        retrieveschedule();
    });
}

void ScheduleScreen::weekclip()
{
    markOnly(schedule.weekclip, weekclipnumber);
}

void ScheduleScreen::retrieveschedule()
{
    load("/revisionscheduleb.php",
         {{"userid", user().iduser}, {"weekclip", weekclipnumber}, {"yeargroup", user().yeargroup}},
         ScheduleGrid::Slots, [this](const ReplyList &reply) { revisionscheduleonComplete_handler(reply); });
}

void ScheduleScreen::revisionscheduleonComplete_handler(const ReplyList &reply)
{
    QStringList values;
    // Positions 0 to 447 are the cells; the palette's positions after them have been used by load.
    for (int position = 0; position < ScheduleGrid::Slots; ++position)
        values.append(reply[position]);
    schedule.setValues(std::move(values));
    revisiontransitionin();
    qCDebug(plannerLog) << "arraycollected";
}

void ScheduleScreen::revisiontransitionin()
{
    overlay().hide();
    slideIn(schedule, Side::Right);
    // Only the first reply after a set-up brings the palette in; a change of week moves the grid
    // alone.
    if (!std::exchange(inorout, true))
        slideIn(schedulesublist, Side::Right);
}

void ScheduleScreen::saveschedulebuttonpress()
{
    overlay().show();
    Form form{{"userid", user().iduser}, {"weekclip", weekclipnumber}};
    save("/revisionschedulesaveb.php", form.addNumbered("picvalue", schedule.values()), "completed1");
}
