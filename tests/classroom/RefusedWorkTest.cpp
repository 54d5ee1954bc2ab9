#include "ClassroomTest.h"

namespace {

/// Something that the student answers or marks in class, and how to tell that it was given back.
struct Work
{
    const char *name;
    QByteArray path;
    std::function<void()> prepare; // Comes to the screen and does the work.
    const char *send;
    ErrorPanel panel;
    std::function<void()> expectGivenBack;
    const char *sendAgain;
    std::pair<QString, QString> sentAgain; // A field of what the second try sends.
};

struct RefusedWorkTest : ClassroomTest
{
    void openQuiz()
    {
        service.allow("/quizzesgetc.php", listReply({"Angles", "102", "", "", "", "", "", "", "", "", "", "",
                                                     "", "", "", "", "1"}));
        service.allow("/quizinfoc.php", listReply({"Which is right?", "R", "W1", "W2", "W3"}));
        arriveAt(Frame::Quizzes);
        service.expect("/quizcountc.php", statusReply("1"));
        app.tap("importantwebsite1.gotolink");
    }

    void openSkillsTest()
    {
        QStringList page(25);
        page[0] = "Graphs";
        page[1] = "102";
        page[24] = "1";
        service.allow("/skillstestgets2.php", listReply(page));
        arriveAt(Frame::SkillsTests);
        service.expect("/skillstesttake2.php", listReply({"Plot a line", "1", "Read a gradient", "0"}));
        app.tap("importantwebsite1.gotolink");
        app.tap("green2");
    }
};

TEST_F(RefusedWorkTest, WorkThatWasNotKeptIsSaidSoAndGivenBackToSendAgain)
{
    const std::vector<Work> works{
        {"quiz answer",
         "/quizsaveresponseb.php",
         [this] { openQuiz(); },
         "cbutton",
         ErrorPanel::General,
         [this] {
             EXPECT_EQ(app.bounds("quizquestionviewer").x(), 0);
             EXPECT_EQ(app.text("quizitem"), "Quiz question: 1");
             EXPECT_NE(app.look("rightorwrong3"), 1) << "The card comes back marked as it was";
             EXPECT_TRUE(app.canTap("closebutton"));
         },
         "dbutton",
         {"cardnumber", "1"}},
        {"skills-test marks",
         "/skillstestsave.php",
         [this] { openSkillsTest(); },
         "savesubject",
         ErrorPanel::SkillsTests,
         [this] {
             EXPECT_EQ(app.bounds("skillsheet").x(), 0);
             EXPECT_TRUE(app.shows("cloud1a") && app.shows("cloud2c"));
         },
         "savesubject",
         {"testresult2", "3"}},
    };
    for (const Work &work : works) {
        for (const HttpResult &answer : notKept()) {
            const QString title = titleAfter(answer, "Not saved");
            SCOPED_TRACE(work.name + (", " + title).toStdString());
            work.prepare();
            service.expect(work.path, answer);
            app.tap(work.send);
            if (panelTitle(work.panel).isEmpty()) {
                ADD_FAILURE() << "The spinner alone would leave the work in doubt, and nothing is given back";
                app.tap("crashed");
                continue;
            }
            EXPECT_EQ(panelTitle(work.panel), title);
            EXPECT_FALSE(app.shows("recoveryhint"));
            app.savePicture(QString("refused-%1-%2").arg(work.name, title).replace(' ', '-'));
            closePanel(work.panel);
            EXPECT_FALSE(app.shows(panelName(work.panel)));
            work.expectGivenBack();
            if (answer.failure)
                app.savePicture(QString("given-back-%1").arg(work.name).replace(' ', '-'));

            service.expect(work.path, accepted());
            app.tap(work.sendAgain);
            EXPECT_EQ(service.last(work.path).at(work.sentAgain.first), work.sentAgain.second);
            EXPECT_FALSE(app.isDimmed()) << "Kept at last, and the list is usable again";
        }
    }
}

} // namespace
