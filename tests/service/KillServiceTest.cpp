/*
 * Runs four writing clients against one service, restarts that service eight times while they
 * write, and then compares the database with the answers the clients got. Each writer has one
 * request in flight and sends the next from the completion of the last, so writing goes on by
 * itself while the test waits. An accepted insert becomes a query that must count one row, an
 * accepted overwrite narrows a list of candidate serials, and a failed request is merely counted,
 * since its outcome can't be known. The database is read once the writers have been stopped and
 * have gone idle.
 */
#include "SchoolFile.h"
#include "support/Waiting.h"

#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>
#include <QTest>

#include <numeric>

namespace {

constexpr int Slots = 448;

/// What a write that was answered with acceptance must have left in the database.
struct Kept
{
    QString what;
    // Counts the matching rows. The test expects exactly 1, so a lost row and a doubled one both
    // fail.
    QString sql;
    QVariantList values;
};

QByteArray pictureOf(int serial)
{
    // Hue and black pixel both follow the serial, so that one map's picture does not pass for
    // another's. Serial 6 gives hue 222 and pixel 6; serial 15 gives 555 % 360 = 195 and pixel 15.
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(QColor::fromHsv(serial * 37 % 360, 200, 200));
    picture.setPixel(serial % 64, 0, 0);
    QBuffer jpeg;
    picture.save(&jpeg, "jpeg");
    return jpeg.data();
}

/// The revision schedule's colour of a slot in save number `serial`.
int colourOf(int serial, int slot)
{
    // Yields 2 to 15, which leaves 1 free to mean "no cell stored" in the final check. Schedule
    // saves of one writer are 9 serials apart, so each slot changes from one save to the next:
    // slot 1 has 10 in save 7 and 5 in save 16.
    return 2 + (serial + slot) % 14;
}

/// Writes of a kind that replace what the one before stored.
struct Replacement
{
    /// The serials of those that may be the one stored: the last one accepted, and those sent after it.
    QList<int> candidates;
    // Stays false until one write of the kind has been accepted. Until then nothing was promised,
    // and the final check skips the kind.
    bool accepted = false;
};

/// One student's device, writing one thing after another for as long as it is told to.
class Writer
{
public:
    Writer(const LocalService &service, const QString &name)
        : client(service, name)
    {}

    void start() { writeNext(); }
    // Sends nothing more but cancels nothing: the answer to a request in flight is still recorded.
    // Wait for isIdle() after this before reading the results.
    void stop() { m_writing = false; }
    bool isIdle() const { return !m_waiting; }

    ServiceClient client;
    QList<Kept> kept;
    // Requests that ended in a failure instead of an answer. Their rows may or may not be stored.
    int unknown = 0;
    std::map<QString, Replacement> replaced;

private:
    using Check = std::function<std::optional<Kept>(const ReplyList &)>;

    void writeNext()
    {
        if (!m_writing)
            return;
        // Counts up from 1 and is never reused within a writer, even after a failure. The texts
        // built from it are therefore unique per student, which is what lets the test demand a
        // count of exactly 1.
        const int serial = ++m_serial;
        // The inner lambda holds its own copy of the Kept, because it runs after writeNext() has
        // returned.
        const auto keep = [](const Kept &k) {
            return
                [k](const ReplyList &reply) { return reply.isAccepted() ? std::optional(k) : std::nullopt; };
        };
        switch (serial % 9) {
        case 0: {
            const QString name = "W" + QString::number(serial);
            return write("/addsubject.php",
                         {{"addsubject", name}, {"addclass", "10X"}, {"yearselected", "10"}},
                         keep(ownRow("subject_list", "name", name)));
        }
        case 1: {
            const QString text = QString("Target %1").arg(serial);
            return write("/targetadd.php", {{"subject", "MATHS"}, {"targetnumber", text}},
                         keep(ownRow("targets", "text", text)));
        }
        case 2: {
            const QString task = QString("Task %1").arg(serial);
            return write("/homeworknew.php",
                         {{"subject", "ART"}, {"task", task}, {"dueday", "05"}, {"duemonth", "06"}},
                         keep(ownRow("homework", "task", task)));
        }
        case 3: {
            // Spells the serial in letters, 0 as A to 9 as J, so the event has no digits: serial
            // 12 becomes "DAY BC".
            QString event = "DAY ";
            for (const QChar digit : QString::number(serial))
                event += QChar('A' + digit.digitValue());
            return write("/datenew.php",
                         {{"dated", "05/06/27"}, {"dated2", "27/06/05"}, {"dateevent", event}},
                         keep(ownRow("important_dates", "event", event)));
        }
        case 4: {
            const QString question = QString("Question %1").arg(serial);
            return write(
                "/revisionadda.php",
                {{"subject", "MATHS"}, {"yeargroup", "10"}, {"revisionqu", question}, {"revisionans", "A"}},
                keep(ownRow("revision_cards", "question", question)));
        }
        case 5: {
            const QString text = QString("Triumph %1").arg(serial);
            return write("/triumphadd.php", {{"targetnumber", text}}, keep(ownRow("triumphs", "text", text)));
        }
        case 6:
            return write(
                "/savedpicturea.php", {{"subject", "MATHS"}, {"yeargroup", "10"}, {"titletext", "Map"}},
                [this, serial](const ReplyList &reply) -> std::optional<Kept> {
                    // Success here is a status that carries the new map's stem, not the usual
                    // acceptance, so the prefix decides.
                    const QString stem = reply.status();
                    if (!stem.startsWith("maps/"))
                        return std::nullopt;
                    // Only noted here; send() starts the upload once this answer has been dealt
                    // with.
                    m_pendingUpload = {stem, serial};
                    return Kept{"named map", "SELECT count(*) FROM mind_maps WHERE stem = ?", {stem}};
                });
        case 7: {
            Fields fields{{"weekclip", "1"}};
            // Every slot is sent with its own colour, so a schedule mixed from two saves matches
            // neither serial.
            for (int slot = 1; slot <= Slots; ++slot)
                fields["picvalue" + QString::number(slot)] = QString::number(colourOf(serial, slot));
            return replace("schedule", "/revisionschedulesaveb.php", fields, serial);
        }
        default:
            return replace("grades", "/saverecord4.php",
                           {{"subject", "PE"},
                            {"yeargroup", "10"},
                            {"aut1", QString::number(serial)},
                            {"aut2", ""},
                            {"spr1", ""},
                            {"spr2", ""},
                            {"sum1", ""},
                            {"sum2", ""},
                            {"target1", ""},
                            {"target2", ""}},
                           serial);
        }
    }

    /// A row of the student's, in a table that hangs on the student or on one of their subjects.
    Kept ownRow(const QString &table, const QString &column, const QString &value) const
    {
        // These two tables reach the student through their subject, hence the join. Table and
        // column names are put into the SQL text because placeholders can stand for values only;
        // the user id and the value are bound.
        const bool bySubject = table == "targets" || table == "revision_cards";
        return {table,
                QString("SELECT count(*) FROM %1%2 WHERE student_id = ? AND %3 = ?")
                    .arg(table, bySubject ? " JOIN subjects ON subjects.id = subject_id" : "", column),
                {client.userid, value}};
    }

    void write(const QByteArray &path, const Fields &fields, const Check &check)
    {
        send([this, path,
              fields](const HttpClient::Completion &done) { client.postLater(path, fields, done); },
             check);
    }

    void replace(const QString &kind, const QByteArray &path, const Fields &fields, int serial)
    {
        // The reference is used later, when the answer arrives. That works because std::map does
        // not move its elements when another kind is added; a container that relocates them would
        // leave it dangling.
        Replacement &replacement = replaced[kind];
        // Added before sending, so a save whose answer never arrives still counts as possibly
        // stored.
        replacement.candidates.append(serial);
        write(path, fields, [&replacement, serial](const ReplyList &reply) -> std::optional<Kept> {
            // Acceptance rules out all earlier serials. With 7 accepted and 16 unanswered the
            // candidates are 7 and 16; once 25 is accepted, 25 alone remains. Nothing goes into
            // `kept`, as a later save may rightly overwrite this one.
            if (reply.isAccepted())
                replacement = {{serial}, true};
            return std::nullopt;
        });
    }

    /// A named map's picture goes up at once, as the app sends it.
    void upload(const QString &stem, int serial)
    {
        // Encoded once, so the bytes sent are the very bytes looked for in the database.
        const QByteArray picture = pictureOf(serial);
        send(
            [this, stem, picture](const HttpClient::Completion &done) {
                // The stem contains a slash, which the encoding turns into %2F so that it stays
                // inside the query value.
                client.sendLater({HttpRequest::Method::Post,
                                  "/save_img.php?name=" + QUrl::toPercentEncoding(stem + ".jpeg"),
                                  "application/octet-stream", picture},
                                 done);
            },
            [stem, picture](const ReplyList &reply) -> std::optional<Kept> {
                if (!reply.isAccepted())
                    return std::nullopt;
                return Kept{"map picture",
                            "SELECT count(*) FROM mind_maps WHERE stem = ? AND picture = ?",
                            {stem, picture}};
            });
    }

    void send(const std::function<void(const HttpClient::Completion &)> &sending, const Check &check)
    {
        // Set before sending, so that the completion, whenever it runs, has the last word. The
        // completion captures `this`, so the writer must neither move nor be destroyed while
        // waiting.
        m_waiting = true;
        sending([this, check](const HttpResult &result) {
            m_waiting = false;
            if (result.failure)
                ++unknown;
            else if (const std::optional<Kept> k = check(ReplyList(result.body)))
                kept.append(*k);
            // The exchange empties the pending upload before it starts; otherwise the upload's own
            // completion would send it again. After stop() it is dropped and writeNext() sends
            // nothing.
            if (const auto pending = std::exchange(m_pendingUpload, std::nullopt); pending && m_writing)
                return upload(pending->first, pending->second);
            writeNext();
        });
    }

    bool m_writing = true;
    bool m_waiting = false;
    int m_serial = 0;
    std::optional<std::pair<QString, int>> m_pendingUpload;
};

TEST(KillServiceTest, NothingAcceptedIsLostWhenTheServiceIsKilledMidWrite)
{
    LocalService service;
    // Held by pointer because callbacks keep the writer's address, which must survive growth of
    // the vector.
    std::vector<std::unique_ptr<Writer>> writers;
    for (const char *name : {"DEMO", "AMIRA", "BEN", "CHLOE"})
        writers.push_back(std::make_unique<Writer>(service, name));
    for (auto &writer : writers)
        writer->start();

    const auto acceptedSoFar = [&] {
        return std::accumulate(writers.cbegin(), writers.cend(), qsizetype(0),
                               [](qsizetype sum, const auto &writer) { return sum + writer->kept.size(); });
    };
    // Each kill comes at a random moment after a few more writes have been accepted.
    for (int kill = 0; kill < 8; ++kill) {
        // Five more than now, counted over all writers together, so each restart follows fresh
        // accepted writes.
        const qsizetype target = acceptedSoFar() + 5;
        waitUntil([&] { return acceptedSoFar() >= target; });
        // Waits 0 to 149 ms with the event loop running, so the writers go on sending and the
        // restart can fall at any stage of a request.
        QTest::qWait(QRandomGenerator::global()->bounded(150));
        service.restart();
    }
    for (auto &writer : writers)
        writer->stop();
    // Late answers must be recorded first, or the lists would lag behind the database.
    waitUntil(
        [&] { return std::all_of(writers.cbegin(), writers.cend(), [](auto &w) { return w->isIdle(); }); });

    int accepted = 0;
    int unknown = 0;
    SchoolFile file(service);
    // SQLite answers "ok" when it finds no damage in the file's structure.
    EXPECT_EQ(file.value("PRAGMA integrity_check").toString(), "ok");
    for (const auto &writer : writers) {
        SCOPED_TRACE(writer->client.userid.toStdString());
        unknown += writer->unknown;
        for (const Kept &k : writer->kept) {
            ++accepted;
            EXPECT_EQ(file.value(k.sql, k.values).toInt(), 1) << k.what << " " << k.values.last().toString();
        }
        const QVariantList colours = [&] {
            // Slots count from 1 and the list from 0. A slot without a row keeps 1, a colour no
            // save sends, so a missing cell fails the comparison.
            QVariantList all(Slots, 1);
            for (QSqlQuery cells =
                     file.run("SELECT slot, colour FROM schedule_cells WHERE student_id = ? AND week = 1",
                              {writer->client.userid});
                 cells.next();)
                all[cells.value(0).toInt() - 1] = cells.value(1).toInt();
            return all;
        }();
        const QString grade =
            file.value("SELECT grade FROM grades JOIN subjects ON subjects.id = subject_id "
                       "WHERE student_id = ? AND name = 'PE' AND yeargroup = 10 AND box = 1",
                       {writer->client.userid})
                .toString();
        // The keys must be the kinds passed to replace(); at() below throws for a kind that has no
        // entry here.
        const std::map<QString, std::function<bool(int)>> holds{
            {"schedule",
             [&](int serial) {
                 for (int slot = 1; slot <= Slots; ++slot) {
                     if (colours[slot - 1].toInt() != colourOf(serial, slot))
                         return false;
                 }
                 return true;
             }},
            {"grades", [&](int serial) { return grade == QString::number(serial); }},
        };
        for (const auto &[kind, replacement] : writer->replaced) {
            if (replacement.accepted) {
                // The stored state must match one candidate as a whole. Which one is open, because
                // a save without an answer may have been stored or not.
                EXPECT_TRUE(std::any_of(replacement.candidates.cbegin(), replacement.candidates.cend(),
                                        holds.at(kind)))
                    << kind << " holds none of those that may have been saved";
            }
        }
    }
    // Eight rounds of at least five newly accepted writes make 40.
    EXPECT_GE(accepted, 40);
    // Without a single failed request, no restart would have interrupted a write and the checks
    // above would show little.
    EXPECT_GT(unknown, 0) << "No kill caught a write on its way";

    // The service must still answer an ordinary request after the last restart.
    ServiceClient after(service, "DEMO");
    EXPECT_TRUE(
        after.post("/subjectnamespeedy.php", withPositions({{"yeargroup", "10"}}, "subjectnumber", 0, 5))
            .hasList());
}

} // namespace
