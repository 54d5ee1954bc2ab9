/*
 * Fetches the student's count for each activity, lights a shield for those above zero and shows
 * the total. The reply, the shields, the labels and the names all follow one order of activities,
 * so a change to one must be made in all. The panel slides in once the reply has been shown, and
 * going back fades it out before the screen changes.
 */
#include "RewardsScreen.h"

namespace {

constexpr qreal EntryPlace = 794.4;
constexpr qreal ShownPlace = -3.6;
constexpr int Timetable = 1;

} // namespace

QString RewardShields::nameOfCount(const QString &stem, int number)
{
    static const QStringList activities{"timetable",     "homework",     "tutorrecord",
                                        "subjectrecord", "revisioncard", "target",
                                        "website",       "triumph",      "date"};
    // Number 2 with the stem "count" gives "homeworkcount".
    return activities.at(number - 1) + stem;
}

RewardsScreen::RewardsScreen(AppStage &stage)
    : Screen(stage, Frame::Rewards, "Classroom/RewardsView.qml")
{
    shieldback.arm([this] { shieldbackbuttonpress(); });
}

void RewardsScreen::setUp()
{
    post("/rewardcollection.php", {{"userid", user().iduser}}, Fallback::spinner())
        .onList([this](const ReplyList &reply) { onLoginCompletereward(reply); });
}

void RewardsScreen::park()
{
    rewards.park();
}

void RewardsScreen::onLoginCompletereward(const ReplyList &reply)
{
    qint64 points = 0;
    for (int activity = 1; activity <= RewardShields::Activities; ++activity) {
        // An entry that is missing or not a number counts as 0, leaving its shield unlit and its
        // label hidden.
        const int count = reply.number(activity - 1).value_or(0);
        points += count;
        // Activity 3 is lit with look 4, because look 1 is the unlit one for every shield.
        rewards.shield[activity].setLook(count > 0 ? activity + 1 : 1);
        rewards.count[activity].setText(activity == Timetable ? "50" : QString::number(count));
        rewards.count[activity].setVisible(count > 0);
    }
    rewards.current.setText(QString("You have achieved %1 points").arg(points));

    overlay().hide();
    slide(rewards, ShownPlace).from(EntryPlace);
}

void RewardsScreen::shieldbackbuttonpress()
{
    shieldback.disarm();
    overlay().show();
    fadeOut(shieldback);
    fadeOut(rewards).then([this] { goTo(Frame::SubjectList); });
}
