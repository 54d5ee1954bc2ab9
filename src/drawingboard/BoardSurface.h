#pragma once

#include "CachedLayer.h"
#include "DrawingBoard.h"

#include <QQuickPaintedItem>

/// Shows the paper and all that is on it, one pixel to a pixel of the display however the stage is scaled.
/// A pointer move costs only the rectangle of its segment, however much has been drawn.
class BoardSurface : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DrawingBoard *board MEMBER m_board NOTIFY boardChanged REQUIRED)

public:
    explicit BoardSurface(QQuickItem *parent = nullptr);

    void paint(QPainter *painter) override;

signals:
    void boardChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void updatePolish() override;

private:
    void repaint(CachedLayer &layer, const QRectF &area);
    void refresh(const QRectF &area);

    DrawingBoard *m_board = nullptr;
    CachedLayer m_backdrop;
    CachedLayer m_finished;
    CachedLayer m_instruments;
    /// Opaque, and shown at the stroke's alpha, so that a highlighter is no darker where its segments meet.
    CachedLayer m_liveStroke;
};
