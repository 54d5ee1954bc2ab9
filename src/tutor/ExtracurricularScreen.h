#pragma once

#include "ExtracurricularPanel.h"
#include "app/Screen.h"

/// A fixed list of clubs and activities, on which the student ticks those they take part in.
class ExtracurricularScreen : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    explicit ExtracurricularScreen(AppStage &stage);

private:
    void setUp() override;
    void park() override;
    void leave() override;

    void onLoginCompleteextracurricularname1(const ReplyList &reply);
    void setFlag(int number, const QString &flag);
    void extracurricularbuttonpress(int number);
    void extracurricularsavesubjectprofilebuttonpress();

    Tween &slideAway(Side to);
    void tutoraddtriumphbuttonpress();
    void tutorbackcurricularbuttonpress();

    CONTROL(ExtracurricularPanel, extracurricular, Place::Right)
    CONTROL(Button, backcurricular)

    /// Each activity's flag. These stay text because an untouched one goes back exactly as it came.
    QStringList extracurricularnumber = QStringList(ExtracurricularPanel::Activities);
};
