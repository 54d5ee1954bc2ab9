/*
 * Ties the pens, paper, instruments, photos, text entry and drawing together. Drags on the sheet
 * and on the compass's hinge feed the same live stroke in the drawing, which takes its style from
 * the pens. Starting a new drawing or showing a stored picture begins with clear(), so nothing
 * carries over from the one before. The same layers can also be painted into an image for saving.
 */
#include "DrawingBoard.h"

#include "BoardLook.h"

DrawingBoard::DrawingBoard(QObject *parent, const QString &name, Tweener &tweener, const Devices &platform)
    : Panel(parent, name, Place::Parked)
    , m_tweener(tweener)
    , m_platform(platform)
{
    connect(&sheet, &DragControl::pressed, this, &DrawingBoard::pressSheet);
    connect(&sheet, &DragControl::moved, &drawing, &Drawing::drawLine);
    connect(&sheet, &DragControl::released, &drawing, &Drawing::stopDrawing);

    const Compass &compass = instruments.compass;
    // The pen's style is read when the arc starts, so a later change of pen does not alter it.
    connect(&compass, &Compass::arcStarted, this, [this](QPointF centre, QPointF pencil) {
        drawing.startDrawing(Stroke::arc(pens.style(), centre, pencil));
    });
    connect(&compass, &Compass::arcReached, &drawing, &Drawing::drawLine);
    connect(&compass, &Compass::arcEnded, &drawing, &Drawing::stopDrawing);

    // Whatever is drawn or placed last puts the instruments back in their usual order over it.
    connect(&drawing, &Drawing::added, &instruments, &BoardInstruments::restack);
    connect(&photos, &BoardPhotoTools::placed, &instruments, &BoardInstruments::restack);

    armTools();
    // This also gives the parts their first state: it parks the paper sheets and creates the token
    // without which photo outcomes are dropped.
    clear();
}

void DrawingBoard::armTools()
{
    armTool(cleargraphics, [this] { drawing.undo(); });
    armTool(clearall, [this] { drawing.clear(); });
    armTool(paperchange, [this] { paper.paperchangepress(); });

    // Reaching for any other tool ends a text entry too. The slider is the exception.
    connect(&pens, &PenCase::used, &textentry, &TextEntry::finish);
    connect(&instruments, &BoardInstruments::used, &textentry, &TextEntry::finish);
    connect(&photos, &BoardPhotoTools::used, &textentry, &TextEntry::finish);
}

void DrawingBoard::armTool(Button &tool, const Handler &handler)
{
    // The text entry ends before the handler runs, so undo and clear act on a board with no entry
    // open.
    tool.arm([this, handler] {
        textentry.finish();
        handler();
    });
}

void DrawingBoard::startNewDrawing()
{
    clear();
    setToolsShown(true);
    setDrawingOn(true);
}

void DrawingBoard::showStoredPicture(const QImage &picture)
{
    // It has to come first, because it also drops the stored picture and turns viewing off.
    clear();
    setStoredPicture(picture, true);
}

// Drawing is turned off before the items are cleared. Turning it off finishes a live stroke, which
// adds it to the items, and in the other order that stroke would be left on the empty board.
void DrawingBoard::clear()
{
    setToolsShown(false);
    setDrawingOn(false);
    setStoredPicture({}, false);
    drawing.clear();
    pens.reset();
    paper.reset();
    instruments.putAway();
    photos.reset();
}

void DrawingBoard::setToolsShown(bool shown)
{
    change(m_toolsShown, shown, &DrawingBoard::toolsShownChanged);
}

void DrawingBoard::setDrawingOn(bool on)
{
    if (!on) {
        drawing.stopDrawing();
        textentry.finish();
    }
    sheet.setTakesTaps(on);
    instruments.setTakesTaps(on);
}

void DrawingBoard::setStoredPicture(const QImage &picture, bool viewing)
{
    m_storedPicture = picture;
    m_viewing = viewing;
    emit viewingChanged();
}

// In text mode a tap while an entry is open just closes it, and the next tap opens a new one. The
// moves that follow a press outside draw mode reach drawLine(), which ignores them when no stroke
// is live.
void DrawingBoard::pressSheet(QPointF point)
{
    switch (pens.pressMode()) {
    case PenCase::PressMode::Draw:
        drawing.startDrawing(Stroke(pens.pentype(), pens.style(), point));
        break;
    case PenCase::PressMode::Text:
        if (textentry.isOpen())
            textentry.finish();
        else
            textentry.open(TextNote::tappedAt(point, pens.textSize(), pens.style().colour));
        break;
    case PenCase::PressMode::Closed:
        break;
    }
}

QImage DrawingBoard::picture() const
{
    // The image starts with undefined pixels, which the white fill of the backdrop covers. It is
    // 430 wide, so what is painted on the remaining 50 of the surface is cut off.
    QImage picture(BoardLook::Paper.size(), QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHints(BoardLook::Smooth);
    // The photo is included even while the help hides it on the screen.
    paintBackdrop(painter, true);
    drawing.paintFinished(painter, BoardLook::Paper);
    if (textentry.isOpen())
        textentry.note().paint(painter);
    instruments.paint(painter);
    return picture;
}

// The order puts the guide line over the paper and the photo over both.
void DrawingBoard::paintBackdrop(QPainter &painter, bool withPhoto) const
{
    paper.paint(painter);
    instruments.compass.paintGuideLine(painter);
    if (withPhoto)
        photos.container.paint(painter);
}

// The handler brings back what the panel recorded but not the drawing: the board is emptied
// afterwards. It holds a pointer to the board, which must still exist when it runs.
Handler DrawingBoard::snapshot()
{
    return [this, restorePanel = Panel::snapshot()] {
        restorePanel();
        clear();
    };
}
