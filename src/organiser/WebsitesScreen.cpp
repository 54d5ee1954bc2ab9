/*
 * Shows the websites shared for a subject and year group, eight to a page, and lets the student
 * open, report, add or delete them. Each row keeps the website as it was received beside the title
 * it displays, so that a report can repeat the service's own text. Titles and addresses are sent
 * with their commas replaced, and the title's are put back for display.
 */
#include "WebsitesScreen.h"

#include "WebAddress.h"
#include "app/FieldTextCodec.h"
#include "platform/Browser.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace {

// A page reply holds a title and an address for each row, then these.
constexpr int FirstOwner = 16;
// Eight pairs fill indexes 0 to 15 and eight owners 16 to 23, so the total is at 24. These numbers
// assume eight rows and must change with WebsiteList::Rows.
constexpr int Total = 24;

// Only commas are encoded here: one would shift the rest of the list for the whole year group.
const QString CommaInTitle = FieldTextCodec::encode(",");
const QString CommaInAddress = QStringLiteral("%2C");

} // namespace

WebsitesScreen::WebsitesScreen(AppStage &stage)
    : OrganiserListScreen(stage, Frame::UsefulWebsites, "Organiser/WebsitesView.qml", WebsiteList::Rows)
{
    websiteback.arm([this] { backbuttonpress(); });
    usefulwebsites.addtolist.arm([this] { websiteaddtolistbuttonpress(); });
    for (int number = 1; number <= WebsiteList::Rows; ++number) {
        WebsiteRow &row = usefulwebsites.importantwebsite[number];
        row.gotolink.arm([this, number] { gotolinkbuttonpress(number); });
        row.reportwebsite.arm([this, number] { reportwebsitebuttonpress(number); });
        row.deletewebsite.arm([this, number] { deletewebsitedelbuttonpress(number); });
    }
}

void WebsitesScreen::setUp()
{
    // The title is set before the base class requests the first page.
    usefulwebsites.subjecttitle.setText(subjectfocus());
    OrganiserListScreen::setUp();
}

void WebsitesScreen::loadPage()
{
    requestPage("/websitesgetb.php", aboutSubject({{"yeargroup", user().yeargroup}}), "websitenumber",
                [this](const ReplyList &reply) { onLoginCompletewebsite(reply); });
}

void WebsitesScreen::onLoginCompletewebsite(const ReplyList &reply)
{
    screennumber.setTotal(reply.number(Total).value_or(0));
    for (int index = 0; index < WebsiteList::Rows; ++index) {
        WebsiteRow &row = usefulwebsites.importantwebsite[index + 1];
        // Index 2, the third row, takes its title from 4, its address from 5 and its owner from
        // 18.
        row.website = {reply[2 * index], reply[2 * index + 1], reply[FirstOwner + index]};
        // The replacement works on a copy, because replace() edits in place and would alter the
        // title that a report sends.
        row.importantsubject.setText(QString(row.website.title).replace(CommaInTitle, ","));
        // Rows are used again for each page, so a tick from the last one must go.
        row.targettick.hide();
        const std::optional<int> owner = leadingInteger(row.website.owner);
        // The owner is tested first because two empty optionals compare equal, which would offer
        // deletion when neither id can be read.
        row.deletewebsite.setVisible(owner && owner == leadingInteger(user().iduser));
        row.setVisible(screennumber.showsRow(index + 1));
    }
}

void WebsitesScreen::returnToOpener()
{
    slideOut(usefulwebsites, Side::Right).then([this] { goTo(Frame::RevisionHome); });
}

void WebsitesScreen::gotolinkbuttonpress(int number)
{
    // An address that does not give a web page makes the press do nothing.
    if (const std::optional<QUrl> page = webPageAt(usefulwebsites.importantwebsite[number].website.address))
        platform().browser.open(*page);
}

void WebsitesScreen::reportwebsitebuttonpress(int number)
{
    WebsiteRow &row = usefulwebsites.importantwebsite[number];
    // A visible tick means that the report was sent or is on its way, so a second press sends
    // nothing.
    if (row.targettick.isVisible())
        return;

    row.targettick.show();
    const auto &[title, address, owner] = row.website;
    // By the time the service answers, the row may hold another website. The wrapped step is
    // dropped if a new page has been requested, so it cannot clear that website's tick.
    const Handler untick = forThisPage([&row] { row.targettick.hide(); });
    postTick("/websitereport.php",
             aboutSubject({{"webtitle", title}, {"webaddress", address}, {"ownerid", owner}}),
             ErrorPanel::AddWebsite, [untick](bool stored) {
                 if (!stored)
                     untick();
             });
}

void WebsitesScreen::deletewebsitedelbuttonpress(int number)
{
    // The position is worked out as the button is pressed, and kept by value until the question is
    // answered.
    confirmDeletion(websitedeletemessage, usefulwebsites.importantwebsite[number].importantsubject.text(),
                    [this, position = screennumber.position(number)] {
                        deleteEntry("/websitedelete.php", aboutSubject({{"delnumber", position}}),
                                    ErrorPanel::AddWebsite);
                    });
}

void WebsitesScreen::websiteaddtolistbuttonpress()
{
    websiteview.websitesubject.clear();
    websiteview.websiteaddress.setText("http://www.");
    openForm(websiteview, [this] { websitedonebuttonpress(); });
}

void WebsitesScreen::websitedonebuttonpress()
{
    // Both are copies, as the replacements below change the strings in place and the fields must
    // keep what was typed in case the form comes back.
    QString title = websiteview.websitesubject.text();
    QString address = websiteview.websiteaddress.text();
    // The title alone decides whether to cancel, because the address starts out filled in and
    // cannot show that the form was left untouched.
    if (title.isEmpty())
        return cancelForm();

    postEntry("/websitenew.php",
              aboutSubject({{"yeargroup", user().yeargroup},
                            {"websitetitle", title.replace(",", CommaInTitle)},
                            {"websiteaddress", address.replace(",", CommaInAddress)}}),
              ErrorPanel::AddWebsite);
    qCDebug(plannerLog, "sent website");
}
