#pragma once

#include <QQuickItem>

/// An item whose content is drawn in the display's own pixels, for the scale at which it is shown: it asks to
/// be drawn again when the window, and so the stage's scale, changes size.
class SharpItem : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit SharpItem(QQuickItem *parent = nullptr);

protected:
    /// Display pixels to one of the item's units, as the item is shown now, and never 0.
    qreal deviceScale() const;

    void itemChange(ItemChange change, const ItemChangeData &value) override;
};
