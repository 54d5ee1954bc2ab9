/*
 * Walks the revision area from its menu with scripted replies and checks the panels, the requests
 * sent and the side from which a panel slides in. One fixture serves the paged list of own cards,
 * the other a count followed by single cards to revise. In both, the replies are registered before
 * the tap that causes the request. Several tests then hold a reply back or move on before it
 * arrives, to see that it changes nothing on a screen that has moved on.
 */
#include "RevisionTest.h"

namespace {

TEST_F(RevisionTest, TheMenuLeadsToTheWebsitesAndBackToTheSubject)
{
    EXPECT_EQ(app.text("revisionmenu.revisionsubject"), "MATHS");
    app.tap("usefulwebsites");
    EXPECT_EQ(app.frame(), Frame::UsefulWebsites);

    app.stage().goTo(Frame::RevisionHome);
    app.advance(600ms);
    // An x below 0 after 600 ms means the menu is still sliding and enters from the left. Once
    // settled, the position would no longer tell the direction.
    EXPECT_LT(app.bounds("revisionmenu").x(), 0);
    EXPECT_FALSE(state().returns.assessmentbackpressvalue);
    app.settle();
    app.tap("revisionback");
    EXPECT_EQ(app.frame(), Frame::SubjectHome);
}

struct OwnCardsTest : RevisionTest
{
    /// Card 1 is long, and card 3 has no question.
    void openWith(int total)
    {
        // The reply is five question and answer pairs, starting at the number asked for, and then
        // the total: asking for 6 gives cards 6 to 10 in 11 entries. Rows beyond the total are
        // filled in too, so the screen has to hide them by the total alone.
        service.allow("/revisionquestiond.php", [total](const Fields &asked) {
            QStringList texts;
            for (int row = 0; row < 5; ++row) {
                const int card = asked.at("revisionnumber").toInt() + row;
                const int repeats = card == 1 ? 30 : 1;
                // Ten @ signs carry a comma, which the screen turns back, as in "Question 2, why?
                // ". Repeating zero times leaves card 3 an empty question but keeps its answer, so
                // the pairs stay aligned.
                texts << QString("Question %1@@@@@@@@@@ why? ").arg(card).repeated(card == 3 ? 0 : repeats)
                      << QString("Answer %1. ").arg(card).repeated(repeats);
            }
            return listReply(texts << QString::number(total));
        });
        app.tap("revisionmenu.addrevision");
    }
};

TEST_F(OwnCardsTest, PagesThroughTheCards)
{
    openWith(6);
    app.savePicture("revision-cards-long");
    EXPECT_EQ(app.text("revisioncard2.revisioncardquestion"), "Question 2, why? ");

    // With five cards to a page, a total of 6 leaves one for the second page. That page asks from
    // card 6, puts it in the first place and offers no way further.
    EXPECT_EQ(sideOfArrival("revisionforward.forwardbutton3", "revisioncardedit"), Side::Right);
    EXPECT_EQ(service.last("/revisionquestiond.php"), aboutMaths({{"revisionnumber", "6"}}));
    EXPECT_EQ(app.text("revisionpage"), "Screen 2");
    EXPECT_EQ(app.text("revisioncard1.revisioncardanswer"), "Answer 6. ");
    EXPECT_FALSE(app.shows("revisioncard2"));
    EXPECT_FALSE(app.shows("revisionforward"));

    // The first step back leads from page 2 to page 1 of the cards, the second from there to the
    // menu.
    EXPECT_EQ(sideOfArrival("revisionback", "revisioncardedit"), Side::Left);
    EXPECT_EQ(sideOfArrival("revisionback", "revisionmenu"), Side::Left);
    EXPECT_FALSE(app.shows("revisionforward"));

    // Opening again replaces the handler. The five rows still arrive, so the notice has to come
    // from the total of 0.
    openWith(0);
    app.savePicture("revision-cards-empty");
    EXPECT_TRUE(app.shows("emptyNotice"));
    EXPECT_FALSE(app.shows("revisioncard1"));
}

TEST_F(OwnCardsTest, ALongSubjectNameStaysWholeOverItsSubtitle)
{
    for (const QString &subject : LongSubjects) {
        // The subject has to be set before the arrival, and each round arrives anew because
        // openWith taps a button of the menu.
        state().subjectfocus = subject;
        arriveAt(Frame::RevisionHome);
        openWith(2);
        expectTitleWhole("revisioncardedit", "revisionsubject");
        app.savePicture("revision-cards-long-subject-" + subject.left(3));
    }
}

TEST_F(OwnCardsTest, AddingAndEditingKeepThePageAndDeletingReturnsToTheFirst)
{
    // Ten cards fill two pages. The second shows 6 to 10, so its third place is card 8 and its
    // second place card 7.
    openWith(10);
    app.tap("revisionforward.forwardbutton3");

    app.tap("addsubject");
    app.type("addrevision.revisionqu", "1+1, please");
    app.type("addrevision.revisionans", "2");
    service.expect("/revisionadda.php", accepted());
    app.tap("addrevision.savesubject");
    // Typed text is encoded on its way out: a plus becomes %2B, a comma ten @ signs and, in the
    // edit below, an apostrophe ten hyphens.
    EXPECT_EQ(service.last("/revisionadda.php"), aboutMaths({{"yeargroup", "10"},
                                                             {"classname", "10M1"},
                                                             {"revisionqu", "1%2B1@@@@@@@@@@ please"},
                                                             {"revisionans", "2"}}));

    app.tap("revisioncard3.editrevisioncard");
    app.type("editrevision.revisionans", "It's 8");
    service.expect("/revisionedit.php", accepted());
    app.tap("editrevision.savesubject");
    // The question goes along although just the answer was typed, and its comma is encoded again
    // rather than sent as shown.
    EXPECT_EQ(service.last("/revisionedit.php"), aboutMaths({{"yeargroup", "10"},
                                                             {"revisionedit", "8"},
                                                             {"revisionqu", "Question 8@@@@@@@@@@ why? "},
                                                             {"revisionans", "It----------s 8"}}));
    EXPECT_EQ(app.text("revisionpage"), "Screen 2");
    // The four loads are the opening, the page forward, and one refresh each after adding and
    // editing.
    EXPECT_EQ(service.count("/revisionquestiond.php"), 4);

    app.tap("revisioncard2.deleterevisioncard");
    EXPECT_EQ(app.text("revisiondeletemessage.targetnumber"), "7");
    EXPECT_EQ(app.text("revisiondeletemessage.targetdate"), "Question 7, why? ");
    service.expect("/revisiondelete.php", accepted());
    app.tap("yesbutton");
    EXPECT_EQ(service.last("/revisiondelete.php"), aboutMaths({{"yeargroup", "10"}, {"delnumber", "7"}}));
    EXPECT_EQ(app.text("revisionpage"), "Screen 1");
    EXPECT_FALSE(app.isDimmed());
}

TEST_F(OwnCardsTest, ACardWithoutAQuestionCanBeReachedAndALateReplyLeavesTheRecoveredMenuAlone)
{
    openWith(3);
    // Card 3 has an empty question, yet its delete and edit buttons still have to respond.
    app.tap("revisioncard3.deleterevisioncard");
    app.tap("revisiondeletemessage.nobutton");

    app.tap("revisioncard3.editrevisioncard");
    // The edit is still unanswered when recovery brings the menu back. Its late success must not
    // reopen the editor or the list.
    service.hold("/revisionedit.php");
    app.tap("editrevision.savesubject");
    app.tap("crashed");
    service.release("/revisionedit.php", accepted());
    app.settle();
    EXPECT_FALSE(app.shows("editrevision"));
    EXPECT_FALSE(app.shows("revisioncardedit"));
    EXPECT_TRUE(app.canTap("myrevision"));
}

struct CardRevisionTest : RevisionTest
{
    void revise(const QString &set, const QString &count)
    {
        // The handler echoes the number asked for in the question, so a test can read from the
        // text which card is on show.
        service.allow("/revisionmycard6.php", [](const Fields &asked) {
            return listReply({asked.at("cardnumber") + "@@@@@@@@@@ why?", QString("Because. ").repeated(50)});
        });
        service.expect("/revisioncount.php", statusReply(count));
        app.tap(set);
    }

    void skip() { app.tap("forward3.forwardbutton3"); }
};

TEST_F(CardRevisionTest, ShowsEveryCardOnceAndThenShufflesAgain)
{
    revise("classrevision", "6");
    EXPECT_EQ(service.last("/revisioncount.php"), aboutMaths({{"cardchoice", "2"}, {"yeargroup", "10"}}));
    EXPECT_EQ(service.last("/revisionmycard6.php").at("classname"), "10M1");

    std::array<std::vector<int>, 2> rounds;
    for (std::vector<int> &round : rounds) {
        // The skip also runs after the sixth card, so the second round starts on its own first
        // card, and a thirteenth card is on show after both rounds.
        for (int card = 0; card < 6; ++card, skip()) {
            round.push_back(app.text("revisionqu").section(u',', 0, 0).toInt());
            // The previous card was revealed, so this also checks that a skip hides the answer
            // again.
            EXPECT_FALSE(app.shows("revisionans"));
            app.tap("revealans");
        }
        EXPECT_THAT(round, testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6));
    }
    // The match above ignores order, so the order of the two rounds is compared here.
    EXPECT_NE(rounds[0], rounds[1]);

    app.tap("revealans");
    app.savePicture("revision-card-long");
    EXPECT_TRUE(app.text("revisionans").startsWith("Because."));
    EXPECT_EQ(sideOfArrival("revisionback", "revisionmenu"), Side::Left);
}

TEST_F(CardRevisionTest, ACountThatIsNoUseSaysThereAreNoneInFrontOfTheMenu)
{
    // A usable count is a whole number above 0 and below an upper limit that 100001 exceeds.
    // Anything else is treated like no cards, and no card is requested.
    for (const char *count : {"0", "", "false", "-3", "2.5", "100001"}) {
        SCOPED_TRACE(count);
        revise("globalrevision", count);
        EXPECT_TRUE(app.canTap("nocardsmessage.okbutton"));
        EXPECT_FALSE(app.canTap("globalrevision"));
        app.savePicture("revision-no-cards");
        app.tap("nocardsmessage.okbutton");
        EXPECT_FALSE(app.shows("nocardsmessage"));
        EXPECT_TRUE(app.canTap("globalrevision"));
    }
    EXPECT_EQ(service.count("/revisionmycard6.php"), 0);
    app.tap("revisionback");
    EXPECT_EQ(app.frame(), Frame::SubjectHome);
}

TEST_F(CardRevisionTest, AReportBelongsToTheCardOnShowAndCanBeSentAgainIfItFails)
{
    // With a single card, a skip shows the same card again, yet it counts as a new showing with no
    // report of its own.
    revise("myrevision", "1");
    service.expect("/revisioncardreport.php", networkFailure());
    app.tap("reportcard");
    EXPECT_EQ(service.last("/revisioncardreport.php").at("revisionqu"), "1, why?");
    app.tap("errorconnectionmessage.okbutton");
    EXPECT_FALSE(app.shows("targettick"));

    service.hold("/revisioncardreport.php");
    app.tap("reportcard");
    // The tick appears while the reply is still held, and it blocks a second report of the same
    // showing. A failure takes it away again, as above.
    EXPECT_TRUE(app.shows("targettick"));
    EXPECT_FALSE(app.canTap("reportcard"));

    skip();
    EXPECT_FALSE(app.shows("targettick"));
    service.expect("/revisioncardreport.php", refused());
    app.tap("reportcard");
    EXPECT_TRUE(app.shows("errorconnectionmessage"));
    service.release("/revisioncardreport.php", networkFailure());
    app.settle();
    // The panel still holds the refusal of the second report, so the network failure of the first
    // has not replaced it.
    EXPECT_TRUE(app.stage().errorconnectionmessage[1].isRefused())
        << "A report lost for the card left behind passes in silence";
    app.tap("errorconnectionmessage.okbutton");
    EXPECT_FALSE(app.shows("targettick"));
    EXPECT_TRUE(app.canTap("reportcard"));
}

} // namespace
