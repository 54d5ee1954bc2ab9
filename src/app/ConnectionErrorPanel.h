#pragma once

#include "toolkit/Button.h"

/// Tells the student that a request did not get through, or that the service turned it down. See
/// Presenter::reportFailure() and Presenter::reportRefusal().
class ConnectionErrorPanel : public Popup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool refused READ isRefused NOTIFY refusedChanged)

public:
    using Popup::Popup;

    /// Whether the service answered no, rather than not at all.
    bool isRefused() const { return m_refused; }
    void setRefused(bool refused) { change(m_refused, refused, &ConnectionErrorPanel::refusedChanged); }

    /// The first of the panels has no number in its name.
    static QString nameOf(const QString &stem, int number)
    {
        return number == 1 ? stem : stem + QString::number(number);
    }

    CONTROL(Button, okbutton)

signals:
    void refusedChanged();

private:
    bool m_refused = false;
};

/// Which of the seven panels a failure is shown on.
enum class ErrorPanel { General = 1, SkillsTests, AddWebsite, AddDate, AddHomework, TutorArea, AddTarget };
