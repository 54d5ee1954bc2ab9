/*
 * Adds, finds, ticks and deletes homework, dates and websites, and checks that they and a grade
 * are there after a restart. The tour and the test share the add helpers and findRow, which turns
 * pages until it meets the added entry. Since the row name it returns belongs to the page then on
 * show, a row has to be used before the page is turned.
 */
#include "Tours.h"

namespace {

/// Pages forward to the row, named `stem` and a number, whose label has this text. Empty if there is none.
QString findRow(StudentApp &app, const QString &stem, const QString &label, const QString &text)
{
    constexpr int MostPages = 4;
    for (int page = 1; page <= MostPages; ++page) {
        // Rows are numbered from 1 without gaps, so the first one not on show ends the page.
        for (int number = 1; app->shows(stem + QString::number(number)); ++number) {
            QString row = stem + QString::number(number);
            if (app->text(row + '.' + label) == text)
                return row;
        }
        // The search runs forward from the page on show and does not turn back, so an entry on an
        // earlier page is not found.
        if (!app->shows("forwardbutton"))
            break;
        app->tap("forwardbutton");
    }
    return {};
}

QString addedHomework(StudentApp &app)
{
    // addHomework types "music", and the list shows it in capitals. Dates are treated the same
    // way, but a website's subject stays as typed.
    return findRow(app, "homework", "homeworksubject", "MUSIC");
}

QString addedDate(StudentApp &app)
{
    return findRow(app, "importantdate", "importantsubject", "BAND PRACTICE");
}

QString addedWebsite(StudentApp &app)
{
    return findRow(app, "importantwebsite", "importantsubject", "Sums, sums & more sums");
}

void addHomework(StudentApp &app)
{
    app->tap("addtolist");
    app->type("homeworkview.homeworksubject", "music");
    app->type("homeworkview.homeworktask", "Practise the scales");
    // The restart test expects day 31, which is one step back from day 1.
    app->tap("daydown");
    app->savePicture("homework-add");
    app->tap("submithomework");
}

void addDate(StudentApp &app)
{
    app->tap("addtolist");
    app->type("dateview.importantsubject", "Band practice");
    // The restart test reads this date back as 01/01/16, so it depends on this tap.
    app->tap("yearup");
    app->savePicture("dates-add");
    app->tap("submitdate");
}

void addWebsite(StudentApp &app)
{
    app->tap("addtolist");
    app->type("websitesubject", "Sums, sums & more sums");
    app->type("websiteaddress", "sums.example/1,2");
    app->savePicture("websites-add");
    app->tap("submitwebsite");
}

void deleteRow(StudentApp &app, const QString &button, const QString &picture)
{
    app->tap(button);
    app->savePicture(picture);
    app->tap("yesbutton");
}

void tourHomework(StudentApp &app)
{
    app->savePicture("homework");
    app->tap("homework2.targetenlarge");
    app->savePicture("homework-view");
    app->tap("submithomework");
    addHomework(app);
    // Looked up after adding, because the entry's page and number depend on what the list already
    // holds.
    const QString row = addedHomework(app);
    app->tap(row + ".targettick");
    EXPECT_EQ(app->look(row + ".targetbackground"), 2);
    deleteRow(app, row + ".deletesubject", "homework-delete");
    app->tap("homeworkback");
}

/// Out to the next page and back again.
void pageThrough(StudentApp &app, const QString &back)
{
    app->tap("forwardbutton");
    app->tap(back);
}

void tourDates(StudentApp &app)
{
    app->savePicture("dates");
    pageThrough(app, "dateback");
    addDate(app);
    deleteRow(app, addedDate(app) + ".deletedate", "dates-delete");
    app->tap("dateback");
}

void tourWebsites(StudentApp &app)
{
    app->tap("importantwebsite4.reportwebsite");
    app->savePicture("websites");
    pageThrough(app, "websiteback");
    EXPECT_FALSE(app->shows("importantwebsite4.targettick"));
    addWebsite(app);
    const QString row = addedWebsite(app);
    app->tap(row + ".gotolink");
    EXPECT_EQ(std::exchange(app.device.browser.opened, {}), QList{QUrl("http://sums.example/1%2C2")});
    deleteRow(app, row + ".deletewebsite", "websites-delete");
    app->tap("websiteback");
}

/// Out of the screen on show, from whichever page it is on.
void goBack(StudentApp &app, const QString &back)
{
    // Back turns one page at a time and leaves from page 1, so from page 3 it takes three taps.
    // The loop stops as soon as the button is gone.
    for (int taps = 0; taps < 4 && app->shows(back); ++taps)
        app->tap(back);
}

TEST_F(Journey, HomeworkDatesWebsitesAndGradesAreThereAfterARestart)
{
    app.signIn();
    app->tap("subject2");
    app->tap("record.homework");
    app->type("sum2viii", "a*");
    app->tap("saveprofile");
    app->tap("addhomework");
    addHomework(app);
    app->tap(addedHomework(app) + ".targettick");
    // addedHomework may have stopped on a later page, where a single tap would not leave the list.
    goBack(app, "homeworkback");
    app->tap("backbuttonhomework");
    app->tap("importancedates");
    addDate(app);
    app->tap("dateback");
    app->tap("record.revision");
    app->tap("revisionmenu.usefulwebsites");
    addWebsite(app);

    // Both are restarted, so what is found below was neither in the app's memory nor in the
    // running service's.
    service.restart();
    app.restart();
    app.signIn();
    app->tap("subject2");
    app->tap("record.homework");
    // Typed as "a*" before the restart; grades are shown in capitals.
    EXPECT_EQ(app->text("sum2viii"), "A*");
    app->tap("addhomework");
    const QString homework = addedHomework(app);
    EXPECT_EQ(app->text(homework + ".homeworkday"), "31");
    EXPECT_EQ(app->look(homework + ".targetbackground"), 2);
    deleteRow(app, homework + ".deletesubject", "homework-delete");
    EXPECT_EQ(addedHomework(app), "");
    // Looking for the deleted row has turned to the last page it could reach, so leaving may take
    // several taps.
    goBack(app, "homeworkback");
    app->tap("backbuttonhomework");

    app->tap("importancedates");
    const QString date = addedDate(app);
    EXPECT_EQ(app->text(date + ".datedate"), "01/01/16");
    deleteRow(app, date + ".deletedate", "dates-delete");
    EXPECT_EQ(addedDate(app), "");
    goBack(app, "dateback");

    app->tap("record.revision");
    app->tap("revisionmenu.usefulwebsites");
    deleteRow(app, addedWebsite(app) + ".deletewebsite", "websites-delete");
    EXPECT_EQ(addedWebsite(app), "");
}

} // namespace

// Starts and ends on the subject list. The general homework list is opened straight from there,
// the other screens through subject2.
void tourOrganiser(StudentApp &app)
{
    app->tap("editprofileextras.homeworkrecord");
    tourHomework(app);

    app->tap("subject2");
    app->tap("record.homework");
    app->savePicture("homework-record");
    // Nothing was changed on this screen, but the save must still be answered and the dimming
    // lifted.
    app->tap("saveprofile");
    EXPECT_FALSE(app->isDimmed());
    app->tap("backbuttonhomework");

    app->tap("importancedates");
    tourDates(app);

    app->tap("record.revision");
    app->tap("revisionmenu.usefulwebsites");
    tourWebsites(app);
    app->tap("revisionback");
    app->tap("backbutton.back");
}
