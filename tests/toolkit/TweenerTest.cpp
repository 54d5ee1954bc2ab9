#include "toolkit/Tweener.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

namespace {

struct TweenerTest : testing::Test
{
    SteppedClock clock;
    Tweener tweener{clock};
    Element first{nullptr, "first"};
    Element second{nullptr, "second"};
};

TEST_F(TweenerTest, EasesInAndOutThenCompletesOnceAndRests)
{
    int completions = 0;
    tweener.slide(first, 0).from(800).then([&] { ++completions; });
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
    tweener.fade(first, 0);
    clock.step(1s);

    EXPECT_EQ(first.x(), 400);
    EXPECT_EQ(first.alpha(), 0);
    EXPECT_EQ(second.x(), 800);
}

TEST_F(TweenerTest, ACompletionSeesTheSlidesBesideItFinishedAndCanStartAnother)
{
    tweener.slide(first, 800).then([&] {
        EXPECT_EQ(second.x(), 800);
        tweener.slide(first, 0).delayedBy(1s).lasting(500ms);
    });
    tweener.slide(second, 800);
    clock.step(1s);
    clock.step(1s);
    EXPECT_EQ(first.x(), 800);
    clock.step(500ms);
    EXPECT_EQ(first.x(), 0);
}

} // namespace
