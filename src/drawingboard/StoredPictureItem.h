/*
 * Draws a board's stored picture into a Qt Quick item. Setting a board replaces the one connection
 * to its viewingChanged signal, and both a new board and that signal lead to showPicture, which
 * sizes the texture and schedules the paint.
 */
#pragma once

#include "DrawingBoard.h"

#include <QPainter>
#include <QPointer>
#include <QQuickPaintedItem>

/// Shows the stored picture of a board, stretched to the item's size.
class StoredPictureItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DrawingBoard *board READ board WRITE setBoard NOTIFY boardChanged)

public:
    explicit StoredPictureItem(QQuickItem *parent = nullptr)
        : QQuickPaintedItem(parent)
    {}

    DrawingBoard *board() const { return m_board; }
    void setBoard(DrawingBoard *board)
    {
        if (m_board == board)
            return;
        // Otherwise the item would go on updating for its former board. Before the first board the
        // connection is empty, and disconnecting it does nothing.
        disconnect(m_pictureChanges);
        m_board = board;
        if (board)
            m_pictureChanges =
                connect(board, &DrawingBoard::viewingChanged, this, &StoredPictureItem::showPicture);
        showPicture();
        emit boardChanged();
    }

    void paint(QPainter *painter) override
    {
        if (!m_board)
            return;
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawImage(boundingRect(), m_board->storedPicture());
    }

signals:
    void boardChanged();

private:
    // Each side is capped on its own, so a 2000 x 1000 picture gets a 1290 x 1000 texture. That
    // may change its proportions, but paint stretches the picture over the whole item anyway.
    void showPicture()
    {
        // Keeps every pixel for a stage that is scaled up.
        if (m_board)
            setTextureSize(m_board->storedPicture().size().boundedTo({1290, 1998}));
        update();
    }

    // Turns null when the board is destroyed, so it is tested before use.
    QPointer<DrawingBoard> m_board;
    QMetaObject::Connection m_pictureChanges;
};
