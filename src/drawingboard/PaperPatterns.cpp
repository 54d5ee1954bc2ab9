/*
 * Paints the rulings of the sheets straight onto the painter that is passed in. The line patterns
 * share two helpers that rule across, or across and down.
 */
#include "PaperPatterns.h"

#include "BoardLook.h"

#include <numbers>

using namespace BoardLook;

namespace {

constexpr qreal Width = Surface.width();
constexpr qreal Height = Surface.height();

void ruleAcross(QPainter &painter, qreal spacing, const QColor &colour)
{
    // Counting from 1 leaves the top edge unruled. Each place is rounded from its own product, so
    // rounding errors don't add up down the sheet.
    for (int row = 1; row * spacing < Height; ++row)
        painter.fillRect(QRectF(0, std::round(row * spacing), Width, 1), colour);
}

void ruleSquares(QPainter &painter, qreal spacing, const QColor &colour)
{
    ruleAcross(painter, spacing, colour);
    for (int column = 1; column * spacing < Width; ++column)
        painter.fillRect(QRectF(std::round(column * spacing), 0, 1, Height), colour);
}

} // namespace

void PaperPatterns::pie(QPainter &painter)
{
    constexpr qreal Radius = 190;
    // The spokes and the circle are drawn around the origin, and the painter stays shifted
    // afterwards.
    painter.translate(QRectF(Paper).center());
    for (int degrees = 0; degrees < 360; degrees += 10) {
        painter.setPen(degrees % 90 == 0 ? Dots : Ruling);
        painter.drawLine(QLineF::fromPolar(Radius, degrees));
    }
    painter.setPen(QPen(Dots, 1.5));
    painter.drawEllipse(QPointF(), Radius, Radius);
}

void PaperPatterns::squares(QPainter &painter)
{
    ruleSquares(painter, 24, Ruling);
}

void PaperPatterns::graph(QPainter &painter)
{
    ruleSquares(painter, 8, FaintRuling);
    // The wider ruling goes on last, so it covers every fifth line of the faint one.
    ruleSquares(painter, 40, Ruling);
}

void PaperPatterns::isometric(QPainter &painter)
{
    constexpr qreal Side = 28;
    constexpr qreal ColumnWidth = Side * std::numbers::sqrt3 / 2;
    constexpr qreal Rise = Width / std::numbers::sqrt3;
    painter.setPen(Ruling);
    for (int column = 0; column * ColumnWidth < Width; ++column)
        painter.drawLine(QLineF(column * ColumnWidth, 0, column * ColumnWidth, Height));
    // The slanted lines climb or fall by Rise over the full width, which is 30 degrees. Per column
    // they move 14, half a Side, so both sets cross on the upright lines. Rows start above the
    // sheet and run on below it to fill the right-hand corners.
    for (int row = -int(Rise / Side); row * Side < Height + Rise; ++row) {
        painter.drawLine(QLineF(0, row * Side, Width, row * Side + Rise));
        painter.drawLine(QLineF(0, row * Side, Width, row * Side - Rise));
    }
}

void PaperPatterns::dots(QPainter &painter)
{
    constexpr int Spacing = 24;
    for (int y = Spacing; y < Height; y += Spacing) {
        for (int x = Spacing; x < Width; x += Spacing)
            painter.fillRect(QRectF(x - 1, y - 1, 2, 2), Dots);
    }
}

void PaperPatterns::blue(QPainter &painter)
{
    painter.fillRect(Surface, BlueSheet);
    ruleAcross(painter, 32, Ruling);
}
