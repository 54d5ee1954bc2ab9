/*
 * Lists the skills tests page by page, opens one on the sheet and saves the student's marks. The
 * list calls back for each page and for the opening of a test; the chosen test's id is kept, as
 * both loading and saving send it. A successful save reloads the list, while a failed one puts the
 * same sheet back.
 */
#include "SkillsTestsScreen.h"

namespace {

// A page reply holds a name and an id for each row, then these.
constexpr int FirstCompleted = 16;
// The layout assumes eight rows: entries 0 to 15 are names and ids, 16 to 23 the completed flags,
// and 24 the total. Another number of rows would move both constants.
constexpr int Total = 24;

} // namespace

SkillsTestsScreen::SkillsTestsScreen(AppStage &stage)
    : Screen(stage, Frame::SkillsTests, "Classroom/SkillsTestsView.qml")
{
    // The second handler reads each page's reply and returns the total to the list.
    skillstest.fetchWith([this] { return loadskillstest(); },
                         [this](const ReplyList &reply) { return onLoginCompleteskillstest(reply); });
    skillstest.openWith([this](const QString &id) { loadtest(id); });
}

void SkillsTestsScreen::setUp()
{
    skillsbackpressed = false;
    skillstest.start();
}

void SkillsTestsScreen::park()
{
    parkPopups();
}

Request SkillsTestsScreen::loadskillstest()
{
    return post("/skillstestgets2.php",
                Form{{"userid", user().iduser},
                     {"subject", subjectfocus()},
                     {"classname", classfocus()},
                     {"yeargroup", user().yeargroup},
                     {"centreid", user().editablelogincentreid}}
                    .addNumbered("websitenumber", skillstest.pages().positions()),
                orGiveBack([this] { overlay().show().then([this] { goTo(Frame::AflHome); }); }));
}

int SkillsTestsScreen::onLoginCompleteskillstest(const ReplyList &reply)
{
    // Every row is set, so a tick left from the previous page goes; a missing flag hides it too.
    for (int index = 0; index < TitledPanel::Rows; ++index)
        skillstest.panel.rows[index + 1].targettick.setVisible(reply.number(FirstCompleted + index) == 1);
    // Without a total, the list ends with this page.
    return reply.number(Total).value_or(skillstest.pages().position(TitledPanel::Rows));
}

Form SkillsTestsScreen::aboutTest() const
{
    // Unlike the list, a test knows the student by name.
    return {{"userid", user().editableloginusername},
            {"subject", subjectfocus()},
            {"classname", classfocus()},
            {"centreid", user().editablelogincentreid},
            {"yeargroup", user().yeargroup},
            {"testnumber", testinitiate}};
}

void SkillsTestsScreen::loadtest(const QString &id)
{
    // An id that does not start with a number becomes 0.
    testinitiate = leadingInteger(id).value_or(0);
    overlay().show();
    post("/skillstesttake2.php", aboutTest(), orGiveBack([this] { overlay().hide(); }))
        .onList([this](const ReplyList &reply) {
            // The sheet is filled before it slides in, so the last test's skills are not seen on
            // it.
            skillsheet.fill(reply);
            skillsheettransition();
        });
}

void SkillsTestsScreen::skillsheettransition()
{
    slideIn(skillsheet, Side::Right);
    skillsheet.savesubject.arm([this] { savetestbuttonpress(); });
}

void SkillsTestsScreen::savetestbuttonpress()
{
    // This stops a second tap from saving twice while the sheet slides out.
    skillsheet.savesubject.disarm();
    slideOut(skillsheet, Side::Left);
    // After a failed save the overlay is down, and the list must not be used before this one is answered.
    overlay().show();
    postWork(
        "/skillstestsave.php", aboutTest().addNumbered("testresult", skillsheet.marks()),
        ErrorPanel::SkillsTests,
        [this] { slideOut(skillstest.panel, Side::Left).then([this] { skillstest.load(); }); },
        [this] {
            // The sheet is not filled again, so the student's marks are still on it, and the
            // transition arms the save button once more.
            skillsheettransition();
            overlay().hide();
        });
}

Fallback SkillsTestsScreen::orGiveBack(const Handler &recovery)
{
    return Fallback::giveBack(ErrorPanel::SkillsTests, recovery, Side::Right,
                              ConnectionErrorPanel::Notice::NotShown);
}
