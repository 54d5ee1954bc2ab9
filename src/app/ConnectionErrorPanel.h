#pragma once

#include "toolkit/Button.h"

/// Tells the student that a request did not get through, or that the service turned it down. See
/// Presenter::report().
class ConnectionErrorPanel : public Popup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Notice notice READ notice NOTIFY noticeChanged)
    Q_PROPERTY(QString title READ title NOTIFY noticeChanged)
    Q_PROPERTY(QString message READ message NOTIFY noticeChanged)

public:
    /// What happened to what was sent.
    enum class Notice {
        Unreached, // No answer came: the connection is to blame.
        Unsent,    // The same, for work that is then known not to be kept.
        NotSaved,
        NotDeleted,
        NotShown,    // The service would not give what was asked for, for now.
        SignInEnded, // The service has ended the sign-in, and what was on its way is lost.
        Unreadable,  // The service answered, but not with anything that the request could have had back.
    };
    Q_ENUM(Notice)

    using Popup::Popup;

    Notice notice() const { return m_notice; }
    void setNotice(Notice notice) { change(m_notice, notice, &ConnectionErrorPanel::noticeChanged); }
    /// Whether the service answered no, rather than not at all.
    bool isRefused() const { return m_notice != Notice::Unreached && m_notice != Notice::Unsent; }
    QString title() const;
    QString message() const;

    /// The first of the panels has no number in its name.
    static QString nameOf(const QString &stem, int number)
    {
        return number == 1 ? stem : stem + QString::number(number);
    }

    CONTROL(Button, okbutton)

signals:
    void noticeChanged();

private:
    Notice m_notice = Notice::Unreached;
};

/// Which of the seven panels a failure is shown on.
enum class ErrorPanel { General = 1, SkillsTests, AddWebsite, AddDate, AddHomework, TutorArea, AddTarget };
