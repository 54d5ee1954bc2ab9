/*
 * Carries a coloured plan to and from the service and fades the screen out. Loading fills the
 * palette and then hands the same reply to the caller's handler.
 */
#include "PaletteScreen.h"

#include "platform/Log.h"

void PaletteScreen::load(const QByteArray &endpoint, const Form &form, int planPositions,
                         const Request::ReplyHandler &onLoaded)
{
    post(endpoint, form, Fallback::spinner()).onList([this, planPositions, onLoaded](const ReplyList &reply) {
        // The schedule's 448 cells and 16 palette positions need 464 in all.
        if (reply.size() < planPositions + SubjectPalette::ReplyPositions)
            return;
        schedulesublist.fill(reply, planPositions);
        onLoaded(reply);
    });
}

void PaletteScreen::save(const QByteArray &endpoint, const Form &form, const char *savedLogLine)
{
    postWork(
        endpoint, form, ErrorPanel::General,
        [this, savedLogLine] {
            qCDebug(plannerLog) << savedLogLine;
            overlay().hide();
        },
        [this] { overlay().hide(); });
}

void PaletteScreen::fadeAwayTo(Frame frame)
{
    overlay().show();
    for (Element *part : movingParts())
        fadeOut(*part).from(1);
    // The palette's fade alone carries the change of frame, so it happens once.
    fadeOut(schedulesublist).from(1).then([this, frame] { goTo(frame); });
}
