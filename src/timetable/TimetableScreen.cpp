/*
 * Loads a timetable into m_lessons, shows one week of it, and gathers edits there until the save
 * button sends the whole. A load, a change of week and new settings all end in timetableputin(),
 * which lays out the grid, fills it and slides it in. An edit to one cell needs only
 * timetableputineasy(). What a tap on a cell does depends on m_pick: it either takes the picked
 * subject or opens the editor.
 */
#include "TimetableScreen.h"

namespace {

// Where the rows and the palette rest, and what they slide in and out relative to.
constexpr qreal RowsShown = 4.2;
constexpr qreal PaletteShown = 0.6;

constexpr auto RowStagger = 100ms;

} // namespace

TimetableScreen::TimetableScreen(AppStage &stage)
    : PaletteScreen(stage, Frame::Timetable, "Timetable/TimetableView.qml")
{
    for (int number = 1; number <= Timetable::Weeks; ++number)
        timetable.weekclip[number].arm([this, number] { timetableweekbuttonpress(number); });
    for (int period = 1; period <= Timetable::Periods; ++period) {
        for (int day = 1; day <= Timetable::Days; ++day)
            grid.period[period].days[day].backgroundcolour.arm(
                [this, period, day] { periodbuttonpress(period, day); });
    }
    for (int number = 1; number <= SubjectPalette::PlainEntry; ++number)
        schedulesublist.revsub[number].schedulesubject.arm([this, number] { easybuttonpress(number); });
    schedulesublist.revsub[SubjectPalette::PlainEntry].hide();

    timetablemagnify.yesbutton.arm([this] { timetableyesbuttonpress(); });
    timetable.settings1.arm([this] { timetablesettingsbuttonpress(); });
    timetable.savesubjectprofile.arm([this] { timetablesavebuttonpress(); });
    timetableback.arm([this] { fadeAwayTo(Frame::ToSubjectList); });
}

void TimetableScreen::setUp()
{
    // A pick left from an earlier visit would otherwise fill the first cell tapped.
    m_pick = {};
    timetablemagnify.clearHighlights();
    load("/timetablegetb.php", {{"userid", user().iduser}, {"yeargroup", user().yeargroup}},
         Timetable::Values, [this](const ReplyList &reply) { onLoginCompletetimetableget(reply); });
}

void TimetableScreen::park()
{
    parkPopups();
}

std::vector<Element *> TimetableScreen::movingParts()
{
    std::vector<Element *> parts{&timetable, &timetableback};
    // The rows are listed one by one because each slides by itself, not the grid as a whole.
    for (PeriodRow &row : grid.period)
        parts.push_back(&row);
    return parts;
}

void TimetableScreen::onLoginCompletetimetableget(const ReplyList &reply)
{
    m_lessons.read(reply);
    // The week must be set before timetableputin(), which fills the grid from it.
    chooseWeek(1);
    timetableputin();
    slideIn(timetable, Side::Right);
}

void TimetableScreen::chooseWeek(int number)
{
    week = number;
    markOnly(timetable.weekclip, week);
}

void TimetableScreen::timetableputin()
{
    timetable.showTabsFor(m_lessons.settings);
    grid.layOut(m_lessons.settings);
    timetableputineasy();

    overlay().hideFromFull();
    // The six rows take 1000, 1100 and so on up to 1500 ms, so they come to rest one after another
    // from the top.
    std::chrono::milliseconds duration = 1s;
    for (PeriodRow &row : grid.period) {
        slide(row, RowsShown).from(RowsShown + Place::Right).lasting(duration);
        duration += RowStagger;
    }
    slide(schedulesublist, PaletteShown).from(PaletteShown + Place::Right);
}

void TimetableScreen::timetableputineasy()
{
    grid.display(m_lessons, week);
}

void TimetableScreen::timetableweekbuttonpress(int number)
{
    // A tap on the week already showing would only slide the same cells out and in.
    if (number == week)
        return;
    chooseWeek(number);
    overlay().show();
    for (PeriodRow &row : grid.period)
        slide(row, RowsShown + Place::Left).from(RowsShown);
    // The grid keeps the old week's cells while they slide out. It is refilled only when the
    // palette's slide ends.
    slide(schedulesublist, PaletteShown + Place::Left).from(PaletteShown).then([this] { timetableputin(); });
}

void TimetableScreen::easybuttonpress(int number)
{
    const PaletteEntry &entry = schedulesublist.revsub[number];
    // Replaces any earlier pick, so the last subject tapped counts.
    m_pick = {entry.scheduletitle.text(), entry.code};
}

void TimetableScreen::periodbuttonpress(int period, int day)
{
    // The week comes from the tab, as the grid has the same cells for both weeks.
    const LessonTime time{week, day, period};
    if (m_pick.subjectdirect.isEmpty()) {
        timetablemagnify.edit(time, m_lessons[time]);
        openPopup(timetablemagnify);
        return;
    }
    // Taking the pick also empties it, so it fills one cell and the next tap opens the editor.
    const EasyFill pick = std::exchange(m_pick, {});
    // Replaces the whole cell, so the old room is cleared. The colour becomes text, as the service
    // keeps it.
    m_lessons[time] = {pick.subjectdirect, {}, QString::number(pick.subjectdirectcolour)};
    timetablemagnify.setcolourbutton();
    timetableputineasy();
}

void TimetableScreen::timetableyesbuttonpress()
{
    closePopup(timetablemagnify);
    // The editor remembers which lesson it was opened for, so the result returns to that cell.
    m_lessons[timetablemagnify.time()] = timetablemagnify.lesson();
    timetableputineasy();
}

void TimetableScreen::timetablesettingsbuttonpress()
{
    timetablesettings.edit(m_lessons.settings);
    openPopup(timetablesettings);
    // Armed at each opening, because submitting disarms it.
    timetablesettings.submitsettings.arm([this] { timetablesubmitsettingsbuttonpress(); });
}

void TimetableScreen::timetablesubmitsettingsbuttonpress()
{
    // Stops a second tap from submitting again while the form slides out.
    timetablesettings.submitsettings.disarm();
    slideOut(timetablesettings, Side::Left);
    m_lessons.settings = timetablesettings.settings();
    // Returns to Week A, because the new settings may allow one week, and then no tab is left to
    // leave Week B by.
    chooseWeek(1);
    timetableputin();
}

void TimetableScreen::timetablesavebuttonpress()
{
    overlay().showFromClear();
    // Sends every lesson, including those the settings hide, after the user's id.
    save("/timetablesave.php", Form{{"userid", user().iduser}}.add(m_lessons.toForm()), "saved timetable");
}
