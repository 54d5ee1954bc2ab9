/*
 * Shares websites among the students of one centre, year group and subject name, and lets a
 * student add, delete or report one. Listing, deleting and reporting all work on websitesOf(),
 * which takes the centre and year group from the student and only the subject from the request.
 * Deleting picks by position, reporting by content.
 */
#include "Endpoints.h"

#include <algorithm>

namespace school {

namespace {

// Follows the SELECT in websitesOf(). Title, address and owner must stay together and last, as
// reportWebsite() compares everything from the title on.
enum WebsiteColumn { WebsiteId, WebsiteTitle, WebsiteAddress, WebsiteOwner };

/// What the school's year group has shared for the subject. The student's own come first, so that nothing a
/// classmate adds or deletes can move the position that a delete names.
QList<Row> websitesOf(Call &call)
{
    const Student student = call.student();
    return call.database.rows("SELECT websites.id, title, address, student_id FROM websites "
                              "JOIN subjects ON subjects.id = subject_id "
                              "JOIN students ON students.id = student_id "
                              "WHERE centre = ? AND websites.yeargroup = ? AND subjects.name = ? "
                              "ORDER BY student_id = ? DESC, websites.id DESC",
                              {student.centre, student.yeargroup, call.text("subject"), student.id});
}

/// A delete names no year group, so the list can only ever be that of the student's own.
int ownYeargroup(const Call &call)
{
    // A request for year group 10 from a student in 9 is refused rather than answered with the
    // list for 9.
    const int yeargroup = call.student().yeargroup;
    require(call.number("yeargroup") == yeargroup);
    return yeargroup;
}

Answer listWebsites(Call &call)
{
    ownYeargroup(call);
    const QList<Row> websites = websitesOf(call);
    const QList<Row> shown = page(call, "websitenumber", 8, websites, {"", "", "", ""});
    return Answer::list(columns(shown, WebsiteTitle, 2)
                        << columns(shown, WebsiteOwner) << QString::number(websites.size()));
}

Answer addWebsite(Call &call)
{
    // Neither text may hold a comma. The title needs at least one character, while the address may
    // be empty.
    call.database.run("INSERT INTO websites (subject_id, yeargroup, title, address) VALUES (?, ?, ?, ?)",
                      {call.subjectId(), ownYeargroup(call), call.matching("websitetitle", "[^,]+"),
                       call.matching("websiteaddress", "[^,]*")});
    // Room is checked per subject of this student, not over the shared list, and after the insert
    // so that the new row is there.
    call.requireRoom("websites", "subject_id", call.subjectId());
    return Answer::accepted();
}

Answer deleteWebsite(Call &call)
{
    const Row website = entry(call, "delnumber", websitesOf(call));
    // The list also holds classmates' websites, so a position past the student's own entries must
    // be refused here.
    require(website[WebsiteOwner].toInt() == call.student().id);
    call.database.run("DELETE FROM websites WHERE id = ?", {website[WebsiteId]});
    return Answer::accepted();
}

Answer reportWebsite(Call &call)
{
    // The order must be that of the row from its title on, as the two lists are compared whole:
    // title, address, then owner.
    const Row named{call.text("webtitle"), call.text("webaddress"), call.text("ownerid")};
    const QList<Row> websites = websitesOf(call);
    // If one owner shared the same title and address twice, the first in the list, the newer one,
    // is taken.
    const auto website = std::find_if(websites.begin(), websites.end(),
                                      [&](const Row &row) { return row.mid(WebsiteTitle) == named; });
    require(website != websites.end());
    // A report that clashes with one already stored is dropped quietly, and the request is still
    // accepted.
    call.database.run("INSERT OR IGNORE INTO website_reports (website_id, student_id) VALUES (?, ?)",
                      {website->at(WebsiteId), call.student().id});
    return Answer::accepted();
}

} // namespace

void addWebsitesEndpoints(Endpoints &endpoints)
{
    endpoints.posts.insert({
        {"/websitesgetb.php", listWebsites},
        {"/websitenew.php", addWebsite},
        {"/websitedelete.php", deleteWebsite},
        {"/websitereport.php", reportWebsite},
    });
}

} // namespace school
