/*
 * Shows a forum's posts page by page and takes new ones. Turning a page, refreshing and posting
 * each slide the list out and end in forumclassloadlist(), whose reply fills the rows and slides
 * the list in again. That request reads the page from screennumber, so the page must be turned
 * before it is made.
 */
#include "ForumPostsScreen.h"

#include "app/FieldTextCodec.h"

namespace {

// A page reply holds a name for each row, then these.
constexpr int FirstText = 32;
// The texts take 32 to 63, so row 5 has its name at 4 and its text at 36.
constexpr int Total = 64;
constexpr int Question = 65;

} // namespace

ForumPostsScreen::ForumPostsScreen(AppStage &stage, const QString &forumnumber)
    : Screen(stage, Frame::ForumPosts, "Classroom/ForumPostsView.qml")
    , forumnumber(forumnumber)
{
    studentback.arm([this] { forumstudentbackbuttonpress(); });
    resultsregister.refreshed.arm([this] { refreshedbuttonpress(); });
    resultsregister.addtolist.arm([this] { forumaddbuttonpress(); });
    for (ForumPostRow &row : resultsregister.student)
        row.highlightstudent.arm([this, &row] { gotohighlightedsubjectprofileforum(row); });
}

void ForumPostsScreen::setUp()
{
    fadeIn(hideheader);
    // A new visit starts from the right, even if the last one ended before a reply had taken the
    // flag.
    resultsregisterbackpressed = false;
    screennumber.turnToFirst();
    pagenumber.setText(screennumber.caption());
    forumclassloadlist();
}

void ForumPostsScreen::park()
{
    for (Panel *panel : std::initializer_list<Panel *>{&resultsregister, &forumviewer, &forumadd})
        panel->park();
}

Form ForumPostsScreen::aboutForum(const Form &more) const
{
    return Form{{"userid", user().iduser}, {"choice", forumnumber}}.add(more);
}

void ForumPostsScreen::forumclassloadlist()
{
    // Hidden while a page loads; the reply offers it again if another page follows.
    studentforward.hide();
    for (ForumPostRow &row : resultsregister.student)
        row.hide();
    post("/forumstudentname.php", aboutForum({{"studentnumber", screennumber.position(1)}}),
         Fallback::spinner())
        .onList([this](const ReplyList &reply) { onLoginCompletestudentnameforum1(reply); });
}

void ForumPostsScreen::onLoginCompletestudentnameforum1(const ReplyList &reply)
{
    // The total goes in first, because the visibility of the rows, the empty notice and the arrow
    // are worked out from it. One that can't be read counts as 0.
    screennumber.setTotal(reply.number(Total).value_or(0));
    resultsregister.question.setText(reply.decoded(Question));
    for (int index = 0; index < ForumPostList::Rows; ++index) {
        ForumPostRow &row = resultsregister.student[index + 1];
        row.studentname.setText(reply[index]);
        row.studentresponse.setText(reply.decoded(FirstText + index));
        row.setVisible(screennumber.showsRow(index + 1));
    }
    resultsregister.emptyNotice.setVisible(screennumber.isEmpty());

    offerNextPage(studentforward, screennumber.hasNextPage(), [this] { forumstudentforwardbuttonpress(); });
    overlay().hide();
    slideIn(resultsregister, takeEntrySide(resultsregisterbackpressed));
}

void ForumPostsScreen::leavePage(Side to, Handler next)
{
    overlay().show();
    fadeOut(studentforward);
    // Callers that turn the page do so before this, so the caption already names the new page as
    // the old one slides away.
    pagenumber.setText(screennumber.caption());
    slideOut(resultsregister, to).then(std::move(next));
}

void ForumPostsScreen::forumstudentforwardbuttonpress()
{
    screennumber.turnForward();
    leavePage(Side::Left, [this] { forumclassloadlist(); });
}

void ForumPostsScreen::forumstudentbackbuttonpress()
{
    // From page 3 this goes to page 2; from page 1 it leaves for the forum list.
    if (screennumber.isFirstPage()) {
        fadeOut(hideheader).from(1);
        return leavePage(Side::Right, [this] { goTo(Frame::ForumList); });
    }
    resultsregisterbackpressed = true;
    screennumber.turnBack();
    leavePage(Side::Right, [this] { forumclassloadlist(); });
}

void ForumPostsScreen::refreshedbuttonpress()
{
    overlay().showFromClear();
    // The page and the page-back flag stay as they are, so the same page comes in again from the
    // right.
    slideOut(resultsregister, Side::Left).then([this] { forumclassloadlist(); });
}

void ForumPostsScreen::gotohighlightedsubjectprofileforum(const ForumPostRow &row)
{
    forumviewer.importantquestion.setText(resultsregister.question.text());
    // The row's label holds the decoded text, so it is copied as it stands and not decoded again.
    forumviewer.importantanswer.setText(row.studentresponse.text());
    forumviewer.ownercomment.setText(row.studentname.text());
    openViewer(forumviewer, forumviewer.submitdate);
}

void ForumPostsScreen::forumaddbuttonpress()
{
    forumadd.importantquestion.setText(resultsregister.question.text());
    // Cleared on opening and not on sending, because offerPostAgain() needs the typed text to be
    // still there.
    forumadd.importantanswer.clear();
    openPopup(forumadd);
    forumadd.submitdate.arm([this] { forumaddsubmitbuttonpress(); });
}

void ForumPostsScreen::forumaddsubmitbuttonpress()
{
    // Keeps a second tap from sending the post twice while the form slides away.
    forumadd.submitdate.disarm();
    overlay().spin();
    slideOut(forumadd, Side::Left);
    slideOut(resultsregister, Side::Left);
    if (forumadd.importantanswer.isEmpty())
        return forumclassloadlist();

    // A post that did not get in is given back as it was typed, to be sent again.
    postWork(
        "/forumnew2.php", aboutForum({{"answer", FieldTextCodec::encode(forumadd.importantanswer.text())}}),
        ErrorPanel::General, [this] { forumclassloadlist(); }, [this] { offerPostAgain(); });
}

void ForumPostsScreen::offerPostAgain()
{
    overlay().stopSpinning();
    // Both panels left to the left, so they return from there. Nothing is loaded: the rows still
    // hold their page.
    slideIn(resultsregister, Side::Left);
    slideIn(forumadd, Side::Left);
    forumadd.submitdate.arm([this] { forumaddsubmitbuttonpress(); });
}
