#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>

class QPainter;

/// A box of centred, wrapped text on the board.
struct TextNote
{
    static constexpr int MaximumLength = 130;

    static TextNote tappedAt(QPointF tap, qreal size, const QColor &colour);
    /// A font comes in whole pixel sizes only, so every note is laid out in this one and then scaled.
    static QFont font();

    qreal scale() const;
    QRectF bounds() const { return box; }
    void paint(QPainter &painter) const;

    QRectF box;
    qreal size = 1;
    QColor colour;
    QString text;
};
