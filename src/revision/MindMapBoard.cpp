/*
 * Shows a stored mind map or a new drawing on one board, and reports or saves it. A first save
 * asks for a title, posts it to get a name from the service, then uploads the picture under that
 * name; later saves of the same drawing go straight to the upload. m_showing marks one showing of
 * the board: setUp() and leave() advance it, so that guarded handlers from an earlier showing do
 * not touch the present one.
 */
#include "MindMapBoard.h"

#include "MapJpeg.h"
#include "app/AppStage.h"
#include "app/BlockedWordList.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace {

constexpr qreal ViewingTop = 100;
constexpr qreal DrawingTop = 120.05;
constexpr QPointF ReportPlace(420, 570);
constexpr qreal ReportGone = 1220;

/// A title that is empty, or that other students should not be shown, becomes a plain one.
QString checkedTitle(const QString &title)
{
    // Capitals make the comparison ignore case; the two extra words match anywhere in the title.
    const QString capitals = title.toUpper();
    const bool blocked = BlockedWordList::matches(capitals) || capitals.contains(QLatin1String("COCK")) ||
                         capitals.contains(QLatin1String("FANNY"));
    return title.isEmpty() || blocked ? QStringLiteral("Mind Map") : title;
}

} // namespace

MindMapBoard::MindMapBoard(Presenter *parent, const QString &name, RevisionHub &hub)
    : Presenter(parent, name)
    , m_hub(hub)
{
    savepicture.park();
    reportmindmap.park();
    savepicture.button.arm([this] { savepicturepress(); });
    reportmindmap.button.arm([this] { reportmappress(); });
}

void MindMapBoard::setUp()
{
    m_showing.advance();
    for (Panel *panel :
         std::initializer_list<Panel *>{&img_mc, &savepicture, &reportmindmap, &mindmapsavemessage})
        m_hub.putAway(*panel);
    img_mc.clear();
    // The world is faded out while the board shows, so a setup without leave() has to bring it
    // back.
    stage().world.setAlpha(1);
    mindmapsavedfilename.reset();
}

// Returns the spinner's tween, so that a save can wait for it before the picture is painted and
// encoded.
Tween &MindMapBoard::veil()
{
    Tween &spinner = overlay().show();
    overlay().fadedbackground.setTakesTaps(false);
    return spinner;
}

// Fades the world out, then brings the board in. `shown` fills the board and sets the state before
// the overlay goes, and does not run if the board is left during the fade.
void MindMapBoard::bringBoardIn(qreal y, const Handler &shown)
{
    fade(stage().world, 0).from(1).then(m_showing.guard([this, y, shown] {
        img_mc.setY(y);
        img_mc.setAlpha(1);
        slideIn(img_mc, Side::Right);
        shown();
        overlay().hide();
    }));
}

void MindMapBoard::view(const QImage &picture, const MapStem &stem)
{
    img_mc.clear();
    mindmapviewing = stem;
    bringBoardIn(ViewingTop, [this, picture] {
        img_mc.showStoredPicture(picture);
        m_hub.logoutchoice = RevisionPanelState::MindMapView;
        // A slide still running from an earlier report would go on moving the panel after its
        // place is set.
        tweener().stop(reportmindmap);
        reportmindmap.setX(ReportPlace.x());
        reportmindmap.setY(ReportPlace.y());
        reportmindmap.button.setTakesTaps(true);
    });
}

void MindMapBoard::startDrawing()
{
    mindmapsavemessage.titletext.clear();
    // Forgetting the name makes the first save ask for a title, rather than overwrite the map
    // saved before.
    mindmapsavedfilename.reset();
    bringBoardIn(DrawingTop, [this] {
        img_mc.startNewDrawing();
        slideIn(savepicture, Side::Right);
        m_hub.logoutchoice = RevisionPanelState::MindMapDraw;
    });
}

void MindMapBoard::leave(const Handler &next)
{
    // Must come before the guard below is made: it retires the handlers of this showing, while the
    // new guard belongs to the next and survives.
    m_showing.advance();
    fadeOut(img_mc);
    fadeOut(savepicture);
    veil();
    fade(stage().world, 1).then(m_showing.guard([this, next] {
        m_hub.logoutchoice = RevisionPanelState::MindMapList;
        for (Panel *panel : std::initializer_list<Panel *>{&img_mc, &savepicture, &reportmindmap})
            m_hub.putAway(*panel);
        img_mc.clear();
        // Runs last, when the board is empty and its panels are put away.
        next();
    }));
}

void MindMapBoard::reportmappress()
{
    if (!mindmapviewing)
        return;
    // Taps stay off so that the same map is not reported twice. The last handler below undoes the
    // press, putting the panel back at 420.
    reportmindmap.button.setTakesTaps(false);
    slide(reportmindmap, ReportGone).from(ReportPlace.x() + 4);
    m_hub.postReport("/mindmapreport.php", aboutSubject({{"revisionqu", mindmapviewing->text()}}), m_showing,
                     {}, [this] {
                         tweener().stop(reportmindmap);
                         reportmindmap.setX(ReportPlace.x());
                         reportmindmap.button.setTakesTaps(true);
                     });
}

void MindMapBoard::savepicturepress()
{
    // The map already has a name, so the title is not asked again and the new picture goes up
    // under the old name.
    if (mindmapsavedfilename) {
        veil().then(m_showing.guard([this] { upload(); }));
        img_mc.textentry.takeKeyboard();
        return;
    }
    veil();
    slideIn(mindmapsavemessage, Side::Right);
    mindmapsavemessage.armAnswers([this] { mindmapsaveyesbuttonpress(); },
                                  [this] {
                                      giveBoardBack();
                                      slideOut(mindmapsavemessage, Side::Left);
                                  });
}

void MindMapBoard::mindmapsaveyesbuttonpress()
{
    TextField &titletext = mindmapsavemessage.titletext;
    // The checked title goes back into the field, so what the student sees there is what gets
    // posted.
    titletext.setText(checkedTitle(titletext.text()));
    slideOut(mindmapsavemessage, Side::Left).then(m_showing.guard([this, title = titletext.text()] {
        createdfilename(title);
    }));
}

void MindMapBoard::createdfilename(const QString &titletext)
{
    // The service keeps the name, so a name that comes after the board has been left gets the drawing as
    // it was when it was named, rather than standing for a map without a picture.
    const auto onShow = [this, shown = m_showing.now(), visit = stage().visits().now()](Trouble trouble) {
        return [this, shown, visit, trouble] {
            if (shown.isCurrent() && visit.isCurrent())
                notSaved(trouble);
        };
    };
    post("/savedpicturea.php", aboutSubject({{"titletext", titletext}, m_hub.yeargroup(), m_hub.classname()}),
         Fallback::own(onShow(Trouble::Refused), onShow(Trouble::Lost)))
        .outlivesVisit()
        .onReply([this, named = img_mc.picture(), shown = m_showing.now(),
                  visit = stage().visits().now()](const ReplyList &reply) {
            const std::optional<MapStem> name = MapStem::parse(reply.status());
            if (shown.isCurrent() && visit.isCurrent())
                onLoginCompletemindmapsaved4b(name);
            else if (name)
                send(
                    *name, named, [] {}, Fallback::doWithout())
                    .outlivesVisit();
        });
}

void MindMapBoard::onLoginCompletemindmapsaved4b(const std::optional<MapStem> &name)
{
    // Without a usable name there is nothing to upload under. The drawing stays on the board, unnamed, so
    // the next save asks again; the student must not take the board's calm for a saved map.
    if (!name)
        return notSaved(Trouble::Refused);
    // Must be set before upload(), which dereferences it.
    mindmapsavedfilename = name;
    upload();
}

void MindMapBoard::upload()
{
    // The picture is painted apart from the board, so the student can go on drawing and typing while it
    // travels.
    send(*mindmapsavedfilename, img_mc.picture(), m_showing.guard([this] { saved(); }),
         Fallback::own(m_showing.guard([this] { notSaved(Trouble::Refused); }),
                       m_showing.guard([this] { notSaved(Trouble::Lost); })));
    img_mc.textentry.takeKeyboard();
}

Request MindMapBoard::send(const MapStem &name, const QImage &picture, const Handler &sent,
                           const Fallback &otherwise)
{
    // Qualified because this overload hides the base class's send(). The answer's content is
    // ignored; its arrival is what counts as saved.
    return Presenter::send(name.upload(MapJpeg::encode(picture)), otherwise)
        .onBody([sent](const QByteArray &) {
            qCDebug(plannerLog) << "file saved";
            sent();
        });
}

void MindMapBoard::saved()
{
    overlay().hide();
    mindmapsavemessage.park();
}

// Leaves mindmapsavedfilename alone, so after a failed upload the next save tries again under the
// same name, without a title.
void MindMapBoard::notSaved(Trouble trouble)
{
    const Handler giveBack = m_showing.guard([this] { giveBoardBack(); });
    // Either way the student must hear that the map is not kept, and not only that the school was not
    // reached.
    report(ErrorPanel::General,
           trouble == Trouble::Refused ? ConnectionErrorPanel::Notice::NotSaved
                                       : ConnectionErrorPanel::Notice::Unsent,
           giveBack);
}

void MindMapBoard::giveBoardBack()
{
    overlay().hide();
    // The title field may have had the keyboard, so typing returns to the board.
    img_mc.textentry.takeKeyboard();
}
