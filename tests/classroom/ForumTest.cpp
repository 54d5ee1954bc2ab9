/*
 * Drives the forum screens from the list through a page of posts to the viewer and the form for a
 * new post. The fixture answers both list requests from the position asked for, so names, texts
 * and ids tell which page was loaded. The list shows eight forums at a time and a forum thirty-two
 * posts, and a total in the reply decides how many rows appear and whether there is a next page.
 * Sending, recovery and paging all end in a fresh load of posts, which the tests check by its
 * start position.
 */
#include "ClassroomTest.h"

#include <QQuickItem>

namespace {

const QByteArray Posts = "/forumstudentname.php";

Fields postsFrom(const QString &position)
{
    // The id 103 belongs to the third row of the first list page, which is the forum most tests
    // open. The position counts posts from 1, so page two starts at "33".
    return {{"userid", "7"}, {"choice", "103"}, {"studentnumber", position}};
}

struct ForumTest : ClassroomTest
{
    ForumTest()
    {
        service.allow("/forumget2.php", [](const Fields &asked) {
            QStringList rows, ids;
            for (int row = 0; row < 8; ++row) {
                const int position = asked.at("datenumber1").toInt() + row;
                // The second row gets a title twenty times as long, to show how the list copes
                // with one.
                rows << QString("Forum %1 ").arg(position).repeated(row == 1 ? 20 : 1)
                     << "Mr O----------Neil";
                ids << QString::number(100 + position);
            }
            // Title and creator alternate for eight rows, then come the total of 11 and the eight
            // ids. The reply is full even on page two, where the total leaves only forums 9 to 11.
            return listReply(rows << "11" << ids);
        });
        service.allow(Posts, [this](const Fields &asked) {
            QStringList names, texts;
            for (int row = 0; row < 32; ++row) {
                const int position = asked.at("studentnumber").toInt() + row;
                names << QString("NAME%1").arg(position);
                // Ten at-signs stand for a comma on the wire, so the screen shows "Post 1, yes."
                // with the bold tags kept as text. The second post is eighty times as long, which
                // the viewer tests use for scrolling.
                texts << QString("<b>Post %1</b>@@@@@@@@@@ yes. ").arg(position).repeated(row == 1 ? 80 : 1);
            }
            // All names come first, then all texts, the total and the question. The 32 rows are
            // sent whatever the total says, so rows beyond it must be hidden by the screen.
            return listReply(names << texts << QString::number(postCount) << "Why@@@@@@@@@@ exactly?");
        });
        arriveAt(Frame::ForumList);
    }

    // Read at each request, so a test can change it between two loads. The default is one more
    // than a page holds, which gives a second page with a single post.
    int postCount = 33;
};

TEST_F(ForumTest, ARowOpensItsForumAndTheListComesBackOnPageOne)
{
    app.savePicture("forums");
    EXPECT_EQ(app.text("importantdate1.importantcreator"), "Created by: Mr O----------Neil");
    app.tap("forwardbutton");
    EXPECT_EQ(
        service.last("/forumget2.php"),
        withPositions({{"userid", "7"}, {"subject", "MATHS"}, {"centrevalue", "12345"}}, "datenumber", 9, 8));

    postCount = 0;
    app.tap("importantdate3.openforum");
    app.savePicture("forum-empty");
    // Page two starts at forum 9, so its third row is forum 11 with the id 100 + 11.
    EXPECT_EQ(service.last(Posts).at("choice"), "111");
    EXPECT_TRUE(app.shows("emptyNotice"));
    EXPECT_FALSE(app.shows("student1"));

    EXPECT_EQ(sideAfterTap("studentback", "forumcard"), Side::Left);
    // The list was left on page two, yet coming back from a forum loads it from forum 1 again.
    EXPECT_EQ(app.text("importantdate1.importantsubject"), "Forum 1 ");
}

TEST_F(ForumTest, ALongSubjectNameStaysWholeOverItsSubtitle)
{
    for (const QString &subject : LongSubjects) {
        state().subjectfocus = subject;
        arriveAt(Frame::ForumList);
        expectTitleWhole("forumcard", "subjecttitle");
        app.savePicture("forums-long-subject-" + subject.left(3));
    }
}

TEST_F(ForumTest, PostsComeThirtyTwoToAPage)
{
    app.tap("importantdate3.openforum");
    app.savePicture("forum-posts");
    EXPECT_EQ(app.text("question"), "Why, exactly?");
    // Eight drags of 500 upwards bring the last post within reach. Each one starts on the posts
    // themselves, so a drag taken for a tap would open the viewer.
    for (int swipe = 0; swipe < 8; ++swipe)
        app.drag({{240, 700}, {240, 680}, {240, 660}, {240, 640}, {240, 200}});
    EXPECT_TRUE(app.canTap("student32.highlightstudent")) << "A swipe scrolls, and opens no post";

    EXPECT_EQ(sideAfterTap("studentforwardbutton", "resultsregister"), Side::Right);
    EXPECT_EQ(service.last(Posts), postsFrom("33"));
    EXPECT_EQ(app.text("pagenumber"), "Screen 2");
    EXPECT_EQ(app.text("student1.studentresponse"), "<b>Post 33</b>, yes. ");
    EXPECT_FALSE(app.shows("student2"));
    EXPECT_FALSE(app.shows("studentforwardbutton"));

    // Page two now covers posts 33 to 64 and a 65th remains, so the reload must fill the page and
    // bring the forward button.
    postCount = 65;
    app.tap("refreshed");
    EXPECT_EQ(app.text("student2.studentname"), "NAME34");
    EXPECT_TRUE(app.shows("studentforwardbutton"));

    // From page two this button goes back one page; from page one it leaves for the forum list.
    EXPECT_EQ(sideAfterTap("studentback", "resultsregister"), Side::Left);
    EXPECT_EQ(app.text("pagenumber"), "Screen 1");
    EXPECT_TRUE(app.canTap("student1.highlightstudent"));
}

TEST_F(ForumTest, APostOpensInFullAndRecoveryReturnsToPageOneOfTheSameForum)
{
    app.tap("importantdate3.openforum");
    app.tap("studentforwardbutton");
    app.tap("student1.highlightstudent");
    app.tap("crashed");
    // Recovery was tapped on page two with a post open. The same forum is asked for, but from its
    // first post.
    EXPECT_EQ(service.last(Posts), postsFrom("1"));

    app.tap("student2.highlightstudent");
    app.savePicture("forum-viewer");
    EXPECT_EQ(app.text("ownercomment"), "NAME2");
    EXPECT_EQ(app.text("forumviewer.importantanswer"), app.text("student2.studentresponse"));
    EXPECT_EQ(app.text("forumviewer.importantquestion"), "Why, exactly?");
    app.tap("forumviewer.submitdate");
    EXPECT_FALSE(app.isDimmed());
}

TEST_F(ForumTest, ALongPostScrollsUnderAFingerAsUnderTheMouse)
{
    app.tap("importantdate3.openforum");
    for (const auto pointer : {AppDriver::Pointer::Finger, AppDriver::Pointer::Mouse}) {
        SCOPED_TRACE(int(pointer));
        app.usePointer(pointer);
        app.tap("student2.highlightstudent");
        const QRectF answer = app.bounds("forumviewer.importantanswer");
        app.swipe(answer.topLeft() + QPointF(100, 300), answer.topLeft() + QPointF(100, 100));
        app.settle();
        // The finger travels 200, and the text has to follow for more than 150 of it, which leaves
        // room for the distance used up before a drag is recognised.
        EXPECT_LT(app.bounds("forumviewer.importantanswer").top(), answer.top() - 150);
        app.tap("forumviewer.submitdate");
        EXPECT_FALSE(app.isDimmed());
    }
}

TEST_F(ForumTest, APostOpensWholeHoweverLongOrSaysThatItGoesOn)
{
    // The texts come to 20,003 and 150,003 characters, one on each side of the limit of 100,000
    // below.
    for (const int words : {4000, 30000}) {
        SCOPED_TRACE(words);
        const QString post = QString("word ").repeated(words) + "end";
        service.allow(Posts, [post](const Fields &) {
            QStringList names(32, "NAME"), texts(32);
            texts[0] = "Short";
            texts[1] = post;
            return listReply(names << texts << "2"
                                   << "Why?");
        });
        arriveAt(Frame::ForumList);
        app.tap("importantdate3.openforum");
        app.tap("student2.highlightstudent");
        const QString shown = app.text("forumviewer.importantanswer");
        const bool whole = post.size() <= 100'000;
        if (whole) {
            EXPECT_EQ(shown, post);
        } else {
            EXPECT_TRUE(shown.endsWith(u'\u2026'));
            // Without its closing ellipsis, the cut text must be an unchanged beginning of the
            // post.
            EXPECT_TRUE(post.startsWith(shown.chopped(1)));
        }
        // At the text's end, beyond the stage until it is scrolled to.
        const QList<QQuickItem *> end = app.find("forumviewer.importantanswer")->parentItem()->childItems();
        // The note is looked up among the siblings of the text, and its own visible flag is read,
        // which does not depend on how far the viewer is scrolled.
        const auto goesOn = std::ranges::find(end, "textGoesOn", &QObject::objectName);
        ASSERT_NE(goesOn, end.end());
        EXPECT_EQ((*goesOn)->isVisible(), !whole) << "Only a text that is cut says that it goes on";
        app.tap("forumviewer.submitdate");
    }
}

TEST_F(ForumTest, ANewPostIsEncodedAndAnEmptyOneOnlyReloads)
{
    app.tap("importantdate3.openforum");
    app.tap("studentforwardbutton");
    app.tap("addtolist");
    app.type("forumadd.importantanswer", "Yes, 1+1");
    app.savePicture("forum-add");
    service.expect("/forumnew2.php", accepted());
    app.tap("forumadd.submitdate");
    // The comma travels as ten at-signs and the plus sign as %2B, while the space is left alone.
    EXPECT_EQ(service.last("/forumnew2.php"),
              (Fields{{"userid", "7"}, {"choice", "103"}, {"answer", "Yes@@@@@@@@@@ 1%2B1"}}));

    app.tap("addtolist");
    app.tap("forumadd.submitdate");
    // Four loads: opening the forum, going to page two, the reload after the post was sent, and
    // the one that the empty post causes.
    EXPECT_EQ(service.count(Posts), 4);
    EXPECT_EQ(service.last(Posts), postsFrom("33"));
    EXPECT_TRUE(app.canTap("addtolist"));
}

TEST_F(ForumTest, AWaitThatGoesOnPointsToTheRecoveryButton)
{
    service.hold(Posts);
    app.tapAndFreeze("importantdate3.openforum");
    // The two steps add up to one second past the delay, so the hint is checked on both sides of
    // it.
    app.advance(BusyOverlay::HintDelay - 500ms);
    EXPECT_FALSE(app.shows("recoveryhint")) << "Not for a wait of a moment";
    app.advance(1500ms);
    app.savePicture("overlay-recovery-hint");
    EXPECT_TRUE(app.shows("recoveryhint"));

    app.tap("crashed");
    EXPECT_FALSE(app.shows("recoveryhint"));
    EXPECT_TRUE(app.canTap("addtolist"));
    // The held reply belongs to the load that recovery gave up. It is empty, so taking it in would
    // wipe the posts now on show.
    service.release(Posts, listReply({}));
    app.settle();
    EXPECT_TRUE(app.canTap("addtolist"));
}

TEST_F(ForumTest, APostThatDidNotGetInComesBackAsTypedWithWhatWentWrong)
{
    app.tap("importantdate3.openforum");
    app.tap("studentforwardbutton");
    app.tap("addtolist");
    app.type("forumadd.importantanswer", "My long answer");
    const ConnectionErrorPanel &panel = app.stage().errorconnectionmessage[1];
    // Only a lost connection counts as not refused; "false" and an empty result both do. The same
    // text is sent in each round without being typed again.
    for (const auto &[answer, refusal] :
         {std::pair{networkFailure(), false}, {refused(), true}, {HttpResult{}, true}}) {
        service.expect("/forumnew2.php", answer);
        app.tap("forumadd.submitdate");
        ASSERT_TRUE(app.shows("errorconnectionmessage")) << "The spinner alone would leave the post in doubt";
        EXPECT_EQ(panel.isRefused(), refusal);
        app.savePicture(refusal ? "forum-post-refused" : "forum-post-lost");
        app.tap("errorconnectionmessage.okbutton");
        EXPECT_EQ(app.text("forumadd.importantanswer"), "My long answer");
        EXPECT_FALSE(app.shows("loadingbar"));
        EXPECT_TRUE(app.shows("resultsregister"));
    }
    service.expect("/forumnew2.php", accepted());
    app.tap("forumadd.submitdate");
    EXPECT_EQ(service.last("/forumnew2.php").at("answer"), "My long answer");
    EXPECT_EQ(service.last(Posts), postsFrom("33")) << "The page on show is loaded again";
    EXPECT_TRUE(app.canTap("addtolist"));
}

TEST_F(ForumTest, APostBehindAnEndedSignInIsDimmedAndTakesNoTaps)
{
    app.tap("importantdate3.openforum");
    app.tap("addtolist");
    app.type("forumadd.importantanswer", "My answer");
    // The send is handed over as a function, so that the helper can set up the reply before it
    // runs.
    expectSignedOutOver(
        "/forumnew2.php", [this] { app.tap("forumadd.submitdate"); }, "forumadd.importantanswer",
        "forum-post-signed-out");
}

} // namespace
