#pragma once

#include "Timetable.h"
#include "schedule/PaletteCode.h"
#include "toolkit/ClipButton.h"
#include "toolkit/TextField.h"

/// The controls above the grid.
class TimetableBar : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Panel::Panel;

    /// A setting that is neither 1 nor 2 leaves the tabs as they are.
    void showTabsFor(const TimetableSettings &settings);

    CONTROL_FAMILY(ClipButton, weekclip, Timetable::Weeks)
    CONTROL(Button, settings1)
    CONTROL(Button, savesubjectprofile) // Saves the timetable.
};

class LessonEditor : public Popup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    LessonEditor(QObject *parent, const QString &name);

    void edit(LessonTime time, const LessonCell &lesson);
    LessonTime time() const { return m_time; }
    LessonCell lesson() const { return {Subject.text(), Room.text(), colourset}; }
    void clearHighlights();
    /// Marks the colour chosen last, if it is one of the codes.
    void setcolourbutton();

    CONTROL(Label, titlemagnify)
    CONTROL(TextField, Subject, "A-Z")
    CONTROL(TextField, Room, "0-9A-Z")
    CONTROL_FAMILY(Button, colour, LastCode)
    CONTROL_FAMILY(Clip, colourh, LastCode) // The highlights of the colour buttons.
    CONTROL(Button, yesbutton)

private:
    void colourbuttonpress(PaletteCode code);

    LessonTime m_time;
    QString colourset;
};

class TimetableSettingsForm : public Popup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    TimetableSettingsForm(QObject *parent, const QString &name);

    void edit(const TimetableSettings &settings);
    TimetableSettings settings() const { return {noweeks.text(), noperiods.text(), weekend}; }

    CONTROL(TextField, noweeks, "1-2")
    CONTROL(TextField, noperiods, "3-6")
    CONTROL(ClipButton, weekend1) // Monday to Sunday.
    CONTROL(ClipButton, weekend2) // Monday to Friday.
    CONTROL(Button, submitsettings)

private:
    void setWeekend(const QString &value);

    QString weekend;
};
