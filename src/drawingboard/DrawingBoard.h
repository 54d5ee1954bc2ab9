#pragma once

#include "BoardInstruments.h"
#include "BoardPaper.h"
#include "BoardPhotoTools.h"
#include "Drawing.h"
#include "PenCase.h"
#include "TextEntry.h"

/// The board that a mind map is drawn on, and that shows a stored one. Its art is DrawingBoardView.
///
///     CONTROL(DrawingBoard, img_mc, tweener(), platform())
///     DrawingBoardView { board: root.screen.img_mc }
///
/// It starts parked, empty, without tools and with drawing off, and an entry to its screen puts it back so.
/// Its screen moves and fades it like any panel, y included.
///
/// With the board at y 120 the paper covers the stage from (0, 120) to (430, 786). The tools stand to the
/// right of the paper, above it from y 64 down, and in the top row from x 72 to 244. That leaves the top
/// corners for the back and recovery buttons, and x 252 to 408, y 8 to 64, for a save button.
class DrawingBoard : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool toolsShown MEMBER m_toolsShown NOTIFY toolsShownChanged)
    Q_PROPERTY(bool viewing MEMBER m_viewing NOTIFY viewingChanged)

    // Ahead of the controls that are made with them.
    Tweener &m_tweener;
    const Devices &m_platform;

public:
    DrawingBoard(QObject *parent, const QString &name, Tweener &tweener, const Devices &platform);

    /// A fresh board: plain paper, the thin black pen, nothing on it. The tools show and drawing is on.
    void startNewDrawing();
    /// Shows this picture alone, 387 by 600 at (46, 0), with no tools and drawing off. The drawing is
    /// dropped.
    void showStoredPicture(const QImage &picture);
    /// The picture that the board shows while viewing; its change is told by viewingChanged().
    const QImage &storedPicture() const { return m_storedPicture; }
    /// Drops the drawing or the stored picture, hides the tools and turns drawing off. The board stays put.
    void clear();

    /// The photo tools show only as far as the device and the photo on the board call for them.
    void setToolsShown(bool shown);
    /// While off, the board takes no strokes, text or drags. Turning it on resumes with the same pen.
    void setDrawingOn(bool on);

    /// The paper and all that is on it, opaque, 430 by 666 whatever the window, even with no window. A point
    /// of the board is the same point of the picture. Instruments on show are in it, without their handles;
    /// tools and panels never.
    QImage picture() const;

    /// What lies under the drawing, in the board's own units.
    void paintBackdrop(QPainter &painter, bool withPhoto) const;

    Handler snapshot() override;

    Drawing drawing;
    CONTROL(DragControl, sheet) // Takes the presses on the paper.
    CONTROL(PenCase, pens, m_tweener)
    CONTROL(TextEntry, textentry, drawing)
    CONTROL(BoardPaper, paper, m_tweener)
    CONTROL(BoardInstruments, instruments)
    CONTROL(BoardPhotoTools, photos, m_platform)
    CONTROL(Button, cleargraphics) // Undo.
    CONTROL(Button, clearall)
    CONTROL(Button, paperchange)

signals:
    void toolsShownChanged();
    void viewingChanged();

private:
    void armTools();
    void armTool(Button &tool, const Handler &handler);
    void pressSheet(QPointF point);
    void setStoredPicture(const QImage &picture, bool viewing);

    bool m_toolsShown = false;
    bool m_viewing = false;
    QImage m_storedPicture;
};
