#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>

class Button;
class QQuickItem;
class QQuickWindow;

/// Follows the mouse or the first finger across a whole window. It reports every press and release, whatever
/// lies under it, and between the two tells each button that the pointer comes onto or leaves.
class PointerRouter : public QObject
{
    Q_OBJECT

public:
    void watch(QQuickWindow &window);

    /// The topmost item at or below `root` that would take a press at this point of the window.
    static QQuickItem *targetAt(QQuickItem *root, QPointF scenePosition);

signals:
    void pressed();
    /// Comes before the tap that the same release completes.
    void released();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void press(QPointF position);
    void move(QPointF position);
    void release();
    Button *buttonAt(QPointF position) const;

    QQuickWindow *m_window = nullptr;
    QPointer<Button> m_under;
    bool m_held = false;
};
