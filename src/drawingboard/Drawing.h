#pragma once

#include "Stroke.h"
#include "TextNote.h"

#include <QObject>

#include <optional>
#include <variant>
#include <vector>

/// The strokes and text boxes on the board, oldest first, and the stroke that is being drawn.
class Drawing : public QObject
{
    Q_OBJECT

public:
    using Item = std::variant<Stroke, TextNote>;

    void startDrawing(Stroke stroke);
    /// These two do nothing unless a stroke is being drawn.
    void drawLine(QPointF point);
    void stopDrawing();
    const std::optional<Stroke> &liveStroke() const { return m_live; }
    bool hasFinishedItems() const { return !m_items.empty(); }

    void add(Item item);
    void undo();
    void clear();

    /// Paints the finished items that reach into the area.
    void paintFinished(QPainter &painter, const QRectF &area) const;
    void paintNewest(QPainter &painter) const;

signals:
    /// A segment has been added to the live stroke, and the rest of it is as it was.
    void liveStrokeGrew(const QRectF &area);
    void liveStrokeChanged(const QRectF &area);
    void added(const QRectF &area);
    void removed(const QRectF &area);

private:
    std::vector<Item> m_items;
    std::optional<Stroke> m_live;
};
