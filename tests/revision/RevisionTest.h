#pragma once

#include "revision/RevisionArea.h"
#include "support/ScreenTest.h"

/// Starts on the revision menu.
struct RevisionTest : ScreenTest
{
    RevisionTest()
        : ScreenTest(addRevisionScreens)
    {
        arriveAt(Frame::RevisionHome);
    }

    /// Taps a control that replaces one panel by another, and tells where the new one comes from.
    Side sideOfArrival(const QString &control, const QString &panel)
    {
        app.tapAndFreeze(control);
        app.advance(1600ms);
        const qreal x = app.bounds(panel).x();
        app.settle();
        return x < 0 ? Side::Left : Side::Right;
    }
};
