/*
 * Lists the forums of a class, shows the posts of one forum and adds posts to it, all from the
 * database. Reading and posting both go through forumOf(), which ties the forum to the student's
 * classes; the list of forums goes by class instead.
 */
#include "Classes.h"
#include "Endpoints.h"

namespace school {

namespace {

constexpr int PostsOnAPage = 32;

// Positions in the rows, which follow the order of the columns in each list's SELECT.
enum ForumColumn { ForumTitle, ForumCreator, ForumId };
enum PostColumn { PostName, PostText };

struct Forum
{
    int id;
    QString question;
};

/// The forum in the field "choice", which must be of one of the student's classes.
Forum forumOf(Call &call)
{
    const int id = call.number("choice");
    const Row forum = required(call.database.row(
        "SELECT question FROM forums JOIN class_lists USING (class_id) WHERE student_id = ? AND id = ?",
        {call.student().id, id}));
    return {id, forum.first()};
}

Answer listForums(Call &call)
{
    const QList<Row> forums = call.database.rows(
        "SELECT title, creator, id FROM forums WHERE class_id = ? ORDER BY id", {classIdOf(call)});
    const QList<Row> shown = page(call, "datenumber", 8, forums, {"", "", ""});
    return Answer::list(columns(shown, ForumTitle, 2)
                        << QString::number(forums.size()) << columns(shown, ForumId));
}

/// Newest first, so that a student sees at once what they have posted.
Answer listPosts(Call &call)
{
    const Forum forum = forumOf(call);
    // The field "studentnumber" counts posts from 1, not pages: 1 skips none, and 33 skips the 32
    // of the first page.
    QList<Row> shown =
        call.database.rows("SELECT name, text FROM forum_posts JOIN students ON students.id = student_id "
                           "WHERE forum_id = ? ORDER BY forum_posts.id DESC LIMIT ? OFFSET ?",
                           {forum.id, PostsOnAPage, call.number("studentnumber", 1) - 1});
    // With 5 posts, 27 blank rows follow, so that the total and the question keep their places in
    // the answer.
    shown.resize(PostsOnAPage, {"", ""});
    const int total = call.database.number("SELECT count(*) FROM forum_posts WHERE forum_id = ?", {forum.id});
    return Answer::list(columns(shown, PostName, 1)
                        << columns(shown, PostText) << QString::number(total) << forum.question);
}

Answer addPost(Call &call)
{
    // As arguments, forumOf() and nonEmpty() run before the insert does, so the class is checked
    // before anything is written.
    call.database.run("INSERT INTO forum_posts (forum_id, student_id, text) VALUES (?, ?, ?)",
                      {forumOf(call).id, call.student().id, call.nonEmpty("answer")});
    call.requireRoom("forum_posts", "student_id", call.student().id);
    return Answer::accepted();
}

} // namespace

void addForumsEndpoints(Endpoints &endpoints)
{
    endpoints.posts.insert({
        {"/forumget2.php", listForums},
        {"/forumstudentname.php", listPosts},
        {"/forumnew2.php", addPost},
    });
}

} // namespace school
