#pragma once

#include "app/Screen.h"
#include "toolkit/Clip.h"
#include "toolkit/Label.h"

/// A shield and a count for each activity, in the order of the service's reply.
class RewardShields : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Panel::Panel;

    static constexpr int Activities = 9;

    CONTROL(Label, current)                  // The total of points.
    CONTROL_FAMILY(Clip, shield, Activities) // Look 1 is unlit, and each has a lit look of its own.
    CONTROL_FAMILY(Label, count, Activities, nameOfCount)

private:
    static QString nameOfCount(const QString &stem, int number);
};

/// What the student has earned across the app.
class RewardsScreen : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    explicit RewardsScreen(AppStage &stage);

private:
    void setUp() override;
    void park() override;

    void onLoginCompletereward(const ReplyList &reply);
    void shieldbackbuttonpress();

    CONTROL(RewardShields, rewards, Place::Parked)
    CONTROL(Button, shieldback)
};
