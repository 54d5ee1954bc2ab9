#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>

class Button;
class QQuickItem;
class QQuickWindow;

/// Follows the mouse or the first finger across a whole window. While a press is held, wherever it began, it
/// tells each button that the pointer comes onto or leaves.
class PointerRouter : public QObject
{
public:
    explicit PointerRouter(QQuickWindow &window);

    /// The topmost item at or below `root` that would take a press at this point of the window.
    static QQuickItem *targetAt(QQuickItem *root, QPointF scenePosition);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void press(QPointF position);
    void move(QPointF position);
    Button *buttonAt(QPointF position) const;

    QQuickWindow &m_window;
    QPointer<Button> m_under;
    bool m_held = false;
};
