#pragma once

#include "support/AppDriver.h"
#include "support/LocalService.h"

#include <QSet>

#include <set>

/// The whole app on one student's device, talking to the local service over real HTTPS.
class StudentApp : private HttpClient
{
public:
    /// Starts the app. It uses the device's own protected storage unless given another.
    explicit StudentApp(const LocalService &service, ProtectedStorage *protectedStorage = nullptr);
    ~StudentApp() override;

    AppDriver *operator->() { return &*m_driver; }

    /// Closes the app and starts it again on the same device.
    void restart();
    /// Signs in, and taps past any reminders to the subject list.
    void signIn(const QString &name = "DEMO", const QString &password = LocalService::SamplePassword);
    /// Pages on through the subject list to a subject, and returns the name of its row.
    QString turnToSubject(const QString &name);
    /// From page 1 of the subject list to the menu of a subject on any page.
    void openSubject(const QString &name = "MATHS");
    /// From page 1 of the subject list to the tutor menu.
    void openTutorGroup();
    /// From the subject menu back to page 1 of the subject list.
    void leaveSubject();

    /// Runs the steps with the app's requests kept back, for a look at what it shows while it waits.
    void withRequestsHeld(const std::function<void()> &steps);
    /// Runs the steps with the app's requests lost on the way, so that no answer to them ever comes.
    void withRequestsLost(const std::function<void()> &steps);

    /// The paths that have been asked for.
    const QSet<QByteArray> &pathsUsed() const { return m_pathsUsed; }
    /// The frames whose screens have been on show, over every start of the app.
    const std::set<Frame> &framesReached() const { return m_framesReached; }

    FakeDevice device;

protected:
    void send(const HttpRequest &request, Completion completion) override;
    void waitForAnswers();

private:
    const LocalService &m_service;
    ProtectedStorage &m_protectedStorage;
    std::optional<HttpsClient> m_http;
    std::optional<AppDriver> m_driver;
    QSet<QByteArray> m_pathsUsed;
    std::set<Frame> m_framesReached;
    std::optional<std::vector<std::pair<HttpRequest, Completion>>> m_held;
    int m_sent = 0;
    int m_answered = 0;
};

/// The fixture for a student's way through the app.
struct Journey : testing::Test
{
    LocalService service;
    StudentApp app{service};
};
