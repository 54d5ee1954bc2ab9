#pragma once

#include "TimetableGrid.h"
#include "TimetablePanels.h"
#include "schedule/PaletteScreen.h"

/// The lesson timetable of one or two weeks. Changes reach the service only with the save button.
class TimetableScreen : public PaletteScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    explicit TimetableScreen(AppStage &stage);

private:
    /// A subject picked on the palette, which the next cell to be tapped takes.
    struct EasyFill
    {
        QString subjectdirect; ///< Empty while nothing is picked.
        PaletteCode subjectdirectcolour = PlainCode;
    };

    void setUp() override;
    void park() override;
    std::vector<Element *> movingParts() override;

    void onLoginCompletetimetableget(const ReplyList &reply);
    void chooseWeek(int number);
    void timetableputin();
    void timetableputineasy();
    void timetableweekbuttonpress(int number);

    void easybuttonpress(int number);
    void periodbuttonpress(int period, int day);
    void timetableyesbuttonpress();
    void timetablesettingsbuttonpress();
    void timetablesubmitsettingsbuttonpress();
    void timetablesavebuttonpress();

    CONTROL(TimetableBar, timetable, Place::Right)
    CONTROL(TimetableGrid, grid)
    CONTROL(Button, timetableback)
    CONTROL(LessonEditor, timetablemagnify)
    CONTROL(TimetableSettingsForm, timetablesettings)

    Timetable m_lessons;
    int week = 1;
    EasyFill m_pick;
};
