#pragma once

#include "ScheduleGrid.h"

#include <QQuickPaintedItem>

/// Draws all the cells of a ScheduleGrid as one picture, and redraws only the cell that changes. The software
/// renderer would spend time on every frame for each of 448 rectangles.
class ScheduleCanvas : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ScheduleGrid *grid READ grid WRITE setGrid NOTIFY gridChanged REQUIRED)
    Q_PROPERTY(QList<QColor> colours MEMBER m_colours REQUIRED)
    Q_PROPERTY(QColor lineColour MEMBER m_lineColour REQUIRED)

public:
    explicit ScheduleCanvas(QQuickItem *parent = nullptr);

    ScheduleGrid *grid() const { return m_grid; }
    void setGrid(ScheduleGrid *grid);

    void paint(QPainter *painter) override;

signals:
    void gridChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void updatePolish() override;

private:
    void updateAll();
    QRectF cellRect(int slot) const;
    void drawLines(QPainter &painter) const;

    ScheduleGrid *m_grid = nullptr;
    QList<QColor> m_colours;
    QColor m_lineColour;
};
