/*
 * Holds the finished items and the live stroke, and tells listeners which area each change
 * touches. A stroke starts live, grows through drawLine() and joins the items when stopDrawing()
 * is called. Signals follow the change they report, so a listener can paint from the new state at
 * once.
 */
#include "Drawing.h"

#include "BoardLook.h"
#include "platform/Log.h"

namespace {

QRectF boundsOf(const Drawing::Item &item)
{
    return std::visit([](const auto &mark) { return mark.bounds(); }, item);
}

void paint(QPainter &painter, const Drawing::Item &item)
{
    std::visit([&](const auto &mark) { mark.paint(painter); }, item);
}

} // namespace

void Drawing::startDrawing(Stroke stroke)
{
    // A stroke still under way is finished and kept, not overwritten.
    stopDrawing();
    m_live = std::move(stroke);
    qCDebug(plannerLog) << "stroke" << m_items.size() + 1;
    emit liveStrokeChanged(m_live->bounds());
}

void Drawing::drawLine(QPointF point)
{
    if (!m_live)
        return;
    const QRectF before = m_live->bounds();
    m_live->drawTo(point);
    // A new point moves the whole of a straight stroke, so its old bounds must be repainted along
    // with the new ones.
    if (m_live->isStraight())
        emit liveStrokeChanged(before | m_live->bounds());
    else
        emit liveStrokeGrew(m_live->lastSegmentBounds());
}

void Drawing::stopDrawing()
{
    // The live stroke is emptied before the signals go out, so it is never found both live and
    // finished.
    if (std::optional<Stroke> stroke = std::exchange(m_live, std::nullopt)) {
        emit liveStrokeChanged(stroke->bounds());
        add(std::move(*stroke));
    }
}

void Drawing::add(Item item)
{
    m_items.push_back(std::move(item));
    emit added(boundsOf(m_items.back()));
}

void Drawing::undo()
{
    if (m_items.empty())
        return;
    const QRectF area = boundsOf(m_items.back());
    m_items.pop_back();
    qCDebug(plannerLog) << "items left" << m_items.size();
    emit removed(area);
}

// A live stroke survives this; stopping it afterwards would add it to the emptied list.
void Drawing::clear()
{
    m_items.clear();
    emit removed(BoardLook::Surface);
}

void Drawing::paintFinished(QPainter &painter, const QRectF &area) const
{
    for (const Item &item : m_items) {
        if (boundsOf(item).intersects(area))
            paint(painter, item);
    }
}

// There must be at least one finished item, as there is whenever added is emitted.
void Drawing::paintNewest(QPainter &painter) const
{
    paint(painter, m_items.back());
}
