#pragma once

#include "Control.h"
#include "Element.h"

/// The places on x that panels move between.
namespace Place {
constexpr qreal Shown = 0;
constexpr qreal Right = 800;
constexpr qreal Left = -800;
constexpr qreal Parked = 1000;
} // namespace Place

/// A group of controls that slides and fades as one. Subclasses declare theirs with CONTROL.
class Panel : public Element
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool inSight READ isInSight NOTIFY inSightChanged)

public:
    Panel(QObject *parent, const QString &name, qreal x = Place::Shown);

    void park() { setX(Place::Parked); }

    /// False while the panel is hidden, fully transparent or off the stage: it is then neither drawn nor
    /// tapped.
    bool isInSight() const { return m_inSight; }

signals:
    void inSightChanged();

private:
    void updateInSight();

    bool m_inSight = true;
};

/// A panel above the dimming layer. It starts parked, and its controls keep their state between visits.
class Popup : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    Popup(QObject *parent, const QString &name);

    /// True while it stands in its shown place.
    bool isOpen() const;
};
