/*
 * Runs the week tabs and the two pop-ups that edit a lesson and the settings. The screen fills a
 * pop-up with edit() and reads the result back with lesson() or settings(), so nothing here
 * touches the timetable itself. The colour and the weekend choice have no text field and are kept
 * as text in a member.
 */
#include "TimetablePanels.h"

void TimetableBar::showTabsFor(const TimetableSettings &settings)
{
    if (const auto weeks = settings.weeks()) {
        // With one week both tabs go, since there is nothing to choose between.
        for (ClipButton &tab : weekclip)
            tab.setVisible(*weeks > 1);
    }
}

LessonEditor::LessonEditor(QObject *parent, const QString &name)
    : Popup(parent, name)
{
    // The code doubles as the button's number in the family.
    for (PaletteCode code = PlainCode; code <= LastCode; ++code)
        colour[code].arm([this, code] { colourbuttonpress(code); });
}

void LessonEditor::edit(LessonTime time, const LessonCell &lesson)
{
    m_time = time;
    titlemagnify.setText(time.title());
    Subject.setText(lesson.subject);
    Room.setText(lesson.room);
    // Kept as text even if it is no code, so lesson() returns it unchanged.
    colourset = lesson.colour;
    setcolourbutton();
}

void LessonEditor::clearHighlights()
{
    for (Clip &highlight : colourh)
        highlight.setMarked(false);
}

void LessonEditor::colourbuttonpress(PaletteCode code)
{
    colourset = QString::number(code);
    setcolourbutton();
}

void LessonEditor::setcolourbutton()
{
    if (const auto code = paletteCodeIn(colourset)) {
        // Clearing first keeps at most one highlight marked.
        clearHighlights();
        colourh[*code].setMarked(true);
    }
}

TimetableSettingsForm::TimetableSettingsForm(QObject *parent, const QString &name)
    : Popup(parent, name)
{
    noweeks.setMaximumLength(1);
    noperiods.setMaximumLength(1);
    weekend1.arm([this] { setWeekend("1"); });
    weekend2.arm([this] { setWeekend("0"); });
}

void TimetableSettingsForm::edit(const TimetableSettings &settings)
{
    noweeks.setText(settings.noweek);
    noperiods.setText(settings.nolessons);
    setWeekend(settings.weekend);
}

void TimetableSettingsForm::setWeekend(const QString &value)
{
    // Must be stored before the test, because settings() reads this member. Text other than a 0 or
    // 1 is kept, but moves neither mark.
    weekend = value;
    if (const auto shown = settings().showsWeekend()) {
        weekend1.clip.setMarked(*shown);
        weekend2.clip.setMarked(!*shown);
    }
}
