/*
 * Manages mind maps from naming to picture upload, viewing, deletion and reporting. nameMap must
 * come first: it makes the row and the random stem under which storePicture later files the
 * picture and fetchPicture finds it. Lists are addressed by place, pictures by stem. What a
 * student may see of others' maps is settled by visibleMap for pictures and reports, and by
 * collectionOf for lists.
 */
#include "Endpoints.h"
#include "Jpeg.h"
#include "RevisionCollection.h"
#include "Secrets.h"

#include <QUrlQuery>

namespace school {

namespace {

// Must follow the column list in mapsOf, since rows are read by these indexes.
enum MapColumn { MapId, MapTitle, MapStem };

constexpr int NotFound = 404;
constexpr int TooLarge = 413;
constexpr int NotAPicture = 415;
constexpr int LongestSide = 2048;

QList<Row> mapsOf(Call &call, Collection collection)
{
    return collectionOf(call, collection, "mind_maps", "entry.id, title, stem");
}

Endpoint countMaps(Collection collection)
{
    return [=](Call &call) { return Answer::status(int(mapsOf(call, collection).size())); };
}

Endpoint mapColumn(Collection collection, MapColumn column)
{
    return [=](Call &call) {
        // Numbers count from 1. One outside the list gives an empty row and so an empty text,
        // because value falls back to a default where indexing would not.
        return Answer::status(mapsOf(call, collection).value(call.number("mindmapnumber") - 1).value(column));
    };
}

/// The id of a map that is the student's own, or shared with a year group and subject of the student's by an
/// author who is not blocked.
int visibleMap(Call &call, const QString &stem)
{
    // AND binds tighter than OR, so the blocking and year group tests apply to others' maps alone,
    // while ready applies to the student's own too. Callers take 0 to mean that there is no such
    // map.
    return call.database.number(
        "SELECT map.id FROM mind_maps AS map JOIN subjects ON subjects.id = map.subject_id "
        "JOIN students AS author ON author.id = subjects.student_id "
        "WHERE stem = ? AND ready AND (subjects.student_id = ? OR NOT author.blocked AND EXISTS ("
        "SELECT * FROM subject_list AS mine "
        "WHERE mine.student_id = ? AND mine.name = subjects.name AND mine.yeargroup = map.yeargroup))",
        {stem, call.student().id, call.student().id});
}

QString stemOf(const QString &filename)
{
    const QLatin1String ending(".jpeg");
    if (!filename.endsWith(ending))
        throw Refusal{NotFound};
    // "maps/ab.jpeg" gives "maps/ab", the form in which stems are stored.
    return filename.chopped(ending.size());
}

Answer nameMap(Call &call)
{
    // The stem goes back to the app as the answer; the upload names it again with .jpeg added.
    const QString stem = "maps/" + randomToken(20);
    call.database.run(
        "INSERT INTO mind_maps (subject_id, yeargroup, class, title, stem) VALUES (?, ?, ?, ?, ?)",
        {call.subjectId(), call.number("yeargroup"), classOf(call),
         call.matching("titletext", "[0-9A-Za-z ]+"), stem});
    call.requireRoom("mind_maps", "subject_id", call.subjectId());
    return Answer::status(stem);
}

/// The app does not read this answer, so every refusal is an HTTP error.
Answer storePicture(Call &call)
{
    const Student student = call.student();
    if (call.body().size() > LargestBody)
        throw Refusal{TooLarge};
    // A missing size becomes the invalid QSize, which counts as empty, so bytes that are no JPEG
    // and pictures without area are refused alike. These header checks are cheap and come before
    // the database and the decoding.
    const QSize size = jpegSize(call.body()).value_or(QSize());
    if (size.isEmpty() || std::max(size.width(), size.height()) > LongestSide)
        throw Refusal{NotAPicture};

    const QString stem = stemOf(QUrlQuery(call.url()).queryItemValue("name", QUrl::FullyDecoded));
    const QString ownMap = "stem = ? AND subject_id IN (SELECT id FROM subjects WHERE student_id = ?)";
    if (!call.database.row("SELECT 1 FROM mind_maps WHERE " + ownMap, {stem, student.id}))
        throw Refusal{NotFound};

    // Only a picture that decodes whole is kept, so that nothing else can be served as one. Decoding takes
    // the time of many requests, so it is done on another thread.
    const auto decodes = std::make_shared<bool>(false);
    // The first function only fills the shared flag; the second reads it afterwards and does the
    // database work. Both capture by value, so they do not lean on this function's locals.
    Answer answer =
        Answer::after([decodes, bytes = call.body(), size] { *decodes = decodesAs(bytes, size); },
                      [decodes, ownMap, stem, student](Call &call) {
                          if (!*decodes)
                              throw Refusal{NotAPicture};
                          // The owner is tested again, as the map may have been deleted during the
                          // decoding; then no row changes and the count is not 1.
                          require(call.database.run("UPDATE mind_maps SET picture = ? WHERE " + ownMap,
                                                    {call.body(), stem, student.id}) == 1);
                          return Answer::accepted();
                      });
    answer.large = true;
    return answer;
}

Answer fetchPicture(Call &call)
{
    const QString stem = stemOf(call.url().path().mid(1));
    const auto stored =
        call.database.row("SELECT hex(picture) FROM mind_maps WHERE id = ?", {visibleMap(call, stem)});
    if (!stored)
        throw Refusal{NotFound};
    // hex gives an empty text for a NULL picture as well as for an empty one.
    if (!stored->first().isEmpty())
        return {QByteArray::fromHex(stored->first().toLatin1()), "image/jpeg"};

    // A map that has been named but not yet uploaded has no picture, unless the sample school drew it.
    QFile sample(":/sample/" + stem + ".jpeg");
    if (!sample.open(QIODevice::ReadOnly))
        throw Refusal{NotFound};
    return {sample.readAll(), "image/jpeg"};
}

Answer deleteMap(Call &call)
{
    const Row map = entry(call, "mindmapnumber", mapsOf(call, Collection::Own));
    call.database.run("DELETE FROM mind_maps WHERE id = ?", {map[MapId]});
    return Answer::accepted();
}

Answer reportMap(Call &call)
{
    const int student = call.student().id;
    const int map = visibleMap(call, call.text("revisionqu"));
    require(map != 0);
    // OR IGNORE lets a report that clashes with a stored one pass without an error.
    call.database.run("INSERT OR IGNORE INTO mind_map_reports VALUES (?, ?)", {student, map});
    return Answer::accepted();
}

} // namespace

void addMindMapsEndpoints(Endpoints &endpoints)
{
    const Naming byCookie{Naming::Cookie};
    endpoints.get = {fetchPicture, byCookie};
    endpoints.posts.insert({
        {"/mindmaptotal.php", countMaps(Collection::Own)},
        {"/mindmaptotal2a.php", countMaps(Collection::Class)},
        {"/mindmaptotal2b.php", countMaps(Collection::Global)},
        {"/mindmapname.php", mapColumn(Collection::Own, MapTitle)},
        {"/mindmapname2a.php", mapColumn(Collection::Class, MapTitle)},
        {"/mindmapname2b.php", mapColumn(Collection::Global, MapTitle)},
        {"/mindmapfilename.php", mapColumn(Collection::Own, MapStem)},
        {"/mindmapfilename2a.php", mapColumn(Collection::Class, MapStem)},
        {"/mindmapfilename2b.php", mapColumn(Collection::Global, MapStem)},
        {"/savedpicturea.php", nameMap},
        {"/save_img.php", {storePicture, byCookie}},
        {"/mindmapdelete.php", deleteMap},
        {"/mindmapreport.php", reportMap},
    });
}

} // namespace school
