#pragma once

#include "Button.h"

/// A pop-up that asks a question with two answers.
class Confirmation : public Popup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Popup::Popup;

    /// The first tap on either answer disarms both, then runs its handler.
    void armAnswers(const Handler &yes, const Handler &no);

    CONTROL(Button, yesbutton)
    CONTROL(Button, nobutton)

private:
    void armAnswer(Button &button, const Handler &answer);
};
