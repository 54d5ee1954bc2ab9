/*
 * Loads the subject list a page at a time and fills its rows. A page turn changes the page number,
 * slides the rows out and then asks for the new page; the reply sets the texts and the total,
 * decides what is visible and slides the rows back in. The tutor group counts as the first entry
 * of the list, ahead of the subjects.
 */
#include "SubjectList.h"

namespace {

// A page reply holds a name for each row, then these.
constexpr int FirstClass = 5;
constexpr int SubjectTotal = 10;

// Keeps the sum below from overflowing: a reply of 2147483647 is cut to 1000000, and the total
// becomes 1000001.
constexpr int MostSubjects = 1'000'000;

} // namespace

SubjectList::SubjectList(Presenter *parent, const QString &name)
    : Presenter(parent, name)
{
    tutor1.subjectname.setText(TutorGroup);
    tutor1.subject.setObjectName("tutor");
    tutor1.editsubject.setObjectName("edittutor");
    tutor1.deletesubject.hide();
    placeOutOfSight();
}

void SubjectList::setUp()
{
    transback = false;
    screennumber.turnToFirst();
    pagenumber.setText(screennumber.caption());
    subjectlistloadall();
    fadeEntriesIn();
}

void SubjectList::subjectlistloadall()
{
    // Comes before the guard is made, so that the guard belongs to this load and earlier replies
    // fall out of date.
    m_loads.advance();
    post("/subjectnamespeedy.php",
         Form{{"userid", user().iduser}, {"yeargroup", user().yeargroup}}.addNumbered(
             "subjectnumber", screennumber.positions()),
         Fallback::spinner())
        .onList(m_loads.guard([this](const ReplyList &reply) { onLoginCompletesubtotal(reply); }));
}

void SubjectList::onLoginCompletesubtotal(const ReplyList &reply)
{
    for (int index = 0; index < Rows; ++index) {
        subject[index + 1].subjectname.setText(reply[index]);
        subject[index + 1].classname = reply[FirstClass + index];
    }
    tutor1.classname = reply[FirstClass];
    const int subjecttotal = std::clamp(reply.number(SubjectTotal).value_or(0), 0, MostSubjects);
    // One more for the tutor group: 7 subjects make 8 entries, which is two pages of five. The
    // total must be set before buttonremoval and fadeArrowsIn, which ask about rows and pages.
    screennumber.setTotal(subjecttotal + 1);

    buttonremoval();
    fadeArrowsIn();
    const Side from = takeEntrySide(transback);
    slideRowsIn(from == Side::Left ? Even : Brisk, from);
    overlay().hide();
}

void SubjectList::buttonremoval()
{
    const bool listed = user().hasYearGroup();
    tutor1.setVisible(listed && isOnFirstPage());
    // Position 0 is the tutor group's, so on page 1 the first subject row hides and tutor1 stands
    // in its place.
    for (int number = 1; number <= Rows; ++number)
        subject[number].setVisible(listed && screennumber.showsRow(number) &&
                                   screennumber.position(number) > 0);
    signOutLook.setMarked(isOnFirstPage());
    addtolist.setVisible(listed);
    yearGroupNotice.setVisible(!listed);
}

void SubjectList::forwardbuttonpress()
{
    screennumber.turnForward();
    reloadAfterSlide(Side::Left);
}

void SubjectList::turnBack()
{
    screennumber.turnBack();
    reloadAfterSlide(Side::Right);
}

void SubjectList::turnToFirst()
{
    screennumber.turnToFirst();
    reloadAfterSlide(Side::Left);
}

void SubjectList::reloadAfterSlide(Side to)
{
    overlay().show();
    pagenumber.setText(screennumber.caption());
    fadeArrowsOut();
    // The load waits for the slide, so that the rows are not refilled while still in view.
    slideRowsOut(to).then([this] { subjectlistloadall(); });
}
