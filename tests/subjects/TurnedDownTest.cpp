/*
 * Checks that a change to the subject list which the service does not keep is reported and can be
 * tried again. Each test first runs its action through expectEachNotKept, then repeats it with an
 * accepted answer and checks what was sent. The order matters, since the accepted attempt relies
 * on what the failed ones left behind: a filled form, or a subject still in the list.
 */
#include "SubjectListFixture.h"

namespace {

struct TurnedDownTest : SubjectListFixture
{
    TurnedDownTest() { openWith(7); }
};

TEST_F(TurnedDownTest, ASubjectThatWasNotKeptSaysSoAndGivesTheFormBackAsTyped)
{
    struct Change
    {
        QString opener;
        Fields typed;
        QString save;
        QByteArray endpoint;
        Fields sent;
    };
    // The first element names Change so that the bare braces after it can be read as the same
    // type.
    for (const Change &change : {Change{"addsubject",
                                        {{"subjectadd", "LATIN"}, {"classadd", "10L1"}},
                                        "subjectsubmit",
                                        "/addsubject.php",
                                        {{"addsubject", "LATIN"}, {"addclass", "10L1"}}},
                                 {"subject2.editsubject",
                                  {{"subjectedit", "GREEK"}, {"classedit", "10G2"}},
                                  "savesubject",
                                  "/editsubjectsave.php",
                                  {{"subject", "GREEK"}, {"oldsubject", "SUBJECTA"}, {"classname", "10G2"}}},
                                 {"edittutor",
                                  {{"classedit", "10RB"}},
                                  "savesubject",
                                  "/edittutorsave.php",
                                  {{"classname", "10RB"}}}}) {
        SCOPED_TRACE(change.endpoint.toStdString());
        app.tap(change.opener);
        // Typed only once. The attempts below, the accepted one included, send what the form has
        // kept.
        for (const auto &[field, text] : change.typed)
            app.type(field, text);
        expectEachNotKept(
            change.endpoint, ErrorPanel::General, "Not saved", [&] { app.tap(change.save); },
            [&] {
                for (const auto &[field, text] : change.typed)
                    EXPECT_EQ(app.text(field), text);
                EXPECT_TRUE(app.canTap(change.save));
            },
            "subject-form-turned-down");
        // Counted after the failed attempts, so that only a load caused by the stored change makes
        // the difference of one.
        const int loads = service.count(List);
        service.expect(change.endpoint, accepted());
        app.tap(change.save);
        // Only the fields listed for the change are compared; others in the request go unchecked.
        for (const auto &[field, text] : change.sent)
            EXPECT_EQ(service.last(change.endpoint).at(field), text) << field;
        EXPECT_EQ(service.count(List), loads + 1);
        expectListUsable();
    }
}

TEST_F(TurnedDownTest, ASubjectThatWasNotDeletedSaysSoAndStaysInTheList)
{
    // The action holds both taps because the question has to be asked and answered anew for each
    // attempt.
    expectEachNotKept(
        "/delsubject.php", ErrorPanel::General, "Not deleted",
        [this] {
            app.tap("subject2.deletesubject");
            app.tap("yesbutton");
        },
        [this] {
            EXPECT_EQ(app.text("subject2.subjectname"), "SUBJECTA");
            expectListUsable();
        },
        "subject-delete-turned-down");
    app.tap("subject2.deletesubject");
    service.expect("/delsubject.php", accepted());
    app.tap("yesbutton");
    // Here the whole request is compared, so an extra field would fail the test too.
    EXPECT_EQ(service.last("/delsubject.php"),
              (Fields{{"userid", "7"}, {"subject", "SUBJECTA"}, {"yearselected", "10"}}));
    expectListUsable();
}

} // namespace
