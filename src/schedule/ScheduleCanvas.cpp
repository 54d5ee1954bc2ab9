/*
 * Paints a week's cells and its grid lines into one texture. The grid's signals ask for a repaint
 * of one cell or of the whole item, and painting fills the cells that meet the clip before the
 * lines go over them. A window resize goes through polish, which refits the texture and then
 * repaints everything.
 */
#include "ScheduleCanvas.h"

#include <QPainter>
#include <QQuickWindow>

namespace {

// With 64 rows this gives 17 lines, counting both edges.
constexpr int RowsInAnHour = 4;

} // namespace

ScheduleCanvas::ScheduleCanvas(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setOpaquePainting(true);
}

void ScheduleCanvas::setGrid(ScheduleGrid *grid)
{
    // Cuts both connections to the old grid at once, so that its changes no longer repaint this
    // canvas.
    if (m_grid)
        m_grid->disconnect(this);
    m_grid = grid;
    emit gridChanged();
    if (!grid)
        return;
    connect(grid, &ScheduleGrid::cellChanged, this,
            [this](int slot) { update(cellRect(slot).toAlignedRect()); });
    connect(grid, &ScheduleGrid::allCellsChanged, this, &ScheduleCanvas::updateAll);
}

void ScheduleCanvas::paint(QPainter *painter)
{
    if (!m_grid)
        return;
    const QRectF wanted = painter->hasClipping() ? painter->clipBoundingRect() : boundingRect();
    for (int slot = 1; slot <= ScheduleGrid::Slots; ++slot) {
        // Codes count from 1 and the colours from 0, so code 1 takes the first colour.
        if (const QRectF cell = cellRect(slot); cell.intersects(wanted))
            painter->fillRect(cell, m_colours.value(m_grid->lookOf(slot) - PlainCode));
    }
    drawLines(*painter);
}

void ScheduleCanvas::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickPaintedItem::itemChange(change, data);
    // The window is null when the item leaves its scene, and there is then nothing to watch.
    if (change != ItemSceneChange || !data.window)
        return;
    for (const auto resized : {&QWindow::widthChanged, &QWindow::heightChanged})
        connect(data.window, resized, this, &QQuickItem::polish);
    polish();
}

void ScheduleCanvas::updatePolish()
{
    // As many pixels as the scaled stage gives the grid, so that it stays sharp.
    setTextureSize(mapRectToScene(boundingRect()).size().toSize());
    updateAll();
}

void ScheduleCanvas::updateAll()
{
    // A plain update() would be narrowed to any cell that is painted before the next frame.
    update(boundingRect().toAlignedRect());
}

QRectF ScheduleCanvas::cellRect(int slot) const
{
    // Slot 66 gives 65 over 64, so column 1 and row 1: the second cell of the second day.
    const auto [column, row] = std::div(slot - 1, ScheduleGrid::Rows);
    const QSizeF cell(width() / ScheduleGrid::Columns, height() / ScheduleGrid::Rows);
    return {{column * cell.width(), row * cell.height()}, cell};
}

void ScheduleCanvas::drawLines(QPainter &painter) const
{
    // In whole pixels, so that the lines are all alike and none is lost in a small window.
    const qreal scale = painter.transform().m11();
    // At a scale of 2.6 a line is 2 pixels thick, and at 0.5 it is still 1.
    const qreal thickness = std::max(1, int(scale)) / scale;
    for (int column = 0; column <= ScheduleGrid::Columns; ++column) {
        // The last line would start on the right edge and fall outside, so it is moved in by its
        // own thickness.
        const qreal x = std::min(width() * column / ScheduleGrid::Columns, width() - thickness);
        painter.fillRect(QRectF(x, 0, thickness, height()), m_lineColour);
    }
    for (int row = 0; row <= ScheduleGrid::Rows; row += RowsInAnHour) {
        const qreal y = std::min(height() * row / ScheduleGrid::Rows, height() - thickness);
        painter.fillRect(QRectF(0, y, width(), thickness), m_lineColour);
    }
}
