/*
 * Places a text box around a tap and paints its text. The layout is made at one fixed font size,
 * and the painter is scaled to reach the note's own size.
 */
#include "TextNote.h"

#include "BoardLook.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>

namespace {

constexpr QSizeF BoxSize(300, 120);
constexpr QPointF TapInBox(140, 20);
constexpr int LayoutSize = 20;

} // namespace

TextNote TextNote::tappedAt(QPointF tap, qreal size, const QColor &colour)
{
    // A tap at (200, 100) gives a box from (60, 80) to (360, 200). The size is at least 1, as
    // paint divides by the scale that comes from it.
    return {.box = {tap - TapInBox, BoxSize}, .size = std::max(size, 1.0), .colour = colour};
}

QFont TextNote::font()
{
    return BoardLook::font({"Arial", "Inter"}, LayoutSize);
}

qreal TextNote::scale() const
{
    return size / LayoutSize;
}

void TextNote::paint(QPainter &painter) const
{
    // The same layout as in the editor, so that nothing moves when the entry ends.
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(font());
    document.setDefaultTextOption(option);
    // The painter's scale multiplies this again: a size of 40 has a scale of 2, so the text wraps
    // at 150 and fills the box's 300.
    document.setTextWidth(box.width() / scale());
    document.setPlainText(text);

    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, colour);

    const BoardLook::PainterScope scope(painter);
    // The box is in board coordinates, so the clip has to be set before the painter is moved and
    // scaled.
    painter.setClipRect(box, Qt::IntersectClip);
    painter.translate(box.topLeft());
    painter.scale(scale(), scale());
    document.documentLayout()->draw(&painter, context);
}
