/*
 * Shows the dates a page at a time, and lets the student add or delete them. loadPage() asks for
 * the current page, and its reply sets the total and fills the rows before the base class slides
 * the list in. The add button opens the form, whose submission either cancels or posts the entry.
 */
#include "DatesScreen.h"

namespace {

// A page reply holds these for each row, and then the total.
enum Column { Date, Event, Columns };
// With 2 columns and 8 rows, the rows take indexes 0 to 15 and the total stands at 16.
constexpr int Total = Columns * ImportantDateList::Rows;

} // namespace

DatesScreen::DatesScreen(AppStage &stage)
    : OrganiserListScreen(stage, Frame::ImportantDates, "Organiser/DatesView.qml", ImportantDateList::Rows)
{
    dateback.arm([this] { backbuttonpress(); });
    datecard.addtolist.arm([this] { dateaddtolistbuttonpress(); });
    // The number is captured by value, because the loop variable is gone by the time a button is
    // pressed.
    for (int number = 1; number <= ImportantDateList::Rows; ++number)
        datecard.importantdate[number].deletedate.arm([this, number] { datedelbuttonpress(number); });
}

void DatesScreen::loadPage()
{
    requestPage("/dategetc.php", {{"userid", user().iduser}}, "datenumber",
                [this](const ReplyList &reply) { onLoginCompletedate(reply); });
}

void DatesScreen::onLoginCompletedate(const ReplyList &reply)
{
    // The total goes in first, since showsRow() is asked about each row below. A reply with no
    // readable total counts as no dates.
    screennumber.setTotal(reply.number(Total).value_or(0));
    for (int number = 1; number <= ImportantDateList::Rows; ++number) {
        ImportantDateRow &row = datecard.importantdate[number];
        // Row 3 starts at 2 * 2 = 4, so its date is at 4 and its event at 5.
        const int first = Columns * (number - 1);
        row.datedate.setText(reply[first + Date]);
        row.importantsubject.setText(reply[first + Event]);
        row.setVisible(screennumber.showsRow(number));
    }
}

void DatesScreen::returnToOpener()
{
    slideOut(datecard, Side::Right).then([this] {
        goTo(state().importancedatesgoback == DatesOpener::SubjectMenu ? Frame::SubjectHome
                                                                       : Frame::TutorHome);
    });
}

void DatesScreen::datedelbuttonpress(int number)
{
    // The service is told a position in the whole list, not a row on the page. It is fixed before
    // the question opens, so the answer applies to the row that was pressed.
    const Form entry{{"userid", user().iduser}, {"datenumber", screennumber.position(number)}};
    confirmDeletion(datedeletemessage, datecard.importantdate[number].importantsubject.text(),
                    [this, entry] { deleteEntry("/datedelete.php", entry, ErrorPanel::AddDate); });
}

void DatesScreen::dateaddtolistbuttonpress()
{
    dateview.importantsubject.clear();
    dateview.day.setText("01");
    dateview.month.setText("01");
    dateview.year.setText("15");
    openForm(dateview, [this] { datedonebuttonpress(); });
}

void DatesScreen::datedonebuttonpress()
{
    if (dateview.importantsubject.isEmpty())
        return cancelForm();

    // The date goes out in two orders: day 03, month 11 and year 15 give "03/11/15" and
    // "15/11/03".
    const QString &day = dateview.day.text();
    const QString &month = dateview.month.text();
    const QString &year = dateview.year.text();
    postEntry("/datenew.php",
              {{"userid", user().iduser},
               {"dateevent", dateview.importantsubject.text()},
               {"dated", day + '/' + month + '/' + year},
               {"dated2", year + '/' + month + '/' + day}},
              ErrorPanel::AddDate);
}
