/*
 * Checks what the three organiser lists, homework, dates and websites, do when the service does
 * not keep a change. Adds, deletions and marks are each tried with the answers that mean a change
 * was not kept, and then with one that accepts it. After a failure the panel of that list must say
 * so, and the form or the row must be as it was. The lists stay the same in the service
 * throughout, so the tests count requests to tell a reload from a list that was merely left alone.
 */
#include "organiser/OrganiserArea.h"
#include "support/ScreenTest.h"

namespace {

/// Each list has three rows on its only page, the student's own.
struct TurnedDownTest : ScreenTest
{
    TurnedDownTest()
        : ScreenTest(addOrganiserScreens)
    {
        QStringList homework;
        QStringList dates;
        QStringList websites;
        for (int row = 1; row <= 8; ++row) {
            const QString number = QString::number(row);
            // A homework page has five rows, while the other two lists have eight.
            if (row <= 5)
                homework << "SUBJECT" + number << "09"
                         << "12"
                         << "Task " + number << "0";
            dates << "0" + number + "/06/27"
                  << "EVENT " + number;
            websites << "Site " + number << "https://site.example/" + number;
        }
        // Each reply ends with a total of 3, so the rows filled after the third are not shown.
        service.allow("/homeworknamed.php", listReply(homework << "3"));
        service.allow("/dategetc.php", listReply(dates << "3"));
        // Between the websites and the total come eight entries, one for each row. The first three
        // hold the student's own number, which makes those rows the student's.
        service.allow("/websitesgetb.php", listReply(websites << "7"
                                                              << "7"
                                                              << "7"
                                                              << ""
                                                              << ""
                                                              << ""
                                                              << ""
                                                              << ""
                                                              << "3"));
    }
};

TEST_F(TurnedDownTest, AnAddThatWasNotKeptSaysSoAndGivesTheFormBackAsTyped)
{
    struct Add
    {
        Frame list;
        QString field;
        QString typed;
        QString submit;
        QByteArray endpoint;
        ErrorPanel panel;
    };
    // The texts are ones that the forms leave unchanged, such as an event already in capitals, so
    // what comes back can be compared directly with what was typed.
    for (const Add &add :
         {Add{Frame::HomeworkList, "homeworkview.homeworktask", "Read the whole of chapter three",
              "submithomework", "/homeworknew.php", ErrorPanel::AddHomework},
          {Frame::ImportantDates, "dateview.importantsubject", "MOCK EXAMS", "submitdate", "/datenew.php",
           ErrorPanel::AddDate},
          {Frame::UsefulWebsites, "websitesubject", "Past papers", "submitwebsite", "/websitenew.php",
           ErrorPanel::AddWebsite}}) {
        SCOPED_TRACE(add.endpoint.toStdString());
        arriveAt(add.list);
        // The request that loads the list, counted below to see whether the page was fetched
        // again.
        const QByteArray load = add.list == Frame::HomeworkList     ? "/homeworknamed.php"
                                : add.list == Frame::ImportantDates ? "/dategetc.php"
                                                                    : "/websitesgetb.php";
        app.tap("addtolist");
        // A homework form without a subject adds nothing, so the failing answers would never be
        // asked for.
        if (add.list == Frame::HomeworkList)
            app.type("homeworkview.homeworksubject", "ART");
        app.type(add.field, add.typed);
        // The form is filled in once and submitted again for each answer. A failure that lost the
        // text would show in its own check.
        expectEachNotKept(
            add.endpoint, add.panel, "Not saved", [&] { app.tap(add.submit); },
            [&] {
                EXPECT_EQ(app.text(add.field), add.typed);
                EXPECT_TRUE(app.canTap(add.submit));
            },
            "organiser-add-turned-down");
        // Counted after the failures, so that the one load expected next can only come from the
        // accepted add.
        const int loads = service.count(load);
        service.expect(add.endpoint, accepted());
        app.tap(add.submit);
        // One request for each answer that was not kept and one for the accepted add, so no tap
        // was lost or sent twice.
        EXPECT_EQ(service.count(add.endpoint), notKept().size() + 1);
        EXPECT_EQ(service.count(load), loads + 1) << "The page is loaded again with the new entry";
        EXPECT_TRUE(app.canTap("addtolist"));
        EXPECT_FALSE(app.isDimmed());
    }
}

TEST_F(TurnedDownTest, ADeletionThatWasNotMadeSaysSoAndLeavesTheListAsItWas)
{
    for (const auto &[list, row, remove, endpoint, panel] :
         {std::tuple{Frame::HomeworkList, "homework2.homeworksubject", "homework2.deletesubject",
                     "/homeworkdelete.php", ErrorPanel::AddHomework},
          {Frame::ImportantDates, "importantdate2.importantsubject", "importantdate2.deletedate",
           "/datedelete.php", ErrorPanel::AddDate},
          {Frame::UsefulWebsites, "importantwebsite2.importantsubject", "importantwebsite2.deletewebsite",
           "/websitedelete.php", ErrorPanel::AddWebsite}}) {
        SCOPED_TRACE(endpoint);
        arriveAt(list);
        // Read before the first try and compared after each one, so the row must keep its text
        // through the whole round.
        const QString shown = app.text(row);
        expectEachNotKept(
            endpoint, panel, "Not deleted",
            [&, remove = QString(remove)] {
                app.tap(remove);
                app.tap("yesbutton");
            },
            [&, row = QString(row), remove = QString(remove)] {
                EXPECT_EQ(app.text(row), shown);
                EXPECT_TRUE(app.canTap(remove));
                EXPECT_FALSE(app.isDimmed());
            },
            "organiser-delete-turned-down");
        // After the failures the same row is deleted once more, which also shows that they left
        // the button and the question working.
        app.tap(remove);
        service.expect(endpoint, accepted());
        app.tap("yesbutton");
        EXPECT_TRUE(app.canTap(remove)) << "The first page is shown again";
        EXPECT_EQ(panelTitle(panel), "");
    }
}

TEST_F(TurnedDownTest, AMarkThatWasNotKeptChangesBackAndSaysSo)
{
    for (const auto &[list, tap, mark, endpoint, panel] :
         {std::tuple{Frame::HomeworkList, "homework1.targettick", "homework1.targetbackground",
                     "/homeworktick.php", ErrorPanel::AddHomework},
          {Frame::UsefulWebsites, "importantwebsite1.reportwebsite", "importantwebsite1.targettick",
           "/websitereport.php", ErrorPanel::AddWebsite}}) {
        SCOPED_TRACE(endpoint);
        arriveAt(list);
        // The lists draw a mark differently: a homework row changes its background to look 2,
        // while a website shows a tick that is otherwise hidden.
        const auto marked = [&, mark = QString(mark)] {
            return list == Frame::HomeworkList ? app.look(mark) == 2 : app.shows(mark);
        };
        for (const HttpResult &answer : notKept()) {
            // Holding the answer gives time to see the mark appear before the service has said
            // anything.
            service.hold(endpoint);
            app.tap(tap);
            EXPECT_TRUE(marked()) << "A tap shows at once";
            service.release(endpoint, answer);
            app.settle();
            // Checked before the panel is closed, so the mark must already have changed back
            // behind it.
            EXPECT_FALSE(marked());
            EXPECT_EQ(panelTitle(panel), titleAfter(answer, "Not saved"));
            app.savePicture("organiser-mark-turned-down");
            closePanel(panel);
            EXPECT_FALSE(app.isDimmed());
        }
        service.expect(endpoint, accepted());
        // The same tap with an accepted answer keeps its mark, so the changes back above come from
        // the answers and not from the tap.
        app.tap(tap);
        EXPECT_TRUE(marked());
        EXPECT_EQ(panelTitle(panel), "");
    }
}

TEST_F(TurnedDownTest, AMarkIsDrawnAsTheServiceHoldsItBehindAnyPanelAndAfterALateAnswer)
{
    // These end in different ways: the first two open the list's own panel, and the last shows the
    // notice that the sign-in has ended.
    const std::vector<std::pair<const char *, HttpResult>> refusals{
        {"paused", paused()},
        {"too large", turnedDown(HttpStatus::PayloadTooLarge)},
        {"signed out", signInEnded()},
    };
    for (const auto &[list, tap, mark, endpoint, panel] :
         {std::tuple{Frame::HomeworkList, "homework1.targettick", "homework1.targetbackground",
                     "/homeworktick.php", ErrorPanel::AddHomework},
          {Frame::UsefulWebsites, "importantwebsite1.reportwebsite", "importantwebsite1.targettick",
           "/websitereport.php", ErrorPanel::AddWebsite}}) {
        const auto marked = [&, mark = QString(mark)] {
            return list == Frame::HomeworkList ? app.look(mark) == 2 : app.shows(mark);
        };
        for (const auto &[kind, answer] : refusals) {
            SCOPED_TRACE(std::string(endpoint) + " " + kind);
            // The list is opened afresh for each refusal, so a mark left by the round before
            // cannot be mistaken for this one.
            arriveAt(list);
            service.expect(endpoint, answer);
            app.tap(tap);
            EXPECT_FALSE(marked()) << "Not while the panel says why";
            EXPECT_TRUE(app.isDimmed());
            // An ended sign-in does not use the list's panel, so this round leaves through
            // recovery and skips the title check. The student is put back into the state because
            // the rounds that follow need one.
            if (answer.status == HttpStatus::Forbidden) {
                EXPECT_TRUE(app.shows("signinended"));
                app.savePicture("organiser-mark-signed-out");
                app.tap("crashed");
                state().user = {"7", "10", "12345", "PAT", "4321"};
                continue;
            }
            EXPECT_EQ(panelTitle(panel), "Not saved");
            closePanel(panel);
        }

        SCOPED_TRACE(std::string(endpoint) + " late");
        arriveAt(list);
        service.hold(endpoint);
        app.tap(tap);
        // Recovery loads the list again while the mark is still unanswered. The answer that then
        // comes belongs to the earlier visit, so it may neither change a row nor open a panel.
        app.tap("crashed");
        EXPECT_FALSE(marked()) << "The list as loaded again";
        service.release(endpoint, paused());
        app.settle();
        EXPECT_FALSE(marked());
        EXPECT_EQ(panelTitle(panel), "") << "About a visit that has ended";
        EXPECT_FALSE(app.isDimmed());
    }
}

} // namespace
