#pragma once

#include "classroom/ClassroomArea.h"
#include "support/ScreenTest.h"

inline const Fields LessonFields{{"userid", "7"},       {"yeargroup", "10"},   {"subject", "MATHS"},
                                 {"classname", "10M1"}, {"centreid", "12345"}, {"username", "PAT"}};

inline Fields merged(Fields fields, const Fields &more)
{
    fields.insert(more.begin(), more.end());
    return fields;
}

struct ClassroomTest : ScreenTest
{
    ClassroomTest()
        : ScreenTest(addClassroomScreens)
    {}

    /// Taps a control that takes a second to leave what is on show, and settles. Returns where `panel` comes
    /// in from.
    Side sideAfterTap(const QString &control, const QString &panel)
    {
        app.tapAndFreeze(control);
        app.advance(1600ms);
        const Side side = app.bounds(panel).x() < 0 ? Side::Left : Side::Right;
        app.settle();
        return side;
    }
};
