/*
 * Moves and fades elements on a clock that is stepped by hand, so that each value can be checked
 * at an exact moment. The tweener takes its time from that clock, sets the elements and then runs
 * the steps given to then(). Ending a visit drops those steps.
 */
#include "toolkit/Tweener.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

namespace {

struct TweenerTest : testing::Test
{
    SteppedClock clock;
    // Stands after the clock because members are built in the order they are declared, and this
    // one takes the clock.
    Tweener tweener{clock};
    Element first{nullptr, "first"};
    Element second{nullptr, "second"};
};

TEST_F(TweenerTest, EasesInAndOutThenCompletesOnceAndRests)
{
    int completions = 0;
    tweener.slide(first, 0).from(800).then([&] { ++completions; });
    // Over the default second the way covered is an eighth, a half, seven eighths and the whole:
    // 800 less 100 is 700 after 250ms. The fifth value checks that nothing moves afterwards.
    for (const qreal expected : {700, 400, 100, 0, 0}) {
        clock.step(250ms);
        EXPECT_DOUBLE_EQ(first.x(), expected);
    }
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(clock.isTicking());
}

TEST_F(TweenerTest, ANewTweenCancelsOnlyThatOfTheSameElement)
{
    tweener.slide(first, 800).then([] { ADD_FAILURE() << "A cancelled slide completed"; });
    tweener.slide(second, 800);
    clock.step(500ms);
    // A fade replaces a slide although it changes another property, so the first element stays at
    // 400, half way, and the second goes on.
    tweener.fade(first, 0);
    clock.step(1s);

    EXPECT_EQ(first.x(), 400);
    EXPECT_EQ(first.alpha(), 0);
    EXPECT_EQ(second.x(), 800);
}

TEST_F(TweenerTest, ACompletionSeesTheSlidesBesideItFinishedAndCanStartAnother)
{
    tweener.slide(first, 800).then([&] {
        // The second slide was started later but ends in the same clock step, so its value has to
        // be set before this step runs.
        EXPECT_EQ(second.x(), 800);
        tweener.slide(first, 0).delayedBy(1s).lasting(500ms);
    });
    tweener.slide(second, 800);
    clock.step(1s);
    // This second is used up by the delay, so the element still stands at 800; the slide back
    // takes the 500ms after it.
    clock.step(1s);
    EXPECT_EQ(first.x(), 800);
    clock.step(500ms);
    EXPECT_EQ(first.x(), 0);
}

TEST_F(TweenerTest, TheEndOfAVisitStopsItsTweensWhereTheyStandAndDropsEveryStep)
{
    Element shared{nullptr, "shared"};
    tweener.shareAcrossVisits(shared);
    tweener.slide(first, 800).then([] { ADD_FAILURE() << "A step of an ended visit ran"; });
    tweener.fade(shared, 0).then([] { ADD_FAILURE() << "A step of an ended visit ran on a shared element"; });
    clock.step(500ms);
    tweener.endVisit();
    clock.step(1s);

    EXPECT_EQ(first.x(), 400);
    EXPECT_EQ(shared.alpha(), 0) << "A shared element goes on to its target";
    EXPECT_TRUE(tweener.isIdle());

    int completions = 0;
    tweener.slide(first, 0).then([&] { ++completions; });
    clock.step(1s);
    EXPECT_EQ(completions, 1) << "The next visit's tweens run as ever";
}

TEST_F(TweenerTest, AStepThatEndsTheVisitTakesTheStepsBesideItAlong)
{
    // Both slides end in one clock step. The second has reached 800 when the first one's step ends
    // the visit, but its own step must no longer run.
    tweener.slide(first, 800).then([&] { tweener.endVisit(); });
    tweener.slide(second, 800).then([] { ADD_FAILURE() << "A step ran after its visit had ended"; });
    clock.step(1s);
    EXPECT_EQ(second.x(), 800);
}

} // namespace
