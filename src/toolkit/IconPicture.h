#pragma once

#include "SharpItem.h"

#include <QColor>
#include <QQmlEngine>

/// One of the Material icons, by its name, as `Icon` shows it, drawn once as a picture for the display's
/// pixels and shared by every icon of the same name, size and colour. The software renderer keeps no glyphs
/// larger than 64 pixels and draws their outlines in every frame that shows them, which for an icon as large
/// as a reward's shield costs most of the frame.
class IconPicture : public SharpItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY lookChanged)
    Q_PROPERTY(int size READ size WRITE setSize NOTIFY lookChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY lookChanged)

public:
    explicit IconPicture(QQuickItem *parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString &name);
    int size() const { return m_size; }
    void setSize(int size);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);

signals:
    void lookChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *data) override;

private:
    void changeLook();

    QString m_name;
    int m_size = 28;
    QColor m_color = Qt::black;
};
