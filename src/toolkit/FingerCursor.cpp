/*
 * Sees the field's events before the field does and, on a finger's press, asks it which text
 * position lies under the point and moves its cursor there.
 */
#include "FingerCursor.h"

#include "Finger.h"

void FingerCursor::setField(QQuickItem *field)
{
    if (m_field == field)
        return;
    if (m_field)
        m_field->removeEventFilter(this);
    m_field = field;
    if (m_field)
        m_field->installEventFilter(this);
    emit fieldChanged();
}

bool FingerCursor::eventFilter(QObject *watched, QEvent *event)
{
    // Qt Quick hands a finger to a text field as a mouse press of its own making.
    if (event->type() != QEvent::MouseButtonPress || !event->isSinglePointEvent())
        return false;
    const auto &press = static_cast<const QSinglePointEvent &>(*event);
    if (!isFinger(press))
        return false;
    QVariant position;
    const QPointF point = press.position();
    QMetaObject::invokeMethod(watched, "inputMethodQuery", Q_RETURN_ARG(QVariant, position),
                              Q_ARG(Qt::InputMethodQuery, Qt::ImCursorPosition), Q_ARG(QVariant, point));
    if (position.isValid())
        watched->setProperty("cursorPosition", position);
    // False lets the press go on to the field, which handles it with the cursor already moved.
    return false;
}
