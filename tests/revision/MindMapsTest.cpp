/*
 * Tests the mind maps of the revision screen: paging through stored maps, viewing, reporting,
 * deleting, drawing and saving. The first fixture scripts a count, titles, file names and JPEGs,
 * and reaches into the screen for its drawing board, so that tests can check ink and tools as well
 * as controls. The second builds on it and starts with a new drawing open. Its first save takes
 * two steps, a request for a name and then an upload under that name. Answers that are held and
 * released later show what happens when the screen has moved on in between.
 */
#include "RevisionTest.h"
#include "drawingboard/DrawingBoard.h"
#include "revision/MapJpeg.h"
#include "revision/RevisionScreen.h"

#include <QBuffer>
#include <QPainter>

namespace {

QByteArray jpegOf(QColor colour)
{
    QImage picture(430, 666, QImage::Format_RGB32);
    picture.fill(colour);
    return MapJpeg::encode(picture);
}

// JPEG is lossy, so colours may differ by up to 23 in each channel and still count as the same.
bool isNear(QRgb colour, QRgb expected)
{
    return qAbs(qRed(colour) - qRed(expected)) < 24 && qAbs(qGreen(colour) - qGreen(expected)) < 24 &&
           qAbs(qBlue(colour) - qBlue(expected)) < 24;
}

/// Map n is called "Map n", and its picture is kept as "maps/map n".
struct MindMapsTest : RevisionTest
{
    // The kept name has a space, which the path carries as %20, and .jpeg is added: map 6 is at
    // /maps/map%206.jpeg.
    static QByteArray pathOf(int map) { return "/maps/map%20" + QByteArray::number(map) + ".jpeg"; }

    // The collection is a suffix of the script names: empty for the student's own maps, 2a for the
    // class and 2b for the global list. The count is text, so a test can also send one that is not
    // a number.
    void serve(const QByteArray &collection, const QString &count)
    {
        service.allow("/mindmaptotal" + collection + ".php", statusReply(count));
        service.allow("/mindmapname" + collection + ".php", [](const Fields &asked) {
            const QString number = asked.at("mindmapnumber");
            return statusReply(number == "3" ? "Map 3 and every angle fact that the exam asks for"
                                             : "Map " + number);
        });
        service.allow("/mindmapfilename" + collection + ".php", [](const Fields &asked) {
            return statusReply("maps/map " + asked.at("mindmapnumber"));
        });
        // Odd maps are cyan and even ones magenta, so one grabbed pixel tells map 5 from map 6.
        for (int map = 1; map <= 12; ++map)
            service.allow(pathOf(map), HttpResult{jpegOf(map % 2 ? Qt::darkCyan : Qt::darkMagenta)});
    }

    void open(const QString &button, const QByteArray &collection, const QString &count)
    {
        // The replies must be in place before the tap, because opening the list asks for them.
        serve(collection, count);
        app.tap(button);
    }

    // Looks the board up afresh on each call. It relies on the revision screen being the first
    // screen of the stage.
    DrawingBoard &board()
    {
        QObject *screen = app.stage().screens().first().value<RevisionScreen *>();
        return screen->property("board").value<MindMapBoard *>()->img_mc;
    }
    bool toolsShown() { return board().property("toolsShown").toBool(); }
    /// Whether the board holds ink at a point of its own.
    bool inkedAt(QPoint point) { return !isNear(board().picture().pixel(point), qRgb(255, 255, 255)); }
    bool boardIsParked() { return !app.shows("img_mc"); }
};

TEST_F(MindMapsTest, ShowsTheSlotsThatTheCountCallsForAndPagesBothWays)
{
    // Four slots fit on a page, so five maps leave one slot on the second page and no way forward
    // from there.
    open("addmindmap", "", "5");
    app.savePicture("mind-maps-own");
    EXPECT_EQ(app.text("mindmap4.mindmaptitle"), "Map 4");
    EXPECT_TRUE(app.shows("addtolist"));
    EXPECT_TRUE(app.shows("mindmap1.deletemindmap"));
    EXPECT_EQ(service.last("/mindmaptotal.php"), aboutMaths());

    // Forward brings the next page in from the right; back brings the earlier page, and after it
    // the menu, in from the left.
    EXPECT_EQ(sideOfArrival("revisionforward.forwardbutton3", "mindmapedit"), Side::Right);
    EXPECT_EQ(service.last("/mindmapfilename.php"), aboutMaths({{"mindmapnumber", "5"}}));
    EXPECT_TRUE(app.shows("mindmap1"));
    EXPECT_FALSE(app.shows("mindmap2"));
    EXPECT_FALSE(app.shows("revisionforward"));
    EXPECT_EQ(sideOfArrival("revisionback", "mindmapedit"), Side::Left);
    EXPECT_EQ(app.text("mindmap1.mindmaptitle"), "Map 1");
    EXPECT_EQ(sideOfArrival("revisionback", "revisionmenu"), Side::Left);

    // A count that cannot be read still gives one page of four slots, with no page after it. The
    // class list offers neither deleting nor adding, and its requests also carry the year group
    // and the class.
    open("revisemindmap", "2a", "nine");
    app.savePicture("mind-maps-class");
    EXPECT_EQ(service.last("/mindmapname2a.php"),
              aboutMaths({{"yeargroup", "10"}, {"classname", "10M1"}, {"mindmapnumber", "4"}}));
    EXPECT_TRUE(app.shows("mindmap4"));
    EXPECT_FALSE(app.shows("revisionforward"));
    EXPECT_FALSE(app.shows("mindmap1.deletemindmap"));
    EXPECT_FALSE(app.shows("addtolist"));
    app.tap("revisionback");

    open("revisemindmapglobal", "2b", "0");
    app.savePicture("mind-maps-global-empty");
    EXPECT_FALSE(app.shows("mindmap1"));
    EXPECT_TRUE(app.shows("emptyNotice"));
}

TEST_F(MindMapsTest, OnlyASafeStemAndASensiblePictureMakeASlotThatOpens)
{
    serve("", "4");
    // One stem for each slot: the first is good but needs escaping, the second climbs out of its
    // folder, the third leads to a picture 5000 pixels wide and the fourth to bytes that are no
    // JPEG.
    const QStringList stems{"maps/a b%c", "maps/../secret", "maps/huge", "maps/broken"};
    // Comes after serve, so that these names replace the plain ones. Positions count from 1 and
    // the list from 0.
    service.allow("/mindmapfilename.php", [stems](const Fields &asked) {
        return statusReply(stems[asked.at("mindmapnumber").toInt() - 1]);
    });
    service.allow("/maps/a%20b%25c.jpeg", HttpResult{jpegOf(Qt::darkCyan)});
    service.allow("/maps/huge.jpeg", HttpResult{MapJpeg::encode(QImage(5000, 8, QImage::Format_RGB32))});
    service.allow("/maps/broken.jpeg", HttpResult{"<html>"});
    app.tap("addmindmap");
    EXPECT_EQ(service.count("/maps/a%20b%25c.jpeg"), 1);
    EXPECT_TRUE(app.shows("mindmap1.imgLoader"));
    // A slot without a usable picture shows none, and tapping it must leave the board parked.
    for (const char *slot : {"mindmap2", "mindmap3", "mindmap4"}) {
        SCOPED_TRACE(slot);
        EXPECT_FALSE(app.shows(QString(slot) + ".imgLoader"));
        app.tap(QString(slot) + ".editmindmap");
        EXPECT_TRUE(boardIsParked());
    }
    app.tap("mindmap1.editmindmap");
    EXPECT_FALSE(boardIsParked());
}

TEST_F(MindMapsTest, ViewsAStoredMapAloneAndReportsItOncePerOpening)
{
    open("revisemindmapglobal", "2b", "6");
    app.tap("revisionforward.forwardbutton3");
    // Slot 2 of the second page is map 4 + 2 = 6, an even one, so the grab must find magenta.
    app.tap("mindmap2.editmindmap");
    app.savePicture("mind-map-viewer");
    EXPECT_TRUE(board().property("viewing").toBool());
    EXPECT_FALSE(toolsShown());
    EXPECT_TRUE(isNear(app.grab().pixel(240, 400), QColor(Qt::darkMagenta).rgb()));
    EXPECT_FALSE(app.isDimmed());

    app.drag({{100, 300}, {200, 400}});
    EXPECT_FALSE(inkedAt({150, 250}));

    // The report names the map by its stem, not by its position. A network failure leaves the
    // button usable, while an accepted report hides it until a map is opened again.
    service.expect("/mindmapreport.php", networkFailure());
    app.tap("reportmindmap.reportmap");
    EXPECT_EQ(service.last("/mindmapreport.php"), aboutMaths({{"revisionqu", "maps/map 6"}}));
    app.tap("errorconnectionmessage.okbutton");
    EXPECT_TRUE(app.canTap("reportmindmap.reportmap")) << "A lost report can be sent again";
    service.expect("/mindmapreport.php", accepted());
    app.tap("reportmindmap.reportmap");
    EXPECT_FALSE(app.shows("reportmindmap"));

    app.tap("revisionback");
    EXPECT_TRUE(boardIsParked());
    EXPECT_EQ(app.text("mindmappage"), "2");
    EXPECT_EQ(app.text("mindmap1.mindmaptitle"), "Map 5");
    // Map 5 is odd, so cyan shows that nothing of map 6 is left on the board.
    app.tap("mindmap1.editmindmap");
    EXPECT_TRUE(app.canTap("reportmindmap.reportmap"));
    EXPECT_TRUE(isNear(app.grab().pixel(240, 400), QColor(Qt::darkCyan).rgb()));

    // Recovery brings the list back; back then leaves the viewer once more, and ends on the list again.
    app.tap("crashed");
    EXPECT_TRUE(boardIsParked());
    EXPECT_EQ(app.stage().world.alpha(), 1);
    app.tap("revisionback");
    EXPECT_TRUE(app.canTap("mindmap1.editmindmap"));
    EXPECT_EQ(app.text("mindmappage"), "2");
    // The first of these taps goes to page 1 and the second to the menu.
    app.tap("revisionback");
    app.tap("revisionback");
    EXPECT_TRUE(app.canTap("revisemindmapglobal"));
}

TEST_F(MindMapsTest, DeletesByPositionAndShowsTheFirstPageAgain)
{
    open("addmindmap", "", "6");
    app.tap("revisionforward.forwardbutton3");
    // This slot stands for position 6, as the title in the question confirms. Answering no must
    // send nothing.
    app.tap("mindmap2.deletemindmap");
    app.savePicture("mind-map-delete");
    EXPECT_EQ(app.text("mindmapdeletemessage.titletext"), "Map 6");
    app.tap("mindmapdeletemessage.nobutton");
    EXPECT_EQ(service.count("/mindmapdelete.php"), 0);

    app.tap("mindmap2.deletemindmap");
    service.expect("/mindmapdelete.php", refused());
    app.tap("mindmapdeletemessage.yesbutton");
    EXPECT_EQ(service.last("/mindmapdelete.php"), aboutMaths({{"mindmapnumber", "6"}}));
    EXPECT_TRUE(app.isDimmed());
    EXPECT_FALSE(app.shows("mindmapedit"));

    // Recovery stands in for the OK on the panel here. The list must come back on page 2, because
    // nothing was deleted.
    app.tap("crashed");
    EXPECT_EQ(app.text("mindmappage"), "2");
    app.tap("mindmap1.deletemindmap");
    service.expect("/mindmapdelete.php", accepted());
    app.tap("mindmapdeletemessage.yesbutton");
    EXPECT_EQ(service.last("/mindmapdelete.php"), aboutMaths({{"mindmapnumber", "5"}}));
    // An accepted deletion goes back to page 1, whereas the refused one stayed on page 2.
    EXPECT_EQ(app.text("mindmappage"), "1");
    EXPECT_FALSE(app.isDimmed());
}

TEST_F(MindMapsTest, APageRequestForgetsWhatTheSlotsShowedBefore)
{
    open("addmindmap", "", "6");
    // One hold for each name that the second page asks for, those of maps 5 and 6.
    service.hold("/mindmapname.php");
    service.hold("/mindmapname.php");
    app.tap("revisionforward.forwardbutton3");
    EXPECT_EQ(app.text("mindmap1.mindmaptitle"), "");
    // While the slot has no title, the tap must not open the question about deleting.
    app.tap("mindmap1.deletemindmap");
    EXPECT_FALSE(app.shows("mindmapdeletemessage"));

    app.tap("revisionback");
    // Both names belong to a page that has been left, so they must not overwrite the titles of
    // page 1.
    service.release("/mindmapname.php", statusReply("Late"));
    service.release("/mindmapname.php", statusReply("Late"));
    app.settle();
    EXPECT_EQ(app.text("mindmap1.mindmaptitle"), "Map 1");
    EXPECT_EQ(app.text("mindmap2.mindmaptitle"), "Map 2");
}

// Starts each test with one stored map in the list and a new, unnamed drawing on the board.
struct MindMapSavingTest : MindMapsTest
{
    MindMapSavingTest()
    {
        open("addmindmap", "", "1");
        app.tap("addtolist");
    }

    // Goes through the question for a title, so it works while the drawing has no name; a named
    // drawing is uploaded straight away. The name reply is set before yes is tapped, since that
    // tap sends the request. A test that expects an upload to follow must script its answer before
    // calling this.
    void saveAs(const QString &title, const HttpResult &name)
    {
        app.tap("savepicture.savepicture");
        app.type("mindmapsavemessage.titletext", title);
        service.expect("/savedpicturea.php", name);
        app.tap("mindmapsavemessage.yesbutton");
    }

    // Reads the last upload back. The format is given outright, so a body that is not a JPEG
    // yields a null image.
    QImage uploaded()
    {
        const HttpRequest upload = service.lastRequest("/save_img.php");
        EXPECT_EQ(upload.contentType, "application/octet-stream");
        return QImage::fromData(upload.body, "JPEG");
    }
};

TEST_F(MindMapSavingTest, UploadsTheBoardAsAJpegAndAgainUnderTheSameName)
{
    app.savePicture("mind-map-drawing");
    EXPECT_FALSE(app.isDimmed());
    // These are window coordinates. The board begins about 120 pixels lower, so a stroke at y 300
    // is looked for at y 180 in the picture.
    app.drag({{100, 300}, {300, 300}});

    service.expect("/save_img.php", accepted());
    saveAs("Fractions", statusReply("maps/new one"));
    EXPECT_EQ(service.last("/savedpicturea.php"),
              aboutMaths({{"titletext", "Fractions"}, {"yeargroup", "10"}, {"classname", "10M1"}}));
    // In the query the slash is escaped as well, as %2F, unlike in the path that a stored map is
    // fetched from.
    EXPECT_EQ(service.lastRequest("/save_img.php").target, "/save_img.php?name=maps%2Fnew%20one.jpeg");
    const QImage picture = uploaded();
    ASSERT_EQ(picture.size(), QSize(430, 666));
    EXPECT_TRUE(isNear(picture.pixel(200, 180), qRgb(0, 0, 0)));
    EXPECT_TRUE(isNear(picture.pixel(200, 400), qRgb(255, 255, 255)));
    EXPECT_TRUE(isNear(picture.pixel(425, 660), qRgb(255, 255, 255))) << "No tool is in the picture";
    EXPECT_TRUE(toolsShown());
    EXPECT_FALSE(app.isDimmed());

    app.drag({{100, 500}, {300, 500}});
    EXPECT_TRUE(inkedAt({200, 380})) << "The board takes strokes again";
    // The drawing has its name now, so this save asks for neither a title nor another name and
    // goes straight to the upload.
    service.expect("/save_img.php", accepted());
    app.tap("savepicture.savepicture");
    EXPECT_FALSE(app.shows("mindmapsavemessage"));
    EXPECT_EQ(service.count("/savedpicturea.php"), 1);
    EXPECT_EQ(service.lastRequest("/save_img.php").target, "/save_img.php?name=maps%2Fnew%20one.jpeg");
    EXPECT_TRUE(isNear(uploaded().pixel(200, 380), qRgb(0, 0, 0)));

    // An upload too large, or not a picture, is turned down by its status, and said to be: the school was
    // reached. The board goes on working, and the next save tries again.
    for (const int status : {HttpStatus::PayloadTooLarge, HttpStatus::UnsupportedMediaType}) {
        service.expect("/save_img.php", turnedDown(status));
        app.tap("savepicture.savepicture");
        EXPECT_EQ(panelTitle(ErrorPanel::General), "Not saved") << status;
        EXPECT_TRUE(app.stage().errorconnectionmessage[int(ErrorPanel::General)].isRefused()) << status;
        EXPECT_TRUE(toolsShown());
        closePanel(ErrorPanel::General);
        EXPECT_FALSE(app.shows("loadingbar"));
    }
    service.expect("/save_img.php", accepted());
    app.tap("savepicture.savepicture");
    EXPECT_TRUE(toolsShown());

    app.tap("revisionback");
    EXPECT_TRUE(boardIsParked());
    EXPECT_EQ(app.frame(), Frame::RevisionHome);
    EXPECT_TRUE(app.canTap("addtolist"));
    // Name and title belong to the old drawing, so the new one is blank and has to ask for a title
    // again.
    app.tap("addtolist");
    EXPECT_FALSE(inkedAt({200, 180})) << "A new drawing starts on a fresh board";
    app.tap("savepicture.savepicture");
    EXPECT_EQ(app.text("mindmapsavemessage.titletext"), "");
}

TEST_F(MindMapSavingTest, TheInstrumentsAreInThePictureButTheirHandlesAreNot)
{
    for (const char *reveal : {"revealprotractor", "revealruler", "compassreveal"})
        app.tap(reveal);
    const QStringList handles{"protractormove", "protractorrotate", "protractorrotate2", "rulermove",
                              "rulerrotate",    "compassmove",      "compassdraw",       "moved"};
    // Inside each handle's disc, clear of its icon.
    QList<QPoint> discs;
    for (const QString &handle : handles)
        discs.append((app.centre(handle) + QPointF(0, -13)).toPoint());
    const QRgb handleColour = qRgb(0x3F, 0x3D, 0xBC);
    const QImage window = app.grab();
    // The handles must first be found in the window. If a point missed its disc here, not finding
    // the colour in the upload would prove nothing.
    for (const QPoint disc : discs)
        ASSERT_TRUE(isNear(window.pixel(disc), handleColour)) << disc.x() << ", " << disc.y();

    service.expect("/save_img.php", accepted());
    saveAs("Angles", statusReply("maps/angles"));
    const QImage picture = uploaded();
    ASSERT_EQ(picture.size(), QSize(430, 666));
    // The points were taken in the window, while the picture starts at the board's corner, so the
    // corner is subtracted. No scaling is needed, because a pixel of the picture is a pixel of the
    // window.
    const QPoint boardOrigin = app.bounds("img_mc").topLeft().toPoint();
    for (int i = 0; i < handles.size(); ++i) {
        SCOPED_TRACE(handles[i].toStdString());
        EXPECT_FALSE(isNear(picture.pixel(discs[i] - boardOrigin), handleColour));
    }
    EXPECT_TRUE(isNear(picture.pixel(200, 240), qRgb(0xEF, 0xEF, 0xFC))) << "The protractor's plastic";
    // Apart from the handles, the upload must match what the student sees, so the same point is
    // compared in both.
    EXPECT_TRUE(isNear(window.pixel(QPoint(200, 240) + boardOrigin), picture.pixel(200, 240)));
}

TEST_F(MindMapSavingTest, ATitleThatMayNotBeShownIsReplacedAndAnUnusableNameUploadsNothing)
{
    // The typed title comes first, then the one that is sent. An empty title is replaced, and so
    // is one with a barred word, even inside a place name; two spaces are not empty and go out as
    // they are.
    const std::vector<std::pair<QString, QString>> titles{{"", "Mind Map"},
                                                          {"Scunthorpe", "Mind Map"},
                                                          {"my fanny pack", "Mind Map"},
                                                          {"  ", "  "},
                                                          {"area of a circle", "area of a circle"}};
    for (const auto &[typed, sent] : titles) {
        SCOPED_TRACE(typed.toStdString());
        // The answer false is not a name, so the drawing stays unnamed and the next round is asked
        // for a title again.
        saveAs(typed, statusReply("false"));
        EXPECT_EQ(service.last("/savedpicturea.php").at("titletext"), sent);
        app.tap("errorconnectionmessage.okbutton");
        EXPECT_FALSE(app.isDimmed());
        EXPECT_FALSE(app.shows("loadingbar"));
    }
    // An empty name and one that climbs out of its folder must both be turned down before an
    // upload starts.
    for (const char *name : {"", "maps/../../escape"}) {
        saveAs("Again", statusReply(name));
        app.tap("errorconnectionmessage.okbutton");
        EXPECT_TRUE(toolsShown());
    }
    EXPECT_EQ(service.count("/save_img.php"), 0);

    app.tap("savepicture.savepicture");
    app.tap("mindmapsavemessage.nobutton");
    // Five titles and two names make seven requests; the question just answered with no adds none.
    EXPECT_EQ(service.count("/savedpicturea.php"), 7);
    app.tap("savepicture.savepicture");
    // The question still offers the last title typed, although that save failed.
    EXPECT_EQ(app.text("mindmapsavemessage.titletext"), "Again");
}

TEST_F(MindMapSavingTest, RecoveryParksTheBoardAndTheSaveBarAndBackStillEndsOnTheList)
{
    app.drag({{100, 300}, {300, 300}});
    // Holding the name makes the recovery fall between the two steps of the save.
    service.hold("/savedpicturea.php");
    app.tap("savepicture.savepicture");
    app.tap("mindmapsavemessage.yesbutton");
    app.tap("crashed");
    EXPECT_TRUE(boardIsParked());
    EXPECT_FALSE(app.shows("savepicture"));
    EXPECT_TRUE(app.canTap("mindmap1.editmindmap"));
    EXPECT_EQ(app.stage().world.alpha(), 1);

    // The name that comes afterwards gets the drawing, but the board stays put away.
    service.expect("/save_img.php", accepted());
    service.release("/savedpicturea.php", statusReply("maps/late"));
    app.settle();
    EXPECT_EQ(service.lastRequest("/save_img.php").target, "/save_img.php?name=maps%2Flate.jpeg");
    // The stroke is in the upload although the board was already put away when the name came.
    EXPECT_TRUE(isNear(uploaded().pixel(200, 180), qRgb(0, 0, 0)));
    EXPECT_TRUE(boardIsParked());
    app.tap("revisionback");
    EXPECT_TRUE(app.canTap("addtolist"));
    app.tap("revisionback");
    EXPECT_TRUE(app.canTap("addmindmap"));
}

TEST_F(MindMapSavingTest, ANameThatComesAfterBackGetsTheDrawingAndANewDrawingIsUnnamed)
{
    app.drag({{100, 300}, {300, 300}});
    // The second save asks for a title again, because the first has not brought a name yet.
    for (const char *title : {"First", "Second"}) {
        service.hold("/savedpicturea.php");
        app.tap("savepicture.savepicture");
        app.type("mindmapsavemessage.titletext", title);
        app.tap("mindmapsavemessage.yesbutton");
    }
    app.tap("revisionback");
    EXPECT_TRUE(boardIsParked());
    EXPECT_TRUE(app.canTap("addtolist"));

    service.expect("/save_img.php", accepted());
    // The first answer is no name and the second is a good one, so a single upload follows. It
    // must show the drawing that was left, not an empty board.
    service.release("/savedpicturea.php", statusReply("false"));
    service.release("/savedpicturea.php", statusReply("maps/second"));
    app.settle();
    EXPECT_EQ(service.count("/save_img.php"), 1) << "A name that is no use uploads nothing";
    EXPECT_EQ(service.lastRequest("/save_img.php").target, "/save_img.php?name=maps%2Fsecond.jpeg");
    EXPECT_TRUE(isNear(uploaded().pixel(200, 180), qRgb(0, 0, 0)));
    EXPECT_TRUE(boardIsParked());
    EXPECT_FALSE(app.isDimmed());

    app.tap("addtolist");
    app.tap("savepicture.savepicture");
    EXPECT_TRUE(app.shows("mindmapsavemessage")) << "The late name is not the new drawing's";
}

TEST_F(MindMapSavingTest, AMapThatWasNotSavedSaysSoAndStaysToBeSavedAgain)
{
    const ConnectionErrorPanel &panel = app.stage().errorconnectionmessage[1];
    app.drag({{100, 300}, {300, 300}});
    // Each answer is paired with whether the panel must call it a refusal. The first four mean
    // that the school was reached but kept nothing, while the network failure leaves that open.
    for (const auto &[answer, refusal] : {std::pair{statusReply("false"), true},
                                          {statusReply(""), true},
                                          {HttpResult{}, true},
                                          {paused(), true},
                                          {networkFailure(), false}}) {
        saveAs("Fractions", answer);
        ASSERT_TRUE(app.shows("errorconnectionmessage")) << "Only a saved map may look saved";
        EXPECT_EQ(panel.isRefused(), refusal);
        EXPECT_EQ(panel.title(), "Not saved") << "A lost map is said not to be saved, too";
        app.savePicture(refusal ? "mind-map-refused" : "mind-map-lost");
        app.tap("errorconnectionmessage.okbutton");
        EXPECT_FALSE(app.shows("loadingbar"));
        EXPECT_TRUE(inkedAt({200, 180})) << "The drawing is still there";
        EXPECT_TRUE(toolsShown());
    }
    EXPECT_EQ(service.count("/save_img.php"), 0);

    service.expect("/save_img.php", accepted());
    saveAs("Fractions", statusReply("maps/fractions"));
    EXPECT_EQ(service.lastRequest("/save_img.php").target, "/save_img.php?name=maps%2Ffractions.jpeg");
    EXPECT_FALSE(app.shows("errorconnectionmessage"));
}

TEST_F(MindMapSavingTest, TypingAndTheInstrumentsGoOnThroughASave)
{
    service.expect("/save_img.php", accepted());
    // Names the drawing first, so that the saves below consist of the upload alone and can be held
    // there.
    saveAs("Words", statusReply("maps/words"));

    service.hold("/save_img.php");
    app.tap("savepicture.savepicture");
    EXPECT_TRUE(toolsShown()) << "The tools stay while the picture travels";
    app.tap("revealruler");
    EXPECT_TRUE(app.shows("rulermove"));
    // Drawn while the upload is held, at y 500 in the window, which is y 380 on the board.
    app.drag({{100, 500}, {300, 500}});
    EXPECT_TRUE(inkedAt({200, 380}));
    service.release("/save_img.php", networkFailure());
    app.settle();
    app.tap("errorconnectionmessage.okbutton");
    EXPECT_TRUE(toolsShown()) << "Nor does a failed save freeze them";

    app.tap("thickness");
    app.tap("penoptions.textbutton");
    // With the text tool chosen, a press and release at one point opens the text entry.
    app.press({200, 300});
    app.release({200, 300});
    app.settle();
    ASSERT_TRUE(app.shows("textentry"));
    app.typeKeys("Half");
    service.hold("/save_img.php");
    app.tap("savepicture.savepicture");
    // Keys typed before, during and after the upload must end up in one note. A save that closed
    // the entry or took its focus would lose the later words.
    app.typeKeys(" of it");
    service.release("/save_img.php", accepted());
    app.settle();
    app.typeKeys(" too");
    EXPECT_TRUE(app.shows("textentry"));
    EXPECT_EQ(board().textentry.note().text, "Half of it too");
}

} // namespace
