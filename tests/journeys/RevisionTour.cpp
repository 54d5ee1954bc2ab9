/*
 * Works through a subject's revision cards and mind maps: making, editing, revising, reporting and
 * deleting them, and saving a drawing again. tourRevision runs the tour* helpers from the revision
 * menu, and each returns there for the next. drawAndSave serves both the tour and the restart
 * test, which looks for the strokes in the drawn pixels, so where and in what colour it draws
 * matters to that test.
 */
#include "Tours.h"

#include <QPainter>

namespace {

/// A pale picture for the board's photo, which a stroke stands out on.
QImage photo()
{
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(QColor(255, 240, 200));
    // The painter is a temporary and is finished at the end of this statement, before the picture
    // is returned.
    QPainter(&picture).fillRect(0, 150, 400, 150, QColor(200, 240, 255));
    return picture;
}

bool isDark(QRgb colour)
{
    // qGray runs from 0 for black to 255 for white. The photo's two colours give 238 and 228, so
    // 80 tells a black stroke from either.
    return qGray(colour) < 80;
}

void tourOwnCards(StudentApp &app)
{
    app->tap("revisionmenu.addrevision");
    app->savePicture("revision-cards");
    app->tap("addsubject");
    // The &, + and % here, and the apostrophe in the answer, must come through sending and storing
    // unchanged.
    app->type("addrevision.revisionqu", "What is 3 + 4, & why?");
    app->type("addrevision.revisionans", "7, it's 100% true");
    app->savePicture("revision-card-add");
    app->tap("addrevision.savesubject");

    app->tap("revisionforward.forwardbutton3");
    EXPECT_EQ(app->text("revisioncard3.revisioncardquestion"), "What is 3 + 4, & why?");
    app->tap("revisioncard3.editrevisioncard");
    app->type("editrevision.revisionans", "Seven");
    app->savePicture("revision-card-edit");
    app->tap("editrevision.savesubject");
    EXPECT_EQ(app->text("revisioncard3.revisioncardanswer"), "Seven");
    app->tap("revisioncard3.deleterevisioncard");
    app->savePicture("revision-card-delete");
    app->tap("revisiondeletemessage.yesbutton");
    // Deleting leads back to the first page, so the single tap on back below leaves the cards.
    EXPECT_EQ(app->text("revisionpage"), "Screen 1");
    app->tap("revisionback");
}

void tourCardRevision(StudentApp &app)
{
    for (const char *set : {"myrevision", "classrevision", "globalrevision"}) {
        app->tap(QString("revisionmenu.") + set);
        ASSERT_TRUE(app->shows("revisioncard"));
        app->tap("revealans");
        app->tap("forward3.forwardbutton3");
        // The next card comes with its answer covered again, so there is something to reveal once
        // more.
        EXPECT_TRUE(app->shows("revealans"));
        app->tap("revealans");
        app->savePicture(QString("revision-") + set);
        app->tap("reportcard");
        EXPECT_TRUE(app->shows("targettick"));
        app->tap("revisionback");
    }
}

void tourSharedMaps(StudentApp &app)
{
    for (const char *collection : {"revisemindmap", "revisemindmapglobal"}) {
        app->tap(QString("revisionmenu.") + collection);
        app->savePicture(QString("mind-maps-") + collection);
        app->tap("mindmap1.editmindmap");
        ASSERT_TRUE(app->shows("storedpicture"));
        app->tap("reportmindmap.reportmap");
        // Two steps back: from the board to the collection, then from there to the revision menu.
        app->tap("revisionback");
        app->tap("revisionback");
    }
}

void choosePen(StudentApp &app, const QString &option)
{
    app->tap("thickness");
    app->tap("penoptions." + option);
}

/// Reaches for each of the board's tools once, in the lower part of the paper, and leaves the thin black pen.
void useEveryTool(StudentApp &app)
{
    app->tap("paperchange");
    app->tap("pallettebutton");
    app->tap("pallette.colorRed");
    app->drag({{60, 520}, {380, 560}});
    choosePen(app, "line6");
    app->drag({{60, 600}, {380, 600}});
    choosePen(app, "buttonrub");
    // Rubs down across both lines: the slanted red one at about y 537 and the thick one at y 600.
    app->drag({{200, 500}, {200, 620}});
    app->tap("cleargraphics");
    app->tap("pen1");
    app->drag({{60, 640}, {380, 700}});
    app->tap("pen2");
    choosePen(app, "textbutton");
    // With the text tool, a press and release on one spot sets where the typed words go.
    app->press({100, 680});
    app->release({100, 680});
    app->typeKeys("Key facts");
    app->tap("revealruler");
    app->tap("revealprotractor");
    app->tap("compassreveal");
    // Red was picked above, so black has to be picked again: the later strokes are looked for as
    // dark pixels.
    app->tap("pallettebutton");
    app->tap("pallette.colorBlack");
    choosePen(app, "line0");
}

/// Draws on a photo with every tool, saves twice under one name, and leaves the new map last in the
/// student's own.
void drawAndSave(StudentApp &app, const QString &title)
{
    app->tap("revisionmenu.addmindmap");
    app->tap("addtolist");
    // The photo has to be on offer before the tap that asks the device for one.
    app.device.photoLibrary.offer(photo());
    app->tap("cameraroll");
    useEveryTool(app);
    app->drag({{60, 160}, {200, 170}, {380, 160}});
    app->tap("savepicture.savepicture");
    app->type("mindmapsavemessage.titletext", title);
    app->savePicture("mind-map-title");
    app->tap("mindmapsavemessage.yesbutton");
    EXPECT_TRUE(app->canTap("savepicture.savepicture"));

    app->drag({{60, 200}, {380, 200}});
    // The map already has its title, so this save must not ask for one.
    app->tap("savepicture.savepicture");
    EXPECT_FALSE(app->shows("mindmapsavemessage"));
    app->savePicture("mind-map-saved");
    app->tap("revisionback");
    // The new map is on the next page, where the callers expect it as mindmap2.
    app->tap("revisionforward.forwardbutton3");
}

void tourOwnMaps(StudentApp &app)
{
    drawAndSave(app, "Tour map");
    EXPECT_EQ(app->text("mindmap2.mindmaptitle"), "Tour map");
    app->tap("mindmap2.editmindmap");
    app->tap("revisionback");
    app->tap("mindmap2.deletemindmap");
    app->savePicture("mind-map-delete");
    app->tap("mindmapdeletemessage.yesbutton");
    // The list is back on page 1 after the deletion, so one step back leaves it.
    EXPECT_EQ(app->text("mindmappage"), "1");
    app->tap("revisionback");
}

TEST_F(Journey, AMindMapSavedTwiceUnderOneNameIsThereAfterARestart)
{
    app.signIn();
    app.openSubject();
    app->tap("record.revision");
    drawAndSave(app, "Vectors");
    EXPECT_EQ(app->text("mindmap2.mindmaptitle"), "Vectors");
    // A third map here would mean that the second save had added a copy instead of replacing the
    // first.
    EXPECT_FALSE(app->shows("mindmap3"));

    service.restart();
    app.restart();
    app.signIn();
    app.openSubject();
    app->tap("record.revision");
    app->tap("revisionmenu.addmindmap");
    app->tap("revisionforward.forwardbutton3");
    app->tap("mindmap2.editmindmap");
    app->savePicture("mind-map-after-restart");
    // The board shows the stored picture at (46, 0), 387 by 600, with its top at 100: 0.9 of the drawing.
    // Whether a line crosses the board's column x near y.
    const auto inked = [&](int x, int y) {
        // Looks 6 pixels up and down, since scaling and the pen's width can shift a line a little.
        for (int near = -6; near <= 6; ++near) {
            if (isDark(app->colourAt(QPointF(46 + 0.9 * x, 100 + 0.9 * y + near)).rgb()))
                return true;
        }
        return false;
    };
    // The strokes were drawn through y 170 and 200 in the window, which is 50 and 80 on the board,
    // 120 less. Shown again at 0.9 they lie near y 145 and 172, far enough apart for the 6 pixels
    // either way not to mix them up.
    EXPECT_TRUE(inked(200, 50)) << "The first stroke";
    EXPECT_TRUE(inked(200, 80)) << "The stroke of the second save";
    // A spot above both strokes must stay pale, or a wholly dark picture would pass the two checks
    // before.
    EXPECT_FALSE(inked(200, 20)) << "The paper";
}

TEST_F(Journey, AMindMapThatWasNotSavedSaysSoAndIsSavedOnTheNextTry)
{
    app.signIn();
    app.openSubject();
    app->tap("record.revision");
    app->tap("revisionmenu.addmindmap");
    app->tap("addtolist");
    app->drag({{60, 160}, {380, 160}});
    const ConnectionErrorPanel &panel = app->stage().errorconnectionmessage[1];
    // Stops short of the confirming tap, which the caller passes in, so that it can be made with
    // the service down. The title is typed anew on every try.
    const auto save = [&](const std::function<void()> &around) {
        app->tap("savepicture.savepicture");
        app->type("mindmapsavemessage.titletext", "Loci");
        around();
    };

    save([&] { service.restart([&] { app->tap("mindmapsavemessage.yesbutton"); }); });
    ASSERT_TRUE(app->shows("errorconnectionmessage"));
    EXPECT_FALSE(panel.isRefused());
    app->tap("errorconnectionmessage.okbutton");

    // Renamed on another device, the subject has no maps to add to.
    ServiceClient elsewhere(service, "DEMO");
    const QString classname = app->stage().state().classfocus;
    const auto rename = [&](const QString &from, const QString &to) {
        ASSERT_TRUE(
            elsewhere
                .post(
                    "/editsubjectsave.php",
                    {{"subject", to}, {"oldsubject", from}, {"classname", classname}, {"yearselected", "10"}})
                .isAccepted());
    };
    rename("MATHS", "MATHSX");
    // The app still saves under MATHS, a name the service no longer has for this student, so this
    // try is answered with a refusal and not lost.
    save([&] { app->tap("mindmapsavemessage.yesbutton"); });
    ASSERT_TRUE(app->shows("errorconnectionmessage"));
    EXPECT_TRUE(panel.isRefused());
    app->tap("errorconnectionmessage.okbutton");
    // The board can still be saved from after the refusal, so the drawing is there for the next
    // try.
    EXPECT_TRUE(app->canTap("savepicture.savepicture"));

    rename("MATHSX", "MATHS");
    save([&] { app->tap("mindmapsavemessage.yesbutton"); });
    EXPECT_FALSE(app->shows("errorconnectionmessage"));
    app->tap("revisionback");
    app->tap("revisionforward.forwardbutton3");
    EXPECT_EQ(app->text("mindmap2.mindmaptitle"), "Loci") << "Saved once, in the end";
    // Three tries must leave one map: neither failed one may have been stored.
    EXPECT_FALSE(app->shows("mindmap3"));
}

} // namespace

void tourRevision(StudentApp &app)
{
    app.openSubject();
    app->tap("record.revision");
    app->savePicture("revision-menu");
    tourOwnCards(app);
    tourCardRevision(app);
    tourSharedMaps(app);
    tourOwnMaps(app);

    app->tap("revisionmenu.revisemindmap");
    app->tap("mindmap1.editmindmap");
    app->savePicture("mind-map-shared");
    app->tap("revisionback");
    app->tap("revisionback");

    // The two steps before led to the revision menu. This one leads to the subject menu, where
    // leaveSubject has to start.
    app->tap("revisionback");
    app.leaveSubject();
}
