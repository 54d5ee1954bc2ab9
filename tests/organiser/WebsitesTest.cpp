/*
 * Drives the page of useful websites against a scripted service: paging, opening, deleting,
 * reporting and adding links. openWith scripts the list reply first and then goes to the page,
 * which asks for the list as it opens. The tests tap named controls and compare the fields that
 * the service last received, or the addresses that the browser was given, with what they expect.
 */
#include "organiser/OrganiserArea.h"
#include "support/ScreenTest.h"

namespace {

struct WebsitesTest : ScreenTest
{
    WebsitesTest()
        : ScreenTest(addOrganiserScreens)
    {}

    /// The first title is long. On every page the first two rows are the student's own.
    void openWith(int total, const QString &address = "https://maths.example/a%2Cb")
    {
        service.allow("/websitesgetb.php", [total, address](const Fields &asked) {
            // The reply is flat: title and address for eight rows, then eight owners, then the
            // total, 25 texts in all. It holds eight rows whatever the total is, so the page has
            // to stop by the total: 12 leaves four rows on the second page.
            QStringList positions;
            for (int row = 0; row < 8; ++row) {
                const int position = asked.at("websitenumber1").toInt() + row;
                const QString title = "Site " + QString::number(position) + "@@@@@@@@@@ 1%2B1";
                positions << title.repeated(position == 1 ? 20 : 1) << address;
            }
            // Both 7 and 007 must count as the student, while an empty owner and 70 must not, so
            // comparing plain text or prefixes would fail.
            const QStringList owners{"7", "007", "", "70", "2", "2", "2", "2"};
            return listReply(positions << owners << QString::number(total));
        });
        arriveAt(Frame::UsefulWebsites);
    }
};

TEST_F(WebsitesTest, OnlyTheStudentsOwnRowsCanBeDeleted)
{
    openWith(12);
    app.savePicture("websites-long");
    app.tap("forwardbutton");
    EXPECT_EQ(service.last("/websitesgetb.php"),
              withPositions(aboutMaths({{"yeargroup", "10"}}), "websitenumber", 9, 8));
    for (int row = 1; row <= 4; ++row)
        EXPECT_EQ(app.shows(QString("importantwebsite%1.deletewebsite").arg(row)), row <= 2) << row;
    EXPECT_FALSE(app.shows("importantwebsite5"));

    // Row 2 of the second page is position 8 + 2 = 10, and the deletion sends that position.
    app.tap("importantwebsite2.deletewebsite");
    EXPECT_EQ(app.text("titletext"), "Site 10, 1%2B1") << "Only the comma is read back";
    service.expect("/websitedelete.php", accepted());
    app.tap("yesbutton");
    EXPECT_EQ(service.last("/websitedelete.php"), aboutMaths({{"delnumber", "10"}}));
    app.tap("websiteback");
    EXPECT_EQ(app.frame(), Frame::RevisionHome);
}

TEST_F(WebsitesTest, OnlyWebAddressesReachTheBrowser)
{
    // Each address is paired with what the browser must get; an empty text means that nothing may
    // open. The port in a.example:8080 must not be taken for a scheme, nor the ftp inside a query.
    for (const auto &[address, opened] :
         {std::pair{"https://a.example/x%2Cy?q=1", "https://a.example/x%2Cy?q=1"},
          {" HTTP://a.example ", "http://a.example"},
          {"www.a.example/?to=ftp://b", "http://www.a.example/?to=ftp://b"},
          {"a.example:8080/x", "http://a.example:8080/x"},
          {"file://host/etc/passwd", ""},
          {" javascript:alert(1)", ""},
          {"mailto:me@a.example", ""},
          {"tel:999", ""},
          {"com.app://open", ""},
          {"/etc/passwd", ""},
          {"", ""}}) {
        openWith(1, address);
        device.browser.opened.clear();
        app.tap("gotolink");
        EXPECT_EQ(QUrl::toStringList(device.browser.opened), QString(opened).split(u' ', Qt::SkipEmptyParts))
            << address;
    }
}

TEST_F(WebsitesTest, ARowIsReportedOncePerLoadUnlessTheNetworkFails)
{
    openWith(13);
    service.expect("/websitereport.php", networkFailure());
    app.tap("importantwebsite5.reportwebsite");
    EXPECT_FALSE(app.shows("targettick"));
    closePanel(ErrorPanel::AddWebsite);

    // The answer is held so that the second tap lands while the first report is still under way.
    service.hold("/websitereport.php");
    app.tap("importantwebsite5.reportwebsite");
    app.tap("importantwebsite5.reportwebsite");
    EXPECT_EQ(service.last("/websitereport.php"), aboutMaths({{"webtitle", "Site 5@@@@@@@@@@ 1%2B1"},
                                                              {"webaddress", "https://maths.example/a%2Cb"},
                                                              {"ownerid", "2"}}));

    app.tap("forwardbutton");
    service.expect("/websitereport.php", accepted());
    app.tap("importantwebsite5.reportwebsite");
    // Row 5 is position 13 by now, reported and ticked. The failure belongs to position 5 and must
    // not take that tick away.
    service.release("/websitereport.php", networkFailure());
    app.settle();
    EXPECT_TRUE(app.shows("importantwebsite5.targettick")) << "The late failure was about another page";
}

TEST_F(WebsitesTest, AnEmptyTitleCancelsAndOnlyCommasAreEncoded)
{
    openWith(0);
    app.savePicture("websites-empty");
    app.tap("addtolist");
    // The title is empty, so this closes the form without adding anything.
    app.tap("submitwebsite");
    app.tap("addtolist");
    EXPECT_EQ(app.text("websiteaddress"), "http://www.");
    app.type("websitesubject", "Q&A, 100%");
    app.type("websiteaddress", "a.example/1,2+3");
    service.expect("/websitenew.php", networkFailure());
    app.tap("submitwebsite");
    app.tap("errorconnectionmessage3.okbutton");
    EXPECT_EQ(app.text("websitesubject"), "Q&A, 100%");

    service.expect("/websitenew.php", accepted());
    app.tap("submitwebsite");
    // The comma in the title becomes ten @ signs and the one in the address %2C, while &, % and +
    // arrive unchanged.
    EXPECT_EQ(service.last("/websitenew.php"), aboutMaths({{"yeargroup", "10"},
                                                           {"websitetitle", "Q&A@@@@@@@@@@ 100%"},
                                                           {"websiteaddress", "a.example/1%2C2+3"}}));
    EXPECT_FALSE(app.isDimmed());
}

} // namespace
