#include "BoardTest.h"

TEST_F(BoardTest, AFreshBoardDrawsInThinBlack)
{
    draw({{50, 50}, {200, 50}});
    EXPECT_EQ(colourAt(100, 50), Black);
    EXPECT_EQ(inked(), QRect(49, 49, 152, 3));
}
