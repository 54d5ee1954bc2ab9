/*
 * Feeds five malformed replies to the first load of five screens and checks that recovery still
 * leads to a usable one.
 */
#include "ClassroomTest.h"

namespace {

std::vector<HttpResult> oddReplies()
{
    // An empty result, broken pairs, a web page, a list of 200,000 separators and a number too
    // long for any integer type.
    return {HttpResult{},
            {"var1=%zz&&==&var1"},
            {"<html><b>Not found</b></html>"},
            {"var1=" + QByteArray(200000, ',')},
            {"success=" + QByteArray(100000, '9')}};
}

TEST_F(ClassroomTest, NoReplyBreaksAListAndRecoveryBringsItBack)
{
    struct Entry
    {
        Frame frame;
        QByteArray load;
        QString back;
    };
    for (const auto &[frame, load, back] : {Entry{Frame::Quizzes, "/quizzesgetc.php", "quizzesback"},
                                            {Frame::SkillsTests, "/skillstestgets2.php", "skillstestback"},
                                            {Frame::ForumList, "/forumget2.php", "dateback"},
                                            {Frame::ForumPosts, "/forumstudentname.php", "studentback"},
                                            {Frame::Rewards, "/rewardcollection.php", "shieldback"}}) {
        SCOPED_TRACE(load.data());
        for (const HttpResult &odd : oddReplies()) {
            service.expect(load, odd);
            arriveAt(frame);
            // Queued after the odd reply, so only a second load, made by recovery, can receive it.
            service.expect(load, listReply({"1"}));
            app.tap("crashed");
            EXPECT_TRUE(app.canTap(back));
        }
    }
}

} // namespace
