#include "FingerCursor.h"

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
    // Qt Quick hands a finger to a text field as a mouse of its own making.
    if (event->type() != QEvent::MouseButtonPress ||
        static_cast<QMouseEvent *>(event)->source() != Qt::MouseEventSynthesizedByQt)
        return false;
    QVariant position;
    const QPointF point = static_cast<QMouseEvent *>(event)->position();
    QMetaObject::invokeMethod(watched, "inputMethodQuery", Q_RETURN_ARG(QVariant, position),
                              Q_ARG(Qt::InputMethodQuery, Qt::ImCursorPosition), Q_ARG(QVariant, point));
    if (position.isValid())
        watched->setProperty("cursorPosition", position);
    return false;
}
