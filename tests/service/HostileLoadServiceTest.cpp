// The service under the load that an attacker, or a very bad network, puts on it. Every connection is to
// loopback, and every loop is bounded.

#include "SchoolFile.h"
#include "support/LocalService.h"
#include "support/Waiting.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>

#include <algorithm>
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
    /// From `from`, another address of this computer's loopback where that matters.
    explicit RawClient(const LocalService &service, const QString &from = "127.0.0.1")
    {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setCaCertificates(service.certificates());
        m_socket.setSslConfiguration(tls);
        QObject::connect(&m_socket, &QSslSocket::readyRead, [this] { m_received += m_socket.readAll(); });
        QObject::connect(&m_socket, &QSslSocket::disconnected, [this] { m_closed = true; });
        m_socket.bind(QHostAddress(from));
        m_socket.connectToHostEncrypted("127.0.0.1", service.port());
    }

    void send(const QByteArray &bytes) { m_socket.write(bytes); }
    bool encrypted()
    {
        return waitUntil([&] { return m_socket.isEncrypted() || m_closed; }) && !m_closed;
    }
    /// Whether the service closes the connection within the time.
    bool closedWithin(std::chrono::milliseconds time)
    {
        QElapsedTimer waited;
        waited.start();
        while (!m_closed && waited.elapsed() < time.count())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return m_closed;
    }
    bool closed() const { return m_closed; }
    /// The statuses of the answers that have come, in order.
    QList<int> statuses() const
    {
        QList<int> found;
        for (qsizetype at = m_received.indexOf("HTTP/1.1 "); at >= 0;
             at = m_received.indexOf("HTTP/1.1 ", at + 1))
            found.append(m_received.mid(at + 9, 3).toInt());
        return found;
    }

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
    bool m_closed = false;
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
QByteArray signedInCookie(const LocalService &service, const QByteArray &name = "DEMO",
                          const QByteArray &password = "2468")
{
    RawClient client(service);
    client.send(
        post("/loginspeedy.php", "logincentreid=12345&loginuserid=" + name + "&loginpassword=" + password));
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
    /// The stem of a new map of the student's, for a picture to be uploaded to.
    static QString newMap(ServiceClient &student)
    {
        return student
            .post("/savedpicturea.php",
                  {{"subject", "MATHS"}, {"yeargroup", "10"}, {"classname", "10M1"}, {"titletext", "Surds"}})
            .status();
    }

    /// Noise, so that the scan is long and every part of it matters.
    static QImage noise(int side)
    {
        QImage picture(side, side, QImage::Format_RGB32);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x)
                picture.setPixel(x, y, QRandomGenerator::global()->generate());
        }
        return picture;
    }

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
    // Fields that are not right, for another student, are forbidden all the same.
    const Fields date{{"userid", "1"}, {"dated", "not a date"}};
    const Fields letter{{"userid", "1"}, {"choice", "Z"}};
    for (const auto &[path, fields] : {std::pair{"/skillstesttake2.php", take},
                                       {"/skillstestsave.php", save},
                                       {"/mindmapreport.php", report},
                                       {"/datenew.php", date},
                                       {"/feedbackabcdwriteb.php", letter}}) {
        EXPECT_TRUE(sendForm(amira, path, fields).failure.value_or("").contains("Forbidden")) << path;
    }
}

TEST_F(HostileLoadServiceTest, KeepsOnlyPicturesThatDecodeAndOnlySoManyEntries)
{
    ServiceClient demo(service, "DEMO");
    const QString stem = newMap(demo);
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

    const QImage noise = HostileLoadServiceTest::noise(256);
    const auto jpeg = [](const QImage &picture) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "JPEG", 90);
        return buffer.data();
    };
    const QByteArray whole = jpeg(noise);
    const qsizetype scan = whole.lastIndexOf("\xFF\xDA");
    const auto cut = [&](double kept) {
        return whole.left(scan + qsizetype(double(whole.size() - scan) * kept)) + "\xFF\xD9";
    };
    QByteArray claimsMore = jpeg(noise.copy(0, 0, 64, 64));
    const qsizetype size = claimsMore.indexOf("\xFF\xC0") + 5;
    claimsMore.replace(size, 4, QByteArray("\x08\x00\x08\x00", 4));
    const auto upload = [&](const QByteArray &picture) {
        return demo.send({HttpRequest::Method::Post,
                          "/save_img.php?name=" + QUrl::toPercentEncoding(stem + ".jpeg"),
                          "application/octet-stream", picture});
    };
    for (const auto &[what, picture] : {std::pair{"40 % of the scan", cut(0.4)},
                                        {"5 % of the scan", cut(0.05)},
                                        {"64 by 64 said to be 2048 by 2048", claimsMore}}) {
        EXPECT_TRUE(upload(picture).failure.value_or("").contains("Unsupported Media Type")) << what;
        EXPECT_TRUE(demo.send({HttpRequest::Method::Get, '/' + stem.toUtf8() + ".jpeg"}).failure) << what;
    }
    EXPECT_FALSE(upload(whole).failure);
    EXPECT_EQ(demo.send({HttpRequest::Method::Get, '/' + stem.toUtf8() + ".jpeg"}).body, whole);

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

/// A picture as a camera keeps one: with a thumbnail, a JPEG of its own, in its header.
QByteArray withThumbnail(const QByteArray &picture, const QByteArray &thumbnail)
{
    const auto word = [](int value) { return QByteArray(1, char(value >> 8)) + char(value); };
    const auto longWord = [&](int value) { return word(value >> 16) + word(value); };
    // A header of one empty directory and a second that says where the thumbnail lies, 44 bytes on.
    const QByteArray header = "MM" + word(42) + longWord(8) + word(0) + longWord(14) + word(2) + word(0x201) +
                              word(4) + longWord(1) + longWord(44) + word(0x202) + word(4) + longWord(1) +
                              longWord(int(thumbnail.size())) + longWord(0);
    const QByteArray segment = QByteArray("Exif\0\0", 6) + header + thumbnail;
    return picture.left(2) + "\xFF\xE1" + word(int(segment.size()) + 2) + segment + picture.mid(2);
}

TEST_F(HostileLoadServiceTest, StoresAPictureThatEndsAtItsEndAndRefusesBytesAfterIt)
{
    ServiceClient demo(service, "DEMO");
    const QString stem = newMap(demo);
    const auto jpeg = [](int side, bool progressive = false) {
        QBuffer buffer;
        QImageWriter writer(&buffer, "jpeg");
        writer.setProgressiveScanWrite(progressive);
        writer.write(noise(side));
        return buffer.data();
    };
    const QByteArray plain = jpeg(200);
    const QByteArray progressive = jpeg(200, true);
    const QByteArray thumbnail = jpeg(16);
    const QByteArray camera = withThumbnail(jpeg(200), thumbnail);
    ASSERT_GT(progressive.count("\xFF\xDA"), 1) << "A scan at a time";
    ASSERT_EQ(camera.indexOf("\xFF\xD9") + 2, camera.indexOf(thumbnail) + thumbnail.size());
    const QByteArray markup = "<html><script>alert(1)</script></html>";

    const struct
    {
        const char *what;
        QByteArray picture;
        bool stored;
    } uploads[] = {
        {"a picture", plain, true},
        {"markup after its end", plain + markup, false},
        {"markup after its end, ending as a picture does", plain + markup + "\xFF\xD9", false},
        {"a second picture after its end", plain + thumbnail, false},
        {"a zero after its end", plain + QByteArray(1, 0), false},
        {"a picture in many scans", progressive, true},
        {"the same with markup after its end", progressive + markup + "\xFF\xD9", false},
        {"a picture with a thumbnail", camera, true},
        {"the same with markup after its end", camera + markup + "\xFF\xD9", false},
    };
    QByteArray kept;
    for (const auto &[what, picture, stored] : uploads) {
        SCOPED_TRACE(what);
        const HttpResult upload = demo.send({HttpRequest::Method::Post,
                                             "/save_img.php?name=" + QUrl::toPercentEncoding(stem + ".jpeg"),
                                             "application/octet-stream", picture});
        EXPECT_EQ(upload.status, stored ? 200 : HttpStatus::UnsupportedMediaType);
        if (stored)
            kept = picture;
        EXPECT_TRUE(demo.send({HttpRequest::Method::Get, '/' + stem.toUtf8() + ".jpeg"}).body == kept)
            << "The last picture stored is served as it came";
    }
}

} // namespace

namespace {

/// What the service holds in memory now, and at most since it started, in KiB.
struct Memory
{
    qint64 now = 0;
    qint64 most = 0;
};

Memory memoryOf(const LocalService &service)
{
    for (const QString &process : QDir("/proc").entryList(QDir::Dirs)) {
        QFile command("/proc/" + process + "/cmdline");
        if (!command.open(QIODevice::ReadOnly) || !command.readAll().contains(service.folder().toUtf8()))
            continue;
        QFile status("/proc/" + process + "/status");
        status.open(QIODevice::ReadOnly);
        Memory memory;
        for (const QByteArray &line : status.readAll().split('\n')) {
            const auto kib = [&] { return line.simplified().split(' ').value(1).toLongLong(); };
            if (line.startsWith("VmRSS:"))
                memory.now = kib();
            else if (line.startsWith("VmHWM:"))
                memory.most = kib();
        }
        return memory;
    }
    ADD_FAILURE() << "the service's process was not found";
    return {};
}

TEST_F(HostileLoadServiceTest, AnswersPipelinedRequestsInOrderAndThoseBeforeARefusal)
{
    const QByteArray cookie = signedInCookie(service);
    const QByteArray reminders = post("/reminders.php", "userid=1", cookie);
    // The sign-in's password is checked on another thread, so that its answer is ready last.
    const QByteArray signIn =
        post("/loginspeedy.php", "logincentreid=12345&loginuserid=DEMO&loginpassword=2468");
    const struct
    {
        const char *what;
        QByteArray sent;
        QList<int> statuses;
    } cases[]{
        {"a slow one first", signIn + reminders + reminders, {200, 200, 200}},
        {"one without a cookie after", reminders + post("/reminders.php", "userid=1"), {200, 403}},
        {"one that is not HTTP after a slow one", signIn + reminders + "GARBAGE\r\n\r\n", {200, 200, 400}},
        {"one too large after", reminders + postHead("/targetadd.php", 500LL << 20, cookie), {200, 413}},
    };
    for (const auto &[what, sent, statuses] : cases) {
        RawClient client(service);
        client.send(sent);
        waitUntil([&] { return client.statuses().size() >= statuses.size(); });
        EXPECT_EQ(client.statuses(), statuses) << what;
        const QByteArray received = client.received();
        if (sent.startsWith(signIn)) {
            EXPECT_LT(received.indexOf("success=1%2C10"), received.indexOf("var1=")) << what;
        }
    }
}

TEST_F(HostileLoadServiceTest, RefusesAHeadWithABareLineFeedBeforeReadingItsBody)
{
    const QByteArray cookie = signedInCookie(service);
    for (const QByteArray &head : QByteArrayList{
             "POST /targetadd.php HTTP/1.1\nHost: 127.0.0.1\nContent-Length: 100000\nCookie: " + cookie +
                 "\n\n",
             "POST /targetadd.php HTTP/1.1\r\nContent-Length: 100000\nCookie: " + cookie + "\r\n\r\n",
             "POST /loginspeedy.php HTTP/1.1\r\nContent-Length: 1000000\r\n\n",
             "POST /targetadd.php HTTP/1.1\r\nX-Filler: a\rb\r\nContent-Length: 10\r\n\r\n"}) {
        RawClient client(service);
        client.send(head);
        EXPECT_EQ(client.answer().status, 400) << head.constData();
    }
}

TEST_F(HostileLoadServiceTest, LetsInOnlyHeadsThatTheHttpServerReadsAsTheGateDoes)
{
    const QByteArray cookie = signedInCookie(service);
    // The body, as the gate reads the head, holds a whole request of its own: had the HTTP server read the
    // head otherwise, it would answer that one too.
    const QByteArray body = "userid=1&note=" + post("/reminders.php", "userid=1", cookie);
    const QByteArray length = "Content-Length: " + QByteArray::number(body.size());
    const QByteArray cookieField = "Cookie: " + cookie;
    const auto request = [&](const QByteArray &start, const QByteArrayList &fields) {
        return start + "\r\n" + fields.join("\r\n") + "\r\n\r\n" + body;
    };
    const auto reminders = [&](const QByteArrayList &fields) {
        return request("POST /reminders.php HTTP/1.1", fields);
    };
    const auto filled = [&](int fields) {
        QByteArrayList filler;
        for (int field = 0; field < fields - 2; ++field)
            filler.append("X-Filler-" + QByteArray::number(field) + ": x");
        return reminders(filler + QByteArrayList{length, cookieField});
    };
    const struct
    {
        const char *what;
        QByteArray sent;
        QList<int> served;
    } cases[]{
        {"as the app sends it", reminders({length, cookieField}), {200}},
        {"100 fields, the cookie last", filled(100), {200}},
        {"101 fields", filled(101), {431}},
        {"a space before a colon",
         reminders({"Content-Length : " + QByteArray::number(body.size()), cookieField}),
         {400}},
        {"a tab before a colon", reminders({length, "Cookie\t: " + cookie}), {400}},
        {"a name past ASCII", reminders({length, cookieField, "X-N\xC3\xA9: x"}), {400}},
        {"a NUL in a value", reminders({length, cookieField, QByteArray("X-Note: a\0b", 11)}), {400}},
        {"a NUL in a name", reminders({length, cookieField, QByteArray("X-N\0te: a", 9)}), {400}},
        {"a control character in a value", reminders({length, cookieField, "X-Note: a\x01z"}), {400}},
        {"a DEL in a value", reminders({length, cookieField, "X-Note: a\x7Fz"}), {400}},
        {"a tab inside a value", reminders({length, cookieField, "X-Note: a\tb"}), {200}},
        {"a line folded onto the one before", reminders({length, cookieField, "X-Note: a", " b"}), {400}},
        {"two lengths that agree", reminders({length, length, cookieField}), {400}},
        {"two lengths that differ", reminders({"Content-Length: 0", length, cookieField}), {400}},
        {"a length that is a list",
         reminders({length + ", " + QByteArray::number(body.size()), cookieField}),
         {400}},
        {"a length with a sign",
         reminders({"Content-Length: +" + QByteArray::number(body.size()), cookieField}),
         {400}},
        {"an empty length", reminders({"Content-Length:", cookieField}), {400}},
        {"chunks", reminders({"Transfer-Encoding: chunked", length, cookieField}), {501}},
        {"an encoding of identity", reminders({"Transfer-Encoding: identity", length, cookieField}), {501}},
        {"two cookie fields", reminders({length, cookieField, "Cookie: planner_sign_in=NOBODY"}), {400}},
        {"a body to a GET", request("GET /maps/A.jpeg HTTP/1.1", {length, cookieField}), {400}},
        {"two spaces in the start line",
         request("POST  /reminders.php HTTP/1.1", {length, cookieField}),
         {400}},
        {"a version the server does not read",
         request("POST /reminders.php HTTP/1.1x", {length, cookieField}),
         {400}},
        {"a control character in the target",
         request("POST /remind\x01"
                 "ers.php HTTP/1.1",
                 {length, cookieField}),
         {400}},
    };
    for (const auto &[what, sent, served] : cases) {
        RawClient client(service);
        client.send(sent);
        QElapsedTimer waited;
        waited.start();
        while (client.statuses().isEmpty() && !client.closed() && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Time for an answer to what the server might have read as a second request.
        client.closedWithin(300ms);
        EXPECT_EQ(client.statuses(), served) << what;
    }
}

TEST(HostileLoadService, DropsAConnectionThatSendsNoWholeRequestInTimeAndBoundsThoseOfOneAddress)
{
    const LocalService service(
        {"--head-time", "400", "--idle-time", "800", "--connections-per-address", "20"});
    const QByteArray cookie = signedInCookie(service);
    RawClient blankLines(service);
    RawClient slowHead(service);
    RawClient answered(service);
    ASSERT_TRUE(blankLines.encrypted() && slowHead.encrypted() && answered.encrypted());
    answered.send(post("/reminders.php", "userid=1", cookie));
    ASSERT_EQ(answered.answer().status, 200);
    QTimer trickle;
    const QByteArray head = post("/reminders.php", "userid=1", cookie);
    qsizetype sent = 0;
    QObject::connect(&trickle, &QTimer::timeout, [&] {
        blankLines.send("\r\n");
        if (sent < head.size())
            slowHead.send(head.mid(sent++, 1));
    });
    trickle.start(50ms);
    QElapsedTimer waited;
    waited.start();
    EXPECT_TRUE(slowHead.closedWithin(2s)) << "A head a byte at a time outlasts the head time";
    EXPECT_LT(waited.elapsed(), 1500);
    EXPECT_TRUE(blankLines.closedWithin(2s)) << "Blank lines do not put off the idle time";
    EXPECT_TRUE(answered.closedWithin(2s)) << "Nor does waiting after an answer";
    trickle.stop();

    std::vector<std::unique_ptr<RawClient>> many;
    for (int made = 0; made < 30; ++made)
        many.push_back(std::make_unique<RawClient>(service));
    waitUntil([&] {
        return std::all_of(many.begin(), many.end(),
                           [](const auto &client) { return client->closed() || client->encrypted(); });
    });
    const auto open =
        std::count_if(many.begin(), many.end(), [](const auto &client) { return !client->closed(); });
    EXPECT_EQ(open, 20);
    RawClient elsewhere(service, "127.0.0.2");
    elsewhere.send(post("/reminders.php", "userid=1", cookie));
    EXPECT_EQ(elsewhere.answer().status, 200) << "Another address is let in meanwhile";
}

TEST(HostileLoadService, HoldsOnlySoManyBodiesInFlightAndAnswersOtherStudentsMeanwhile)
{
    // Time enough for every head to be judged before any body is sent, on a busy machine too.
    const LocalService service({"--body-grace", "60000"});
    const QByteArray cookie = signedInCookie(service);
    const QByteArray amira = signedInCookie(service, "AMIRA");
    const qint64 atRest = memoryOf(service).now;
    constexpr int Uploads = 150;
    constexpr qint64 UploadSize = 1536 * 1024;
    std::vector<std::unique_ptr<RawClient>> uploads;
    for (int made = 0; made < Uploads; ++made)
        uploads.push_back(std::make_unique<RawClient>(service));
    for (const auto &upload : uploads)
        upload->send(postHead("/save_img.php?name=maps/A.jpeg", UploadSize, cookie));
    // The heads are judged before any body is sent: only those for which there is room are let in.
    const qsizetype fit = (4 * 2 << 20) / UploadSize;
    const auto refused = [&] {
        return int(std::count_if(uploads.begin(), uploads.end(),
                                 [](const auto &upload) { return upload->statuses() == QList<int>{503}; }));
    };
    waitUntil([&] { return refused() >= Uploads - fit; });
    EXPECT_EQ(refused(), Uploads - fit) << "One student has room for four of the largest bodies at once";
    const QByteArray body(UploadSize, 'x');
    for (const auto &upload : uploads) {
        if (upload->statuses().isEmpty())
            upload->send(body);
        else
            EXPECT_TRUE(upload->received().contains("\r\nRetry-After: 2\r\n"));
    }
    RawClient other(service);
    other.send(post("/reminders.php", "userid=" + QByteArray::number(2), amira));
    EXPECT_NE(other.answer(10s).status, 0) << "Another student is answered meanwhile";
    for (const auto &upload : uploads)
        upload->closedWithin(5s);
    const Memory after = memoryOf(service);
    EXPECT_LT(after.most - atRest, 100 * 1024) << "KiB above the service at rest";
    std::printf(
        "%d uploads of 1.5 MiB at once: %d refused with 503, the service at most %lld MiB above its %lld "
        "MiB at rest\n",
        Uploads, refused(), (after.most - atRest) / 1024, atRest / 1024);
}

TEST(HostileLoadService, GivesRoomForBodiesBackWhenTheyHaveBeenRead)
{
    const LocalService service(
        {"--bodies-in-flight", "3500000", "--bodies-per-student", "2000000", "--body-grace", "60000"});
    const QByteArray demo = signedInCookie(service);
    const QByteArray amira = signedInCookie(service, "AMIRA");
    const auto begin = [&](const QByteArray &cookie, qint64 size) {
        auto client = std::make_unique<RawClient>(service);
        client->send(postHead("/targetadd.php", size, cookie));
        return client;
    };
    const auto refusedAtOnce = [](RawClient &client) { return client.answer(2s).status == 503; };
    const auto demoFirst = begin(demo, 1'500'000);
    EXPECT_TRUE(refusedAtOnce(*begin(demo, 600'000))) << "Past the student's room";
    const auto amiraFirst = begin(amira, 1'500'000);
    EXPECT_TRUE(refusedAtOnce(*begin(amira, 600'000))) << "Past the room for all";
    const QByteArray form = "userid=1&targetnumber=Win";
    demoFirst->send(form + QByteArray(1'500'000 - form.size(), 'x'));
    EXPECT_EQ(demoFirst->answer().status, 200);
    // Its room comes back once it is answered, with no next request on the connection.
    EXPECT_FALSE(refusedAtOnce(*begin(demo, 1'500'000))) << "An answered body holds no room";
    demoFirst->send(post("/reminders.php", "userid=1", demo));
    EXPECT_EQ(demoFirst->answer().status, 200);
    const auto amiraSecond = begin(amira, 400'000);
    EXPECT_FALSE(refusedAtOnce(*amiraSecond)) << "The room is given back";
}

} // namespace

namespace {

TEST(HostileLoadService, PausesAccountsAndPasswordMailsFromOneAddressOrToOneMailbox)
{
    const LocalService service(
        {"--accounts-per-address", "3", "--mails-per-address", "4", "--mails-per-mailbox", "2"});
    const auto ask = [&](const QByteArray &path, const QByteArray &form, const QString &from = "127.0.0.1") {
        RawClient client(service, from);
        client.send(post(path, form));
        return client.answer(10s).status;
    };
    const auto account = [&](int number, const QString &from = "127.0.0.1") {
        const QByteArray name = "FLOOD" + QByteArray::number(number);
        return ask("/newaccount3.php",
                   "newcentreid=12345&newuserid=" + name + "&newpassword=1234&newemail=" + name +
                       "%40example.org",
                   from);
    };
    QList<int> statuses;
    for (int number = 1; number <= 5; ++number)
        statuses.append(account(number));
    EXPECT_EQ(statuses, QList<int>({200, 200, 200, 429, 429}))
        << "The one after the allowance is refused, and begins a pause";
    EXPECT_EQ(account(6, "127.0.0.2"), 200) << "Another address is not paused";

    const auto mail = [&](const QByteArray &to, const QString &from) {
        return ask("/resendemail.php", "newemail=" + to, from);
    };
    statuses.clear();
    for (int sent = 0; sent < 3; ++sent)
        statuses.append(mail("FLOOD1%40example.org", "127.0.0.3"));
    EXPECT_EQ(statuses, QList<int>({200, 200, 429})) << "One mailbox, from one address";
    EXPECT_EQ(mail("FLOOD1%40example.org", "127.0.0.4"), 429) << "One mailbox, from another address";
    statuses.clear();
    for (const QByteArray to : {"FLOOD2", "FLOOD3", "FLOOD4", "FLOOD6"})
        statuses.append(mail(to + "%40example.org", "127.0.0.5"));
    EXPECT_EQ(statuses, QList<int>({200, 200, 200, 200})) << "Mails to many, within the allowance";
    EXPECT_EQ(mail("FLOOD5%40example.org", "127.0.0.5"), 429) << "One address, to many mailboxes";
}

TEST(HostileLoadService, PausesSignInsFromAnAddressPastItsAllowanceOfWrongPasswords)
{
    const LocalService service({"--wrong-passwords-per-address", "3"});
    const auto signInForm = [](const QByteArray &name, const QByteArray &password) {
        return post("/loginspeedy.php",
                    "logincentreid=12345&loginuserid=" + name + "&loginpassword=" + password);
    };
    const auto signIn = [&](const QByteArray &name, const QByteArray &password, const QString &from) {
        RawClient client(service, from);
        client.send(signInForm(name, password));
        return client.answer(10s).status;
    };
    // Each to an account of its own, so that no account is paused, only the address.
    QList<int> statuses;
    for (const QByteArray name : {"GUESS1", "GUESS2", "GUESS3"})
        statuses.append(signIn(name, "1111", "127.0.0.6"));
    EXPECT_EQ(statuses, QList<int>({200, 200, 200})) << "Each is answered false";

    // The one past the allowance holds its answer back for the second that it pauses the address.
    RawClient fourth(service, "127.0.0.6");
    fourth.send(signInForm("GUESS4", "1111"));
    EXPECT_EQ(fourth.answer(300ms).status, 0);
    EXPECT_EQ(signIn("DEMO", "2468", "127.0.0.6"), 429) << "The right password is refused unchecked";
    EXPECT_EQ(signIn("DEMO", "2468", "127.0.0.7"), 200) << "Another address is not paused";
    EXPECT_EQ(fourth.answer(5s).status, 200);

    // Wrong passwords for accounts of the sample school, sent at once, are checked at once only as far as the
    // allowance goes, so that no more of them are tried than it allows.
    const QByteArrayList accounts{"AMIRA", "BEN", "CHLOE", "DEV", "ERIN"};
    std::vector<std::unique_ptr<RawClient>> atOnce;
    for (qsizetype client = 0; client < accounts.size(); ++client) {
        atOnce.push_back(std::make_unique<RawClient>(service, "127.0.0.8"));
        ASSERT_TRUE(atOnce.back()->encrypted());
    }
    for (qsizetype client = 0; client < accounts.size(); ++client)
        atOnce[client]->send(signInForm(accounts[client], "1111"));
    statuses.clear();
    for (const auto &client : atOnce)
        statuses.append(client->answer(10s).status);
    std::sort(statuses.begin(), statuses.end());
    EXPECT_EQ(statuses, QList<int>({200, 200, 200, 429, 429}));
}

TEST(HostileLoadService, PausesAnAccountPastItsAllowanceOfWrongPasswords)
{
    const LocalService service({"--wrong-passwords-per-account", "2"});
    ServiceClient guesser(service);
    EXPECT_EQ(guesser.signIn("12345", "DEMO", "1111"), "false");
    EXPECT_EQ(guesser.signIn("12345", "DEMO", "1112"), "false");

    // The one past the allowance holds its answer back for the second that it pauses the account.
    bool answered = false;
    guesser.postLater("/loginspeedy.php",
                      {{"logincentreid", "12345"}, {"loginuserid", "DEMO"}, {"loginpassword", "1113"}},
                      [&](const HttpResult &) { answered = true; });
    ServiceClient meanwhile(service);
    EXPECT_EQ(meanwhile.signIn("12345", "DEMO", LocalService::SamplePassword), "") << "Refused unchecked";
    EXPECT_EQ(meanwhile.signIn("12345", "AMIRA", LocalService::SamplePassword), "2,10") << "Not paused";
    EXPECT_FALSE(answered);
    waitUntil([&] { return answered; });
}

TEST(HostileLoadService, BodiesThatFallBehindTheirPaceGiveTheirRoomBackAtOnce)
{
    const LocalService service({"--body-grace", "500", "--accounts-per-address", "20"});
    std::vector<QByteArray> accounts;
    for (int number = 1; number <= 8; ++number) {
        const QByteArray name = "CRAWL" + QByteArray::number(number);
        RawClient client(service);
        client.send(post("/newaccount3.php", "newcentreid=12345&newuserid=" + name +
                                                 "&newpassword=1234&newemail=" + name + "%40example.org"));
        ASSERT_EQ(client.answer(10s).status, 200);
        accounts.push_back(signedInCookie(service, name, "1234"));
    }
    const QByteArray demo = signedInCookie(service);

    // Together they claim all but half a MiB of the room for bodies, and send a byte at a time.
    std::vector<std::unique_ptr<RawClient>> crawlers;
    for (int made = 0; made < 25; ++made) {
        crawlers.push_back(std::make_unique<RawClient>(service));
        crawlers.back()->send(
            postHead("/save_img.php?name=maps/A.jpeg", qint64(1.9 * (1 << 20)), accounts[made % 8]));
    }
    QTimer trickle;
    QObject::connect(&trickle, &QTimer::timeout, [&] {
        for (const auto &crawler : crawlers)
            crawler->send("x");
    });
    trickle.start(100ms);
    QElapsedTimer crawled;
    crawled.start();
    for (const auto &crawler : crawlers)
        EXPECT_TRUE(crawler->closedWithin(5s)) << "A byte every 100 ms is far behind the pace";
    EXPECT_TRUE(std::none_of(crawlers.begin(), crawlers.end(), [](const auto &crawler) {
        return crawler->statuses().contains(503);
    })) << "Each was let in";
    const qint64 dropped = crawled.elapsed();

    QElapsedTimer spent;
    spent.start();
    RawClient upload(service);
    upload.send(post("/targetadd.php", "userid=1&targetnumber=Win" + QByteArray(1 << 20, 'x'), demo));
    EXPECT_EQ(upload.answer(10s).status, 200) << "An upload started while the others crawl";
    EXPECT_LT(spent.elapsed(), 5000);

    // A body that comes in pieces, well above its pace, is not cut short.
    const QByteArray form = "userid=1&targetnumber=Win" + QByteArray(64 * 1024 - 25, 'x');
    RawClient pieces(service);
    pieces.send(postHead("/targetadd.php", form.size(), demo));
    for (qsizetype sent = 0; sent < form.size(); sent += 4096) {
        pieces.send(form.mid(sent, 4096));
        EXPECT_FALSE(pieces.closedWithin(100ms));
    }
    EXPECT_EQ(pieces.answer().status, 200);
    std::printf("25 bodies a byte at a time were dropped within %lld ms, and another student's upload "
                "answered %lld ms after it began\n",
                dropped, spent.elapsed());
}

} // namespace
