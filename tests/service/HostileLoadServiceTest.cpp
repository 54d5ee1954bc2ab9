// The service under the load that an attacker, or a very bad network, puts on it. Every connection is to
// loopback, and every loop is bounded.

#include "SchoolFile.h"
#include "support/LocalService.h"
#include "support/Waiting.h"

#include <QElapsedTimer>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

using namespace std::chrono_literals;

constexpr int Connections = 100;
constexpr auto HandshakeTime = 1s;

/// An answer's status and body, as the service wrote them.
struct Answered
{
    int status = 0;
    QByteArray head;
    QByteArray body;
};

/// A connection of our own, for sending what no HTTP client would.
class RawClient
{
public:
    explicit RawClient(const LocalService &service)
    {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setCaCertificates(service.certificates());
        m_socket.setSslConfiguration(tls);
        QObject::connect(&m_socket, &QSslSocket::readyRead, [this] { m_received += m_socket.readAll(); });
        m_socket.connectToHostEncrypted("127.0.0.1", service.port());
    }

    void send(const QByteArray &bytes) { m_socket.write(bytes); }

    /// The next answer, or a status of 0 if none has come in time.
    Answered answer(std::chrono::milliseconds within = 5s)
    {
        QTimer late;
        late.setSingleShot(true);
        late.start(within);
        waitUntil([&] { return wholeSize() > 0 || !late.isActive(); });
        const qsizetype size = wholeSize();
        if (size == 0)
            return {};
        const qsizetype headEnd = m_received.indexOf("\r\n\r\n");
        Answered answered{m_received.mid(9, 3).toInt(), m_received.left(headEnd),
                          m_received.mid(headEnd + 4, size - headEnd - 4)};
        m_received.remove(0, size);
        return answered;
    }

    QByteArray received() const { return m_received; }

private:
    /// The size of the first answer if it has come whole, or 0.
    qsizetype wholeSize() const
    {
        const qsizetype headEnd = m_received.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return 0;
        const QByteArray head = m_received.left(headEnd).toLower();
        const qsizetype length = head.indexOf("content-length: ");
        const qsizetype size =
            length < 0 ? 0 : head.mid(length + 16, head.indexOf('\r', length) - length - 16).toLongLong();
        return m_received.size() >= headEnd + 4 + size ? headEnd + 4 + size : 0;
    }

    QSslSocket m_socket;
    QByteArray m_received;
};

QByteArray postHead(const QByteArray &path, qint64 bodySize, const QByteArray &cookie = {})
{
    return "POST " + path +
           " HTTP/1.1\r\nHost: 127.0.0.1\r\n"
           "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
           QByteArray::number(bodySize) + "\r\n" + (cookie.isEmpty() ? "" : "Cookie: " + cookie + "\r\n") +
           "\r\n";
}

QByteArray post(const QByteArray &path, const QByteArray &form, const QByteArray &cookie = {})
{
    return postHead(path, form.size(), cookie) + form;
}

/// The sign-in cookie, as the Cookie header sends it back.
QByteArray signedInCookie(const LocalService &service, const QByteArray &name = "DEMO")
{
    RawClient client(service);
    client.send(post("/loginspeedy.php", "logincentreid=12345&loginuserid=" + name + "&loginpassword=2468"));
    const QByteArray received = client.answer().head;
    const qsizetype cookie = received.indexOf("Set-Cookie: ");
    EXPECT_GE(cookie, 0) << name.constData() << " could not sign in";
    return received.mid(cookie + 12, received.indexOf(';', cookie) - cookie - 12);
}

/// A student who signs in again and again, each time on a new connection, and looks at the reminders on it.
class Student
{
public:
    explicit Student(const LocalService &service)
        : m_service(service)
    {}

    /// Returns whether every sign-in and request was answered, each round of them within a few seconds,
    /// however busy the machine.
    bool servedFor(std::chrono::milliseconds time)
    {
        QElapsedTimer spent;
        spent.start();
        bool served = true;
        while (spent.elapsed() < time.count()) {
            QElapsedTimer one;
            one.start();
            ServiceClient student(m_service, "DEMO");
            served = served && student.post("/reminders.php", {}).size() == 16;
            m_slowest = std::max(m_slowest, one.elapsed());
            ++m_rounds;
        }
        return served && m_slowest < 5000;
    }

    int rounds() const { return m_rounds; }
    qint64 slowest() const { return m_slowest; }

private:
    const LocalService &m_service;
    int m_rounds = 0;
    qint64 m_slowest = 0;
};

enum class Handshake { Abandoned, Stalled, Slow };

/// Connections that begin a TLS handshake and never finish it, each in one way.
class BadHandshakes
{
public:
    BadHandshakes(const LocalService &service, Handshake kind)
    {
        for (int made = 0; made < Connections; ++made) {
            auto &socket = *m_sockets.emplace_back(std::make_unique<QTcpSocket>());
            QObject::connect(&socket, &QTcpSocket::disconnected, [this] { ++m_dropped; });
            socket.connectToHost("127.0.0.1", service.port());
            // The head of a ClientHello record of 512 bytes, whose rest does not come, or comes a byte at a
            // time.
            if (kind != Handshake::Stalled)
                socket.write(QByteArray("\x16\x03\x01\x02\x00", 5));
            if (kind == Handshake::Abandoned)
                socket.disconnectFromHost();
        }
        if (kind == Handshake::Slow) {
            QObject::connect(&m_trickle, &QTimer::timeout, [this] {
                for (const auto &socket : m_sockets)
                    socket->write(QByteArray(1, '\x01'));
            });
            m_trickle.start(50ms);
        }
    }

    /// Those that the service has closed, not counting the ones abandoned.
    int dropped() const { return m_dropped; }

private:
    std::vector<std::unique_ptr<QTcpSocket>> m_sockets;
    QTimer m_trickle;
    int m_dropped = 0;
};

struct HostileLoadServiceTest : testing::Test
{
    LocalService service;
};

TEST(HostileLoadService, HandshakesThatNeverEndDoNotStopTheServiceTakingNewStudents)
{
    const LocalService service(
        {"--handshake-time", QString::number(std::chrono::milliseconds(HandshakeTime).count())});
    for (const auto &[kind, name] : {std::pair{Handshake::Abandoned, "abandoned"},
                                     {Handshake::Stalled, "stalled"},
                                     {Handshake::Slow, "slow"}}) {
        SCOPED_TRACE(name);
        const BadHandshakes handshakes(service, kind);
        Student student(service);
        EXPECT_TRUE(student.servedFor(HandshakeTime + 500ms));
        if (kind != Handshake::Abandoned)
            waitUntil([&] { return handshakes.dropped() == Connections; });
        std::printf("%d handshakes %s: a student signed in and was served %d times meanwhile, the slowest in "
                    "%lld ms\n",
                    Connections, name, student.rounds(), student.slowest());
    }
}

TEST_F(HostileLoadServiceTest, RefusesARequestFromItsHeadBeforeReadingItsBody)
{
    const QByteArray cookie = signedInCookie(service);
    const struct
    {
        const char *what;
        QByteArray head;
        int status;
    } cases[]{
        {"500 MiB", postHead("/targetadd.php", 500LL << 20, cookie), 413},
        {"2 MiB and a byte", postHead("/save_img.php?name=maps/A.jpeg", (2 << 20) + 1, cookie), 413},
        {"no cookie", postHead("/targetadd.php", 100'000), 403},
        {"a cookie of nobody", postHead("/targetadd.php", 100'000, "planner_sign_in=NOBODY"), 403},
        {"a sign-in of 1 MiB", postHead("/loginspeedy.php", 1 << 20), 413},
        {"no such path", postHead("/nowhere.php", 100'000, cookie), 404},
        {"chunks",
         "POST /targetadd.php HTTP/1.1\r\nTransfer-Encoding: chunked\r\nCookie: " + cookie + "\r\n\r\n", 501},
        {"a head of 20 KiB", "POST /targetadd.php HTTP/1.1\r\nX-Filler: " + QByteArray(20'000, 'x'), 431},
    };
    for (const auto &[what, head, status] : cases) {
        RawClient client(service);
        client.send(head);
        EXPECT_EQ(client.answer().status, status) << what << ", with the body still to come";
    }

    // The same connection goes on to a second request after a first that was let in.
    RawClient client(service);
    const QByteArray reminders = post("/reminders.php", "userid=1", cookie);
    client.send(reminders + reminders);
    waitUntil([&] { return client.received().count("HTTP/1.1 200") == 2; });
    std::printf("a head announcing 500 MiB, and one without a cookie, were answered before any of the body "
                "was sent\n");
}

TEST_F(HostileLoadServiceTest, AFloodOfWrongSignInsIsRefusedWithoutHoldingUpOtherStudents)
{
    ServiceClient amira(service, "AMIRA");
    std::vector<std::unique_ptr<RawClient>> flood;
    for (int made = 0; made < Connections; ++made)
        flood.push_back(std::make_unique<RawClient>(service));
    const QByteArray guess =
        post("/loginspeedy.php", "logincentreid=12345&loginuserid=DEMO&loginpassword=0000");
    // Opened first, so that the handshakes are not part of the count.
    for (const auto &client : flood)
        client->send(post("/resendemail.php", "newemail=nobody"));
    for (const auto &client : flood)
        client->answer();

    int refused = 0;
    int checked = 0;
    qint64 slowestAnswer = 0;
    QElapsedTimer spent;
    spent.start();
    // As many as the guesses that go unpaused, so that the count is not held up by the pauses.
    constexpr int Rounds = 5;
    for (int round = 0; round < Rounds; ++round) {
        for (const auto &client : flood)
            client->send(guess);
        QElapsedTimer answered;
        answered.start();
        EXPECT_EQ(amira.post("/reminders.php", {}).size(), 16);
        slowestAnswer = std::max(slowestAnswer, answered.elapsed());
        for (const auto &client : flood) {
            const int status = client->answer().status;
            refused += status == 429 ? 1 : 0;
            checked += status == 200 ? 1 : 0;
        }
    }
    const double seconds = double(spent.elapsed()) / 1000;
    EXPECT_EQ(refused + checked, Rounds * Connections);
    EXPECT_LE(checked, Rounds) << "Guesses at one account are checked one at a time, and soon paused";
    EXPECT_LT(slowestAnswer, 500);
    std::printf(
        "%d wrong sign-ins at once, %d times in %.1f s: %.0f a second refused unchecked, %d checked; a "
        "signed-in student's slowest answer meanwhile took %lld ms\n",
        Connections, Rounds, seconds, refused / seconds, checked, slowestAnswer);

    // Other students at the same address are not kept out.
    EXPECT_EQ(
        ServiceClient(service).signIn("12345", "AMIRA", LocalService::SamplePassword).section(',', 0, 0),
        amira.userid);
}

TEST_F(HostileLoadServiceTest, GuessesAtOnePasswordAreSlowedAndThenRefused)
{
    ServiceClient guesser(service);
    QElapsedTimer spent;
    for (int guess = 1; guess <= 5; ++guess)
        EXPECT_EQ(guesser.signIn("12345", "DEMO", QString::number(1000 + guess)), "false") << guess;

    // The sixth failure holds its answer back for a second; meanwhile the right password is refused
    // unchecked.
    bool answered = false;
    spent.start();
    guesser.postLater("/loginspeedy.php",
                      {{"logincentreid", "12345"}, {"loginuserid", "DEMO"}, {"loginpassword", "1006"}},
                      [&](const HttpResult &) { answered = true; });
    ServiceClient meanwhile(service);
    EXPECT_EQ(meanwhile.signIn("12345", "DEMO", LocalService::SamplePassword), "");
    waitUntil([&] { return answered; });
    EXPECT_GE(spent.elapsed(), 900);

    // Once the pause is over, the right password is let in.
    EXPECT_EQ(meanwhile.signIn("12345", "DEMO", LocalService::SamplePassword), "1,10");
}

TEST_F(HostileLoadServiceTest, APasswordChangeOrALongIdleSpellEndsASignIn)
{
    ServiceClient phone(service, "DEMO");
    ServiceClient tablet(service, "DEMO");
    ServiceClient idle(service, "AMIRA");
    const Fields profile{{"idvalue", "1"},
                         {"updatecentreid", "12345"},
                         {"userid", "DEMO"},
                         {"updatepassword", "1357"},
                         {"updateyear", "10"}};
    ASSERT_TRUE(phone.post("/checkprofile4.php", profile).isAccepted());
    EXPECT_EQ(phone.post("/reminders.php", {}).size(), 16) << "The device that changed it stays signed in";
    EXPECT_FALSE(tablet.post("/reminders.php", {}).hasList());
    EXPECT_EQ(ServiceClient(service).signIn("12345", "DEMO", "1357"), "1,10");

    SchoolFile(service, false)
        .run("UPDATE sign_ins SET used_at = used_at - 9 * 3600 WHERE student_id = ?", {idle.userid.toInt()});
    EXPECT_FALSE(idle.post("/reminders.php", {}).hasList());
}

} // namespace

namespace {

HttpResult sendForm(ServiceClient &client, const QByteArray &path, const Fields &fields)
{
    return client.send(
        {HttpRequest::Method::Post, path, "application/x-www-form-urlencoded", formOf(fields)});
}

TEST_F(HostileLoadServiceTest, ForbidsARequestForAnotherStudentInsteadOfAnsweringIt)
{
    ServiceClient amira(service, "AMIRA");
    const Fields lesson{
        {"subject", "MATHS"}, {"classname", "10M1"}, {"centreid", "12345"}, {"yeargroup", "10"}};
    Fields take = lesson;
    take.insert({{"userid", "DEMO"}, {"testnumber", "1"}});
    Fields save = take;
    for (int number = 1; number <= 8; ++number)
        save.insert({QString("testresult%1").arg(number), "3"});
    const Fields report{{"userid", "1"}, {"subject", "MATHS"}, {"revisionqu", "maps/cells"}};
    for (const auto &[path, fields] : {std::pair{"/skillstesttake2.php", take},
                                       {"/skillstestsave.php", save},
                                       {"/mindmapreport.php", report}}) {
        EXPECT_TRUE(sendForm(amira, path, fields).failure.value_or("").contains("Forbidden")) << path;
    }
}

TEST_F(HostileLoadServiceTest, KeepsOnlyPicturesThatDecodeAndOnlySoManyEntries)
{
    ServiceClient demo(service, "DEMO");
    const QString stem =
        demo.post("/savedpicturea.php",
                  {{"subject", "MATHS"}, {"yeargroup", "10"}, {"classname", "10M1"}, {"titletext", "Surds"}})
            .status();
    const QByteArray frame("\xFF\xC0\x00\x0B\x08\x00\x10\x00\x10\x01\x01\x11\x00", 13);
    const QByteArray markup = "<html><script>alert(1)</script></html>";
    for (const QByteArray &fake :
         {QByteArray("\xFF\xD8") + frame + "\xFF\xD9",
          QByteArray("\xFF\xD8\xFF\xFE") + char(0) + char(markup.size() + 2) + markup + frame + "\xFF\xD9"}) {
        EXPECT_TRUE(demo.send({HttpRequest::Method::Post,
                               "/save_img.php?name=" + QUrl::toPercentEncoding(stem + ".jpeg"),
                               "application/octet-stream", fake})
                        .failure)
            << fake.size() << " bytes";
    }
    EXPECT_TRUE(demo.send({HttpRequest::Method::Get, '/' + stem.toUtf8() + ".jpeg"}).failure);

    const auto triumphs = [&] {
        return demo.post("/triumphauthorc.php", withPositions({}, "targetnumber", 1, 5))[10].toInt();
    };
    const int before = triumphs();
    int added = 0;
    while (added < 600 && demo.post("/triumphadd.php", {{"targetnumber", "Won"}}).isAccepted())
        ++added;
    EXPECT_EQ(before + added, 500);
    EXPECT_EQ(triumphs(), 500);
}

} // namespace
