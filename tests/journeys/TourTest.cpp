#include "Tours.h"

namespace {

TEST_F(Journey, TheTourReachesEveryScreenAndUsesEveryEndpoint)
{
    app.signIn();
    for (const Tour &tour : AllTours) {
        SCOPED_TRACE(tour.name);
        tour.walk(app);
        ASSERT_EQ(app->frame(), Frame::SubjectList);
    }
}

} // namespace
