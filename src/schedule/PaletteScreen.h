#pragma once

#include "SubjectPalette.h"
#include "app/Screen.h"

/// A screen on which the student colours a plan with the SubjectPalette, and which loads and saves that plan
/// whole. Nothing begun before crash recovery may act after it: a late reply could otherwise put one plan's
/// cells on show, or within reach of the save button, as another's.
class PaletteScreen : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

protected:
    using Screen::Screen;

    /// The plan's parts and the palette are all in the drawn state, which recovery restores.
    void park() override {}

    /// The reply holds `planPositions` of the plan, then the palette. A shorter one is ignored, since saving
    /// it would put blanks over the stored plan.
    void load(const QByteArray &endpoint, const Form &form, int planPositions,
              const Request::ReplyHandler &onLoaded);
    /// Gives the screen back once the plan is stored, or with the plan as painted once the student has read
    /// that it was not.
    void save(const QByteArray &endpoint, const Form &form, const char *savedLogLine);
    /// Fades the screen away behind the overlay, and then goes to `frame`.
    void fadeAwayTo(Frame frame);
    /// All that slides or fades on this screen, but for the palette and the pop-ups.
    virtual std::vector<Element *> movingParts() = 0;

    CONTROL(SubjectPalette, schedulesublist)
};
