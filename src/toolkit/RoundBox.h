#pragma once

#include "SharpItem.h"

#include <QColor>
#include <QObject>
#include <QQmlEngine>

/// The edge of a `RoundBox`, as `border` of a Qt Quick rectangle.
class RoundBoxBorder : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY changed)

public:
    using QObject::QObject;

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    qreal width() const { return m_width; }
    void setWidth(qreal width);

signals:
    void changed();

private:
    QColor m_color = Qt::black;
    qreal m_width = 0;
};

/// A box with rounded corners, drawn as a Qt Quick rectangle would be, that makes its first frame quickly and
/// stays sharp and whole on a scaled stage.
///
/// On the software renderer a rectangle with a radius paints its own picture of its corners when its node is
/// made, so a screen full of cards and buttons spends most of its first frame on corners. Every box here
/// shares the corners of its size and colours, and is painted in whole device pixels, so that no seam of what
/// lies beneath shows between its pieces. Other renderers get the same pieces as nodes of their own.
class RoundBox : public SharpItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(RoundBoxBorder *border READ border CONSTANT)

public:
    explicit RoundBox(QQuickItem *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    RoundBoxBorder *border() { return &m_border; }

    /// Whether boxes on the software renderer are painted at once (the default) or made of the nodes that
    /// other renderers get, so that tests can compare the two.
    static void paintOnSoftwareRenderer(bool painted);

signals:
    void colorChanged();
    void radiusChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *data) override;

private:
    QColor m_color = Qt::white;
    qreal m_radius = 0;
    RoundBoxBorder m_border;
};
