#include "ScreenTest.h"

ScreenTest::ScreenTest(const AppDriver::AddScreens &addScreens)
    : app(device.platform(service), addScreens)
{
    state().user = {"7", "10", "12345", "PAT", "4321"};
    state().subjectfocus = "MATHS";
    state().classfocus = "10M1";
}

void ScreenTest::arriveAt(Frame frame)
{
    app.stage().overlay.raiseAtOnce();
    app.stage().goTo(frame);
    app.settle();
}
