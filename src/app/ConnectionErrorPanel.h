#pragma once

#include "toolkit/Button.h"

/// Tells the student that a request did not get through. See Presenter::reportFailure().
class ConnectionErrorPanel : public Popup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Popup::Popup;

    /// The first of the panels has no number in its name.
    static QString nameOf(const QString &stem, int number)
    {
        return number == 1 ? stem : stem + QString::number(number);
    }

    CONTROL(Button, okbutton)
};

/// Which of the seven panels a failure is shown on.
enum class ErrorPanel { General = 1, SkillsTests, AddWebsite, AddDate, AddHomework, TutorArea, AddTarget };
