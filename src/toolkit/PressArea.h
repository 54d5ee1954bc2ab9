#pragma once

#include <QQuickItem>

/// The base of the items that a press works: it follows one press, by the mouse or by a finger, from where it
/// lands until it is let go or taken away.
///
/// A finger is taken as a touch, not as the mouse that Qt Quick would make of it. Qt Quick makes a double
/// click of a second tap that comes quickly and near the first, by the phone's own measure of quick and near,
/// and drops the rest of that tap when the double click is not wanted: a finger tapping down a column would
/// work every other cell.
class PressArea : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit PressArea(QQuickItem *parent = nullptr);

    /// Hands a move of a finger, in an event that the window got, to the area that holds that finger. Qt
    /// Quick would keep it back until the next frame and then hand on only the last move, so that a quick
    /// stroke lost its corners. False, with nothing done, where no area holds the finger, or where an item
    /// above the area watches its moves so as to take the drag over, as a list that scrolls does: those go
    /// through Qt Quick.
    static bool takeFingerMove(const QPointerEvent &event, const QEventPoint &point);

protected:
    /// Positions are in the scene's units.
    virtual void pressStarted(QPointF scenePosition) = 0;
    virtual void pressMoved(QPointF scenePosition) = 0;
    virtual void pressReleased(QPointF scenePosition) = 0;
    /// The press was taken away before its release: by a grab, a cancelled touch, or the item going away.
    virtual void pressCancelled() = 0;

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;
    void touchEvent(QTouchEvent *event) override;
    void touchUngrabEvent() override;

private:
    enum class Holder { Nobody, Mouse, Finger };

    void cancel();

    Holder m_held = Holder::Nobody;
    int m_finger = -1;
};
