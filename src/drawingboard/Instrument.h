#pragma once

#include "DragControl.h"
#include "toolkit/Control.h"

#include <QRectF>

class QPainter;

/// Something that lies over the drawing and is worked by its handles. It shows while it is on the board.
class Instrument : public Element
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// Where it lies among the instruments, the highest on top. Its handles are gripped at the same height.
    Q_PROPERTY(int level READ level NOTIFY levelChanged)

public:
    Instrument(QObject *parent, const QString &name);

    /// Puts it away, or brings it out in its starting place.
    void toggle();
    void putAway();

    /// What it shows of itself in a saved picture.
    void paint(QPainter &painter) const;
    /// The handles, which only the board on the screen shows, over the rest of it.
    void paintHandles(QPainter &painter) const;
    /// All that it paints, the handles included.
    QRectF paintedArea() const { return m_painted; }

    int level() const { return m_level; }
    void setLevel(int level) { change(m_level, level, &Instrument::levelChanged); }

signals:
    /// What it paints has changed within this area.
    void changed(const QRectF &area);
    /// One of its handles has been pressed.
    void used();
    /// It has been brought out.
    void shown();
    /// One of its handles has been moved.
    void dragged();
    void levelChanged();

protected:
    using Step = std::function<void(QPointF pointer)>;

    /// A handle that follows the pointer wherever it goes.
    void addTurningHandle(DragControl &handle, const QString &icon, const Step &step);
    /// A handle that ends up under the pointer, and so follows it only over the paper, where it can be
    /// reached.
    void addPlacingHandle(DragControl &handle, const QString &icon, const Step &step);
    /// To be called when it has moved or changed its look.
    void update();

    virtual void takeStartingPlace() = 0;
    virtual QRectF bodyBounds() const = 0;
    virtual void paintBody(QPainter &painter) const = 0;

private:
    struct Handle
    {
        const DragControl *control;
        QString icon;
    };

    std::vector<Handle> m_handles;
    QRectF m_painted;
    int m_level = 0;
};
