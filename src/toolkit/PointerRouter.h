#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>

class Button;
class QQuickItem;
class QQuickWindow;
class QTouchEvent;

/// Follows the mouse or one finger across a whole window. While a press is held, wherever it began, it tells
/// each button that the pointer comes onto or leaves.
///
/// The window is worked by one pointer at a time, as a student works the app: the first finger down, while no
/// other finger or the mouse is held, is the one that counts until it is lifted. Other fingers go unseen, so
/// a hand that rests on the screen spoils no drag and taps nothing.
class PointerRouter : public QObject
{
public:
    explicit PointerRouter(QQuickWindow &window);

    /// The topmost item at or below `root` that would take a press at this point of the window.
    static QQuickItem *targetAt(QQuickItem *root, QPointF scenePosition);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static constexpr int NoFinger = -1;

    /// Whether the event was kept from the window.
    bool followFinger(QObject *window, QTouchEvent &event);
    void press(QPointF position);
    void move(QPointF position);
    Button *buttonAt(QPointF position) const;

    QQuickWindow &m_window;
    QPointer<Button> m_under;
    bool m_held = false;
    int m_finger = NoFinger;
    bool m_handingOn = false;
};
