#pragma once

#include "PaletteScreen.h"
#include "ScheduleGrid.h"

/// The revision schedule: four weeks, which the student paints and saves one at a time.
class ScheduleScreen : public PaletteScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    explicit ScheduleScreen(AppStage &stage);

private:
    void setUp() override;
    std::vector<Element *> movingParts() override { return {&schedule, &scheduleback}; }

    void armCell(int slot);
    void weekbuttonpress(int week);
    void revisiontransitionout();
    void weekclip();
    void retrieveschedule();
    void revisionscheduleonComplete_handler(const ReplyList &reply);
    void revisiontransitionin();
    void saveschedulebuttonpress();

    CONTROL(ScheduleGrid, schedule)
    CONTROL(Button, scheduleback)

    PaletteCode schedulesubjectnumber = PlainCode; // The brush.
    int weekclipnumber = 1;
    bool inorout = false; // Whether the palette has come in on this visit.
};
