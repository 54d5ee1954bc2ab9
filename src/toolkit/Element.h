#pragma once

#include "Turn.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// Something on the stage, as the code sees it. Its art is a QML item that binds to it and takes its name.
class Element : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(qreal x READ x NOTIFY xChanged)
    Q_PROPERTY(qreal y READ y NOTIFY yChanged)
    Q_PROPERTY(qreal alpha READ alpha NOTIFY alphaChanged)
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibleChanged)
    Q_PROPERTY(bool takesTaps READ takesTaps NOTIFY takesTapsChanged)

public:
    Element(QObject *parent, const QString &name);

    qreal x() const { return m_x; }
    void setX(qreal x) { change(m_x, x, &Element::xChanged); }

    qreal y() const { return m_y; }
    void setY(qreal y) { change(m_y, y, &Element::yChanged); }

    qreal alpha() const { return m_alpha; }
    void setAlpha(qreal alpha) { change(m_alpha, alpha, &Element::alphaChanged); }

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { change(m_visible, visible, &Element::visibleChanged); }
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    /// While false, taps pass through the element and all that it holds.
    bool takesTaps() const { return m_takesTaps; }
    void setTakesTaps(bool takesTaps) { change(m_takesTaps, takesTaps, &Element::takesTapsChanged); }

    /// Returns a step that puts this element (not its children) back as it is now.
    virtual Handler snapshot();

signals:
    void xChanged();
    void yChanged();
    void alphaChanged();
    void visibleChanged();
    void takesTapsChanged();

protected:
    /// The body of a property's setter.
    template<typename Value, typename Owner>
    void change(Value &member, const Value &value, void (Owner::*changed)())
    {
        if (member == value)
            return;
        member = value;
        emit(static_cast<Owner *>(this)->*changed)();
    }

private:
    qreal m_x = 0;
    qreal m_y = 0;
    qreal m_alpha = 1;
    bool m_visible = true;
    bool m_takesTaps = true;
};
