/*
 * Starts the app on a fake device and stands between it and the real HTTPS client. The app sends
 * its requests to StudentApp, which passes them on, holds them or drops them, and counts requests
 * and answers so that the driver knows when to stop waiting.
 */
#include "Journey.h"

#include "AllScreens.h"
#include "support/Waiting.h"

// The service and any storage passed in are kept by reference, so both must outlive this object.
StudentApp::StudentApp(const LocalService &service, ProtectedStorage *protectedStorage)
    : m_service(service)
    , m_protectedStorage(protectedStorage ? *protectedStorage : device.protectedStorage)
{
    restart();
}

StudentApp::~StudentApp() = default;

void StudentApp::restart()
{
    // The old app goes before the client that carried its requests. The counts then start again
    // from zero, since an answer cut off here would leave m_answered behind m_sent and hold up
    // later waits.
    m_driver.reset();
    m_http.emplace(m_service.base(), m_service.certificates());
    m_sent = m_answered = 0;

    m_driver.emplace(device.platform(*this, m_protectedStorage), addAllScreens);
    m_driver->setNetworkWait([this] { waitForAnswers(); });
    // Connected before the first goTo, so that the sign-in screen is recorded as well. With the
    // screen as context, a connection ends when its screen does.
    for (const QVariant &each : m_driver->stage().screens()) {
        const Screen *screen = each.value<Screen *>();
        QObject::connect(screen, &Screen::currentChanged, screen, [this, screen] {
            if (screen->isCurrent())
                m_framesReached.insert(screen->frame());
        });
    }
    m_driver->stage().goTo(Frame::SignIn);
    m_driver->settle();
}

void StudentApp::signIn(const QString &name, const QString &password)
{
    m_driver->type("logincentreid", "12345");
    m_driver->type("loginuserid", name);
    m_driver->type("loginpassword", password);
    m_driver->tap("loginbutton");
    if (m_driver->shows("reminders"))
        m_driver->tap("reminders.submitwebsite");
    ASSERT_EQ(m_driver->frame(), Frame::SubjectList);
}

QString StudentApp::turnToSubject(const QString &name)
{
    // The limit of 20 pages ends the search even if the forward button stays on show.
    for (int page = 1; page <= 20; ++page) {
        for (int number = 1; number <= 5; ++number) {
            const QString row = QString("subject%1").arg(number);
            if (m_driver->shows(row) && m_driver->text(row + ".subjectname") == name)
                return row;
        }
        if (!m_driver->shows("forwardbutton"))
            break;
        m_driver->tap("forwardbutton");
    }
    ADD_FAILURE() << name << " is not on the subject list";
    return {};
}

void StudentApp::openSubject(const QString &name)
{
    m_driver->tap(turnToSubject(name) + ".subject");
    ASSERT_EQ(m_driver->frame(), Frame::SubjectHome);
}

void StudentApp::openTutorGroup()
{
    m_driver->tap("tutor1.tutor");
    ASSERT_EQ(m_driver->frame(), Frame::TutorHome);
}

void StudentApp::leaveSubject()
{
    m_driver->tap("backbutton.back");
    ASSERT_EQ(m_driver->frame(), Frame::SubjectList);
}

void StudentApp::withRequestsHeld(const std::function<void()> &steps)
{
    m_held.emplace();
    steps();
    // Holding must end before the loop, or send would queue the requests again instead of passing
    // them on.
    const auto held = *std::exchange(m_held, std::nullopt);
    for (const auto &[request, completion] : held)
        send(request, completion);
    m_driver->settle();
}

void StudentApp::withRequestsLost(const std::function<void()> &steps)
{
    m_held.emplace();
    steps();
    m_held.reset();
}

void StudentApp::send(const HttpRequest &request, Completion completion)
{
    // Held requests are not counted in m_sent, so waitForAnswers does not wait for them and the
    // steps can carry on.
    if (m_held) {
        m_held->emplace_back(request, std::move(completion));
        return;
    }
    ++m_sent;
    // The query is cut off: "/a.php?x=1" is recorded as "/a.php".
    m_pathsUsed.insert(request.target.split('?').first());
    m_http->send(request, [this, completion = std::move(completion)](const HttpResult &result) {
        ++m_answered;
        completion(result);
    });
}

void StudentApp::waitForAnswers()
{
    // Only for those sent so far: a screen may answer each reply with another request.
    waitUntil([this, sent = m_sent] { return m_answered >= sent; });
}
