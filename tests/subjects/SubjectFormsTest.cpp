/*
 * Fills in the profile, add, edit and delete forms over the subject list, then checks the request
 * sent and the list left behind. Each test starts on page one of seven subjects, and save() opens
 * a form, types into it and submits it. The list loads again after an accepted change and reads
 * the fixture's names, classes and total as it does so, so a test that expects a different list
 * must alter those before the answer arrives. Tapping "crashed" is recovery, which puts an open
 * form away and reloads.
 */
#include "SubjectListFixture.h"

namespace {

struct SubjectFormsTest : SubjectListFixture
{
    // Seven subjects and the tutor group fill positions 0 to 7, five to a page. Row r of page p is
    // position (p - 1) * 5 + r - 1, so subject3 is SUBJECTB on page one and SUBJECTG on page two.
    SubjectFormsTest() { openWith(7); }

    // An empty map submits the form just as it opened. Nothing here checks the outcome, so the
    // caller must.
    void save(const QString &opener, const Fields &typed, const QString &button)
    {
        app.tap(opener);
        for (const auto &[field, text] : typed)
            app.type(field, text);
        app.tap(button);
    }
    void saveProfile(const Fields &typed) { save("edityourprofile", typed, "saveprofile"); }
    void add(const Fields &typed) { save("addsubject", typed, "subjectsubmit"); }
    void edit(const QString &opener, const Fields &typed) { save(opener, typed, "savesubject"); }
};

TEST_F(SubjectFormsTest, AFormWithNothingNewGivesTheListBackWithoutARequest)
{
    saveProfile({});
    expectListUsable();
    add({});
    expectListUsable();
    // Typing is put into capitals, so this equals the class 10C1 that position 1 already has.
    edit("subject2.editsubject", {{"classedit", "10c1"}});
    expectListUsable();
    edit("subject2.editsubject", {{"subjectedit", ""}});
    expectListUsable();
    EXPECT_TRUE(app.canTap("forwardbutton"));
    // The one load is that of the arrival; a form that changed nothing must not cause another.
    EXPECT_EQ(service.count(List), 1);
}

TEST_F(SubjectFormsTest, AProfileHoldsFromSaveOnAndARefusalOrAFailureGivesTheFormBack)
{
    const SignedInUser before = state().user;
    // This is what the typed details become: letters turn into capitals, the name loses its digit,
    // the password its hyphen and the year group its letter.
    const SignedInUser saved{"7", "9", "99X", "KIM", "P4SS"};
    const Fields typed{
        {"centreid", "99x"}, {"userid", "kim2"}, {"updatepassword", "p4-ss"}, {"yeargroup", "9a"}};
    // The form comes back with the new details although state().user holds the old ones again, so
    // Save can simply be tapped once more.
    const auto expectFormGivenBack = [this] {
        EXPECT_EQ(app.text("editprofile.centreid"), "99X");
        EXPECT_EQ(app.text("editprofile.userid"), "KIM");
        EXPECT_EQ(app.text("editprofile.updatepassword"), "P4SS");
        EXPECT_EQ(app.text("editprofile.yeargroup"), "9");
        EXPECT_TRUE(app.canTap("saveprofile"));
        EXPECT_FALSE(app.isDimmed());
    };

    service.expect("/checkprofile4.php", refused());
    saveProfile(typed);
    ASSERT_TRUE(app.shows("errorconnectionmessage"));
    EXPECT_TRUE(app.stage().errorconnectionmessage[1].isRefused());
    EXPECT_EQ(state().user, before) << "The school keeps what it had";
    app.savePicture("profile-refused");
    app.tap("errorconnectionmessage.okbutton");
    expectFormGivenBack();

    service.expect("/checkprofile4.php", networkFailure());
    app.tap("saveprofile");
    ASSERT_TRUE(app.shows("errorconnectionmessage"));
    EXPECT_FALSE(app.stage().errorconnectionmessage[1].isRefused());
    EXPECT_EQ(state().user, before) << "Nothing says that the school has the new details";
    app.tap("errorconnectionmessage.okbutton");
    expectFormGivenBack();

    // Answered late: the typed details hold from Save on, so a reload asks for the new year group, and the
    // next save sends the new password rather than the old one back.
    service.hold("/checkprofile4.php");
    app.tap("saveprofile");
    EXPECT_EQ(state().user, saved);
    app.tap("crashed");
    EXPECT_EQ(service.last(List),
              withPositions({{"userid", "7"}, {"yeargroup", "9"}}, "subjectnumber", 0, 5));
    // The form is already gone, so the acceptance has only to leave the list as it is and the new
    // details in place.
    service.release("/checkprofile4.php", accepted());
    app.settle();
    expectListUsable();
    app.tap("edityourprofile");
    EXPECT_EQ(app.text("editprofile.updatepassword"), "P4SS");
    app.tap("crashed");

    // From page two the reload after the save asks for positions 5 to 9, which shows that a new
    // year group does not turn the list back to page one.
    app.tap("forwardbutton");
    service.expect("/checkprofile4.php", accepted());
    saveProfile({{"yeargroup", "10"}});
    EXPECT_EQ(service.last("/checkprofile4.php"), (Fields{{"idvalue", "7"},
                                                          {"updatecentreid", "99X"},
                                                          {"userid", "KIM"},
                                                          {"updatepassword", "P4SS"},
                                                          {"updateyear", "10"}}));
    EXPECT_EQ(state().user, (SignedInUser{"7", "10", "99X", "KIM", "P4SS"}));
    EXPECT_EQ(service.last(List),
              withPositions({{"userid", "7"}, {"yeargroup", "10"}}, "subjectnumber", 5, 5));
    expectListUsable();
}

TEST_F(SubjectFormsTest, AProfileThatIsNotKeptAfterItsVisitGivesWayToWhatTheSchoolHolds)
{
    const SignedInUser before = state().user;
    const Fields typed{{"centreid", "99x"}, {"userid", "kim"}, {"updatepassword", "p4ss"}};
    for (const bool movedOn : {false, true}) {
        // Six answers that are not an acceptance, each tried after a reload and after moving on to
        // the rewards, make twelve rounds. Each must bring back the details from before Save, with
        // no form left to show them in.
        for (const HttpResult &answer :
             {refused(), statusReply("0"), HttpResult{}, networkFailure(), paused(), turnedDown(413)}) {
            SCOPED_TRACE(answer.failure ? answer.failure->toStdString() : answer.body.toStdString());
            SCOPED_TRACE(movedOn ? "moved on" : "reloaded");
            openWith(7);
            // The answer has to be outstanding when recovery closes the form, or the error panel
            // would rightly appear as in the test above.
            service.hold("/checkprofile4.php");
            saveProfile(typed);
            app.tap("crashed");
            if (movedOn)
                app.tap("rewards");
            service.release("/checkprofile4.php", answer);
            app.settle();
            EXPECT_EQ(state().user, before);
            EXPECT_FALSE(app.shows("errorconnectionmessage")) << "Nothing on show is about it";
            if (movedOn) {
                EXPECT_EQ(app.frame(), Frame::Rewards);
                continue;
            }
            expectListUsable();
            app.tap("edityourprofile");
            EXPECT_EQ(app.text("editprofile.centreid"), "12345");
            EXPECT_EQ(app.text("editprofile.userid"), "PAT");
            EXPECT_EQ(app.text("editprofile.updatepassword"), "4321");
            service.expect("/checkprofile4.php", accepted());
            // Only the year group is typed, so the other fields of this request reveal any trace
            // of the undone details: PAT must go out and not KIM.
            app.type("editprofile.yeargroup", "11");
            app.tap("saveprofile");
            EXPECT_EQ(service.last("/checkprofile4.php"), (Fields{{"idvalue", "7"},
                                                                  {"updatecentreid", "12345"},
                                                                  {"userid", "PAT"},
                                                                  {"updatepassword", "4321"},
                                                                  {"updateyear", "11"}}));
            // The accepted save moved the user to year 11, so the next round needs the starting
            // details again.
            state().user = before;
        }
    }
}

TEST_F(SubjectFormsTest, AYearGroupThatHasNoGradesIsRefusedWhereItIsTyped)
{
    app.tap("edityourprofile");
    // Year groups run from 7 to 13. "07" is refused although its number is in range, and "130"
    // must not be cut to a valid 13.
    for (const QString year : {"6", "14", "0", "07", "130"}) {
        SCOPED_TRACE(year.toStdString());
        app.type("editprofile.yeargroup", year);
        // Typing clears the notice of the round before, so its return after Save belongs to this
        // value.
        EXPECT_FALSE(app.shows("yearrefused"));
        app.tap("saveprofile");
        ASSERT_TRUE(app.shows("yearrefused"));
        EXPECT_TRUE(app.canTap("editprofile.yeargroup")) << "The profile stays open to be put right";
        EXPECT_EQ(service.count("/checkprofile4.php"), 0);
    }
    app.savePicture("profile-year-refused");
    app.type("editprofile.yeargroup", "13");
    EXPECT_FALSE(app.shows("yearrefused"));
    service.expect("/checkprofile4.php", accepted());
    app.tap("saveprofile");
    EXPECT_EQ(service.last("/checkprofile4.php").at("updateyear"), "13");
    EXPECT_EQ(state().user.yeargroup, "13");
    expectListUsable();
}

TEST_F(SubjectFormsTest, WithoutAYearGroupThereIsOnlyTheProfile)
{
    service.allow("/checkprofile4.php", accepted());
    const auto expectOnlyProfile = [this] {
        EXPECT_EQ(rows(), "");
        EXPECT_FALSE(app.shows("addsubject") || app.shows("rewards"));
        EXPECT_TRUE(app.shows("emptyNotice") && app.canTap("edityourprofile") && app.canTap("logoutbutton"));
    };
    // An empty year group can be saved, unlike a wrong one, but the rows and the buttons for
    // adding and rewards are then gone until a year group is given.
    saveProfile({{"yeargroup", ""}});
    expectOnlyProfile();
    saveProfile({});
    expectOnlyProfile();
    app.tap("crashed");
    expectOnlyProfile();

    saveProfile({{"yeargroup", "7"}});
    expectListUsable();
    EXPECT_FALSE(app.shows("emptyNotice"));
}

TEST_F(SubjectFormsTest, AddingNeedsANameAndAClass)
{
    // The third pair has both parts, yet its name in capitals is TUTOR, the name of the tutor
    // group's own row.
    for (const auto &[name, className] : {std::pair{"ART", ""}, {"", "10A"}, {"tutor", "10A"}}) {
        add({{"subjectadd", name}, {"classadd", className}});
        EXPECT_TRUE(app.canTap("subjectsubmit"));
        app.tap("crashed");
        EXPECT_FALSE(app.shows("addnewsubject"));
    }

    service.expect("/addsubject.php", accepted());
    app.tap("forwardbutton");
    // Must be set before the save, as the reload reads it. Eight subjects reach position 8, so
    // page two, which stays on show, gains a fourth row.
    total = 8;
    add({{"subjectadd", "3d art"}, {"classadd", "10a"}});
    EXPECT_EQ(
        service.last("/addsubject.php"),
        (Fields{{"userid", "7"}, {"addsubject", "3DART"}, {"addclass", "10A"}, {"yearselected", "10"}}));
    EXPECT_EQ(rows(), "1234");
    expectListUsable();
    app.tap("addsubject");
    EXPECT_EQ(app.text("subjectadd") + app.text("classadd"), "");
}

TEST_F(SubjectFormsTest, TheListCannotBeTappedOnItsWayOut)
{
    // The list is frozen while it is leaving, so the tap on addsubject falls between the two
    // screens and must not open a second form.
    app.tapAndFreeze("edityourprofile");
    app.advance(100ms);
    app.tap("addsubject");
    EXPECT_FALSE(app.shows("addnewsubject"));
    EXPECT_TRUE(app.canTap("saveprofile"));
}

TEST_F(SubjectFormsTest, EditingSendsANewNameOrClassAndStaysOnThePage)
{
    service.expect("/edittutorsave.php", accepted());
    // The tutor group's request carries the class alone, with no old or new name.
    edit("edittutor", {{"classedit", "10xy"}});
    EXPECT_EQ(service.last("/edittutorsave.php"), (Fields{{"userid", "7"}, {"classname", "10XY"}}));

    service.expect("/editsubjectsave.php", accepted());
    edit("subject3.editsubject", {{"subjectedit", "drama"}});
    EXPECT_EQ(service.last("/editsubjectsave.php"), (Fields{{"userid", "7"},
                                                            {"subject", "DRAMA"},
                                                            {"oldsubject", "SUBJECTB"},
                                                            {"classname", "10C2"},
                                                            {"yearselected", "10"}}))
        << "A new name alone is saved";

    app.tap("forwardbutton");
    // This save is turned down and the form stays open, so the next lines type into it without
    // opening it again. The digit in "art2" is then dropped.
    edit("subject1.editsubject", {{"subjectedit", "TUTOR"}, {"classedit", "1"}});
    app.type("subjectedit", "art2");
    app.type("classedit", "10C5");
    service.hold("/editsubjectsave.php");
    // With the answer held, the second tap falls while the first save is still under way.
    app.tapAndFreeze("savesubject");
    app.tap("savesubject");
    EXPECT_EQ(service.last("/editsubjectsave.php"), (Fields{{"userid", "7"},
                                                            {"subject", "ART"},
                                                            {"oldsubject", "SUBJECTE"},
                                                            {"classname", "10C5"},
                                                            {"yearselected", "10"}}));
    // Position 5 is the first row of page two. The new name has to be in place before the release,
    // because the reload follows the answer.
    names[5] = "ART";
    service.release("/editsubjectsave.php", accepted());
    app.settle();
    EXPECT_EQ(app.text("subject1.subjectname"), "ART");
    expectListUsable();
}

TEST_F(SubjectFormsTest, DeletingAsksFirstAndReturnsToPageOne)
{
    EXPECT_FALSE(app.shows("tutor1.deletesubject"));
    app.tap("forwardbutton");
    app.tap("subject2.deletesubject");
    EXPECT_EQ(app.text("deletemessage.deletesubject"), "SUBJECTF");
    app.tap("nobutton");

    service.expect("/delsubject.php", accepted());
    // Answering no kept page two on show, so this row is position 7. After the deletion the rows
    // are those of page one.
    app.tap("subject3.deletesubject");
    app.tap("yesbutton");
    EXPECT_EQ(service.last("/delsubject.php"),
              (Fields{{"userid", "7"}, {"subject", "SUBJECTG"}, {"yearselected", "10"}}));
    EXPECT_EQ(rows(), "T2345");
    expectListUsable();
}

TEST_F(SubjectFormsTest, AnAnswerAfterRecoveryLeavesTheFormsAway)
{
    const std::tuple<QByteArray, QString, Fields, QString> saves[] = {
        {"/addsubject.php", "addsubject", {{"subjectadd", "ART"}, {"classadd", "10A"}}, "subjectsubmit"},
        {"/editsubjectsave.php", "subject2.editsubject", {{"classedit", "10A"}}, "savesubject"},
    };
    for (const auto &[endpoint, opener, typed, button] : saves) {
        service.hold(endpoint);
        save(opener, typed, button);
        app.tap("crashed");
        service.release(endpoint, accepted());
        // The forms are looked for in mid-movement too, since one that slid in and out again would
        // leave no sign once everything is at rest.
        app.advance(500ms);
        EXPECT_FALSE(app.shows("addnewsubject")) << endpoint.constData();
        EXPECT_FALSE(app.shows("editsubject.savesubject")) << endpoint.constData();
        app.settle();
        expectListUsable();
    }
}

} // namespace
