/*
 * Checks that a save, an add or a delete the service does not keep is reported on a panel and
 * loses none of the user's work. The fixture answers the loads with canned replies, so a test can
 * arrive at a tutor screen and act at once. Each test hands expectEachNotKept an action and a
 * check of the screen, then repeats the action with an accepted answer. That last step shows that
 * the screen still works after the failures, without anything being typed again.
 */
#include "support/ScreenTest.h"
#include "tutor/TutorArea.h"

namespace {

/// Each screen of the tutor area, with two triumphs and one subject in the overview.
struct TurnedDownTest : ScreenTest
{
    TurnedDownTest()
        : ScreenTest(addTutorScreens)
    {
        state().classfocus = "10RB";
        service.allow("/retrievetutorrecordd.php", listReply({"96.4", "1", "2", "3", "4", "5", "PILOT", ""}));
        // The first box is ticked and the second is not, so tapping button2 in the save test turns
        // it on and posts "1".
        service.allow("/extracurricularticklist.php", listReply({"1", "0"}));
        // Dates and comments alternate, so the second pair becomes triumph2, the row the delete
        // test works on.
        service.allow("/triumphauthorc.php", listReply({"1/10/2026", "Won the race", "2/10/2026",
                                                        "Grade 5 piano", "", "", "", "", "", "", "2"}));
        QStringList overview(227, "0");
        overview[0] = "ART";
        overview[126] = "1";
        service.allow("/dataretrievef.php", listReply(overview));
    }
};

TEST_F(TurnedDownTest, ASaveThatWasNotKeptSaysSoAndKeepsWhatWasTyped)
{
    struct Save
    {
        Frame frame;
        QString field; // Typed into, or else ticked with `tap`.
        QString tap;
        QString save;
        QByteArray endpoint;
        ErrorPanel panel;
        // Name and value the accepted request must carry. The name can differ from the field on
        // screen: data1ii is posted as dataid1ii.
        std::pair<QString, QString> sent;
    };
    for (const Save &save : {Save{Frame::TutorHome,
                                  "attendance",
                                  {},
                                  "saveprofile",
                                  "/updatetutorrecord3.php",
                                  ErrorPanel::General,
                                  {"attendance", "88"}},
                             {Frame::Extracurricular,
                              {},
                              "button2",
                              "savesubjectprofile",
                              "/extracurricularupdate.php",
                              ErrorPanel::TutorArea,
                              {"extracurricularnumber2", "1"}},
                             {Frame::PerformanceOverview,
                              "data1ii",
                              {},
                              "saveprofile",
                              "/posaveall3.php",
                              ErrorPanel::General,
                              {"dataid1ii", "88"}}}) {
        SCOPED_TRACE(save.endpoint.toStdString());
        arriveAt(save.frame);
        // An empty tap selects typing. The 88 differs from the loaded attendance of 96.4, so
        // finding it later proves that the entry survived.
        if (save.tap.isEmpty())
            app.type(save.field, "88");
        else
            app.tap(save.tap);
        const auto kept = [&] {
            return save.tap.isEmpty() ? app.text(save.field) == "88" : app.shows("targettick2");
        };
        expectEachNotKept(
            save.endpoint, save.panel, "Not saved", [&] { app.tap(save.save); },
            [&] {
                EXPECT_TRUE(kept());
                EXPECT_TRUE(app.canTap(save.save));
                EXPECT_FALSE(app.isDimmed());
            },
            "tutor-save-turned-down");
        // The answer is set up before the tap that needs it. The panel title must then be empty,
        // so the failure message does not outlive a successful save.
        service.expect(save.endpoint, accepted());
        app.tap(save.save);
        EXPECT_EQ(panelTitle(save.panel), "");
        EXPECT_FALSE(app.isDimmed());
        EXPECT_EQ(service.last(save.endpoint)[save.sent.first], save.sent.second);
    }
}

TEST_F(TurnedDownTest, AnAddThatWasNotKeptSaysSoAndGivesTheFormBackAsTyped)
{
    struct Add
    {
        Frame frame;
        QString open;
        QStringList fields;
        QString submit;
        QByteArray endpoint;
        ErrorPanel panel;
    };
    for (const Add &add : {Add{Frame::TriumphHome,
                               "addsubject",
                               {"addtriumph.triumphcomment"},
                               "addtriumph.savesubject",
                               "/triumphadd.php",
                               ErrorPanel::TutorArea},
                           {Frame::PerformanceOverview,
                            "addtolist",
                            {"subjectadd", "classadd"},
                            "subjectsubmit2",
                            "/addsubject.php",
                            ErrorPanel::General}}) {
        SCOPED_TRACE(add.endpoint.toStdString());
        arriveAt(add.frame);
        app.tap(add.open);
        // Holds what each field shows after typing, not the keys sent, so the comparison still
        // works if a field filters or changes its input. Entries run parallel to add.fields.
        QStringList typed;
        for (const QString &field : add.fields) {
            app.type(field, "LATIN");
            typed << app.text(field);
        }
        expectEachNotKept(
            add.endpoint, add.panel, "Not saved", [&] { app.tap(add.submit); },
            [&] {
                for (int field = 0; field < add.fields.size(); ++field)
                    EXPECT_EQ(app.text(add.fields[field]), typed[field]);
                EXPECT_TRUE(app.canTap(add.submit));
            },
            "tutor-add-turned-down");
        service.expect(add.endpoint, accepted());
        app.tap(add.submit);
        EXPECT_FALSE(app.shows(add.submit));
        EXPECT_TRUE(app.canTap(add.open)) << "The list is shown again";
        EXPECT_FALSE(app.isDimmed());
    }
}

TEST_F(TurnedDownTest, ATriumphThatWasNotDeletedSaysSoAndStaysInTheList)
{
    arriveAt(Frame::TriumphHome);
    expectEachNotKept(
        "/triumphdelete.php", ErrorPanel::TutorArea, "Not deleted",
        [this] {
            // Deleting takes two taps, the row's button and then the confirmation, so every
            // attempt has to start from a usable list.
            app.tap("triumph2.deletesubject");
            app.tap("yesbutton");
        },
        [this] {
            EXPECT_EQ(app.text("triumph2.triumphcomment"), "Grade 5 piano");
            EXPECT_TRUE(app.canTap("triumph2.deletesubject") && app.canTap("backtriumph"));
            EXPECT_FALSE(app.isDimmed());
        },
        "triumph-delete-turned-down");
    app.tap("triumph2.deletesubject");
    service.expect("/triumphdelete.php", accepted());
    app.tap("yesbutton");
    // The whole form is compared, so an extra field would fail. The triumph is named by its place
    // in the list, 2 for triumph2.
    EXPECT_EQ(service.last("/triumphdelete.php"), (Fields{{"userid", "7"}, {"delnumber", "2"}}));
    // The canned list holds both triumphs before and after the deletion, so this shows that the
    // list is usable again, not that the row has gone.
    EXPECT_TRUE(app.canTap("triumph2.deletesubject"));
}

} // namespace
