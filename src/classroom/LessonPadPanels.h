/*
 * Declares the two pads a student answers on and the message shown after sending. A presenter arms
 * a pad with a handler, gets the answer through it as plain text, and disarms the pad through the
 * shared base without knowing which kind it is.
 */
#pragma once

#include "toolkit/Button.h"
#include "toolkit/TextField.h"

/// A pad that takes one answer: giving it disarms all of the pad's buttons.
class LessonPad : public Popup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Popup::Popup;
    using Send = std::function<void(const QString &choice)>;

    // The pads' own handlers do not disarm anything, so `send` has to, and the pad must be armed
    // again each time it is offered.
    virtual void arm(const Send &send) = 0;
    void disarm();
};

class MultipleChoicePad : public LessonPad
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using LessonPad::LessonPad;

    void arm(const Send &send) override;

    CONTROL(Button, buttona)
    CONTROL(Button, buttonb)
    CONTROL(Button, buttonc)
    CONTROL(Button, buttond)
};

class WrittenPad : public LessonPad
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using LessonPad::LessonPad;

    void arm(const Send &send) override;

    CONTROL(TextField, feedbackcomment)
    CONTROL(Button, happy)
    CONTROL(Button, confused)
    CONTROL(Button, unhappy)
    CONTROL(Button, savesubject) // Sends the comment.

private:
    void savefeedbackbuttonpress(const Send &send);
};

class SentMessage : public Popup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Popup::Popup;

    CONTROL(Button, okbutton)
};
