#pragma once

#include "FastestFinger.h"
#include "LessonPads.h"
#include "app/Screen.h"

class AflOptions : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Panel::Panel;

    CONTROL(Label, subjectname)
    CONTROL(Button, abcdpad)
    CONTROL(Button, writtenpad)
    CONTROL(Button, fastestfingerpad)
    CONTROL(Button, quizpad)
    CONTROL(Button, skillspad)
    CONTROL(Button, forumfeedback)
    CONTROL(Button, gapfeedback)
};

/// The assessment-for-learning menu of the subject in focus, or of the tutor group. The lesson pads and the
/// race open within it; its other entries are screens of their own.
class AflMenu : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    explicit AflMenu(AppStage &stage);

private:
    void setUp() override;
    void park() override;

    void openScreen(Frame frame, Tween &dimming);
    void gapfeedbackpress();
    void feedbackbackbuttonpress();

    CONTROL(AflOptions, feedbackoption, Place::Right)
    CONTROL(Button, feedbackback)
    CONTROL(LessonPads, pads, feedbackoption)
    CONTROL(FastestFinger, race, feedbackoption)
};
