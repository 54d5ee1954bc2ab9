/*
 * Puts six kinds of student work on the revision screen, such as a new card or a deleted map,
 * through answers that mean it was not kept. works() describes each kind as data: how to reach it,
 * what sends it, how to see that it was given back and what the second try must send. Both tests
 * loop over that table, so a further kind of work needs just an entry there. One test answers with
 * refusals and failures and then accepts the second try; the other ends the sign-in instead.
 */
#include "RevisionTest.h"
#include "revision/MapJpeg.h"

#include <QQuickItem>

namespace {

/// Something that the student writes, deletes or reports on the revision screen, and how to tell that it
/// was given back.
struct Work
{
    // Also goes into the file names of the saved pictures, with spaces turned into hyphens.
    const char *name;
    QByteArray path;
    std::function<void()> prepare; // Comes from the menu and does the work.
    // The control whose tap sends the request to path, so the answer has to be set up before it is
    // tapped.
    const char *send;
    // For a deletion this also opens the question again, so that sendAgain finds a yes button to
    // tap.
    std::function<void()> expectGivenBack;
    const char *sendAgain;
    std::pair<QString, QString> sentAgain; // A field of what the second try sends.
    // Chooses between Not deleted and Not saved when the expected panel title is worked out.
    bool isDeletion = false;
};

/// The student has seven cards and six maps; the first card asks "Question 1", the first map is "Map 1".
struct RefusedWorkTest : RevisionTest
{
    RefusedWorkTest()
    {
        // Five cards as question and answer in turn, then the total. Asked from position 6 it
        // gives cards 6 to 10, and the total of 7 tells the screen that just two of them exist.
        service.allow("/revisionquestiond.php", [](const Fields &asked) {
            QStringList texts;
            for (int row = 0; row < 5; ++row) {
                const QString card = QString::number(asked.at("revisionnumber").toInt() + row);
                texts << "Question " + card << "Answer " + card;
            }
            return listReply(texts << "7");
        });
        service.allow("/revisioncount.php", statusReply("1"));
        service.allow("/revisionmycard6.php", listReply({"Question 1", "Answer 1"}));
        service.allow("/mindmaptotal.php", statusReply("6"));
        service.allow("/mindmapname.php",
                      [](const Fields &asked) { return statusReply("Map " + asked.at("mindmapnumber")); });
        service.allow("/mindmapfilename.php", [](const Fields &asked) {
            return statusReply("maps/map " + asked.at("mindmapnumber"));
        });
        QImage picture(430, 666, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        // One plain picture serves all six maps, as these tests look at slots and titles and not
        // at colours.
        for (int map = 1; map <= 6; ++map)
            service.allow("/maps/map%20" + QByteArray::number(map) + ".jpeg",
                          HttpResult{MapJpeg::encode(picture)});
    }

    // Ends on the second page, with cards 6 and 7, so that a position sent from there differs from
    // the slot number.
    void openCards()
    {
        app.tap("revisionmenu.addrevision");
        app.tap("revisionforward.forwardbutton3");
    }

    // Four maps fit on the first page, so this ends on maps 5 and 6.
    void openMaps()
    {
        app.tap("addmindmap");
        app.tap("revisionforward.forwardbutton3");
    }

    // The entries hold lambdas that capture this fixture, so they must not be used after the test
    // has ended.
    std::vector<Work> works()
    {
        return {
            {"new card",
             "/revisionadda.php",
             [this] {
                 openCards();
                 app.tap("addsubject");
                 app.type("addrevision.revisionqu", "What is 7 x 8?");
                 app.type("addrevision.revisionans", "56");
             },
             "addrevision.savesubject",
             [this] {
                 // An x of 0 means that the form is back in its place on the screen, and both
                 // texts must be as they were typed.
                 EXPECT_EQ(app.bounds("addrevision").x(), 0);
                 EXPECT_EQ(app.text("addrevision.revisionqu"), "What is 7 x 8?");
                 EXPECT_EQ(app.text("addrevision.revisionans"), "56");
                 EXPECT_FALSE(app.shows("loadingbar"));
             },
             "addrevision.savesubject",
             {"revisionans", "56"}},
            {"changed card",
             "/revisionedit.php",
             [this] {
                 openCards();
                 // Slot 2 of the second page is card 5 + 2 = 7, which is the number that the
                 // second try must send.
                 app.tap("revisioncard2.editrevisioncard");
                 app.type("editrevision.revisionans", "Changed");
             },
             "editrevision.savesubject",
             [this] {
                 EXPECT_EQ(app.bounds("editrevision").x(), 0);
                 EXPECT_EQ(app.text("editrevision.revisionqu"), "Question 7");
                 EXPECT_EQ(app.text("editrevision.revisionans"), "Changed");
             },
             "editrevision.savesubject",
             {"revisionedit", "7"}},
            {"deleted card",
             "/revisiondelete.php",
             [this] {
                 openCards();
                 app.tap("revisioncard1.deleterevisioncard");
             },
             "revisiondeletemessage.yesbutton",
             [this] {
                 EXPECT_EQ(app.bounds("revisioncardedit").x(), 0);
                 EXPECT_EQ(app.text("revisionpage"), "Screen 2") << "The list as it was";
                 EXPECT_EQ(app.text("revisioncard1.revisioncardquestion"), "Question 6");
                 EXPECT_FALSE(app.isDimmed());
                 // The first yes closed the question, so it is opened again for the second try.
                 app.tap("revisioncard1.deleterevisioncard");
             },
             "revisiondeletemessage.yesbutton",
             {"delnumber", "6"},
             true},
            {"card report",
             "/revisioncardreport.php",
             [this] { app.tap("myrevision"); },
             "reportcard",
             [this] {
                 // The button is usable and there is no tick, so a report that was not kept does
                 // not look made.
                 EXPECT_TRUE(app.canTap("reportcard"));
                 EXPECT_FALSE(app.shows("targettick"));
                 EXPECT_FALSE(app.isDimmed());
             },
             "reportcard",
             {"revisionqu", "Question 1"}},
            {"deleted map",
             "/mindmapdelete.php",
             [this] {
                 openMaps();
                 app.tap("mindmap2.deletemindmap");
             },
             "mindmapdeletemessage.yesbutton",
             [this] {
                 EXPECT_EQ(app.bounds("mindmapedit").x(), 0);
                 EXPECT_EQ(app.text("mindmappage"), "2") << "The list as it was";
                 EXPECT_EQ(app.text("mindmap2.mindmaptitle"), "Map 6");
                 EXPECT_FALSE(app.isDimmed());
                 app.tap("mindmap2.deletemindmap");
             },
             "mindmapdeletemessage.yesbutton",
             {"mindmapnumber", "6"},
             true},
            {"map report",
             "/mindmapreport.php",
             [this] {
                 // Map 1 is on the first page, so no paging is needed. The report sends its stem,
                 // maps/map 1.
                 app.tap("addmindmap");
                 app.tap("mindmap1.editmindmap");
             },
             "reportmindmap.reportmap",
             [this] { EXPECT_TRUE(app.canTap("reportmindmap.reportmap")); },
             "reportmindmap.reportmap",
             {"revisionqu", "maps/map 1"}},
        };
    }
};

TEST_F(RefusedWorkTest, WorkThatWasNotKeptIsSaidSoAndGivenBackToSendAgain)
{
    for (const Work &work : works()) {
        for (const HttpResult &answer : notKept()) {
            const QString title = titleAfter(answer, work.isDeletion ? "Not deleted" : "Not saved");
            SCOPED_TRACE(work.name + (", " + title).toStdString());
            // Set before arriving, so that the screen opens on its menu, where prepare starts,
            // whatever page the last round ended on.
            state().refreshrevision = RevisionOpening::Menu;
            arriveAt(Frame::RevisionHome);
            work.prepare();
            service.expect(work.path, answer);
            app.tap(work.send);
            // Without a panel there is no OK to tap. The failure is recorded, recovery clears the
            // screen and the loop goes on, so one silent case does not spoil the rest.
            if (panelTitle(ErrorPanel::General).isEmpty()) {
                ADD_FAILURE() << "Silence would leave the work in doubt, and nothing is given back";
                app.tap("crashed");
                continue;
            }
            EXPECT_EQ(panelTitle(ErrorPanel::General), title);
            EXPECT_TRUE(app.isDimmed()) << "Nothing else takes a tap while the panel waits for its OK";
            app.savePicture(QString("refused-%1-%2").arg(work.name, title).replace(' ', '-'));
            app.tap("errorconnectionmessage.okbutton");
            EXPECT_FALSE(app.shows("errorconnectionmessage"));
            work.expectGivenBack();
            // This file name leaves out the answer, so the picture is taken just for the answers
            // marked as failures.
            if (answer.failure)
                app.savePicture(QString("given-back-%1").arg(work.name).replace(' ', '-'));

            service.expect(work.path, accepted());
            app.tap(work.sendAgain);
            // One telling field shows that the same work went out again, such as delnumber 6 for
            // the deleted card.
            EXPECT_EQ(service.last(work.path).at(work.sentAgain.first), work.sentAgain.second);
            EXPECT_FALSE(app.shows("errorconnectionmessage"));
        }
    }
}

TEST_F(RefusedWorkTest, WorkBehindAnEndedSignInIsDimmedAndTakesNoTaps)
{
    for (const Work &work : works()) {
        SCOPED_TRACE(work.name);
        state().refreshrevision = RevisionOpening::Menu;
        arriveAt(Frame::RevisionHome);
        work.prepare();
        // The sending tap is handed over as a function, together with the checks that belong right
        // after it.
        expectSignedOutOver(
            work.path,
            [&] {
                app.tap(work.send);
                EXPECT_FALSE(app.shows("targettick")) << "A report that was not kept is not called made";
                // send is a plain character pointer, so one side is made a QString to compare the
                // texts and not the addresses.
                if (work.send == QString("reportcard")) {
                    EXPECT_EQ(app.find("reportcard")->property("caption").toString(), "Report");
                }
            },
            work.sendAgain, QString("signed-out-%1").arg(work.name).replace(' ', '-'));
    }
}

} // namespace
