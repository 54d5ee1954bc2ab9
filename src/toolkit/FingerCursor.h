#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

/// Puts the cursor of a text field where a finger lands on it, as the mouse does. Qt Quick moves the cursor
/// only when the finger is lifted, and by then the field has taken the focus and scrolled to where its cursor
/// was, so that the finger is over other text.
class FingerCursor : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *field READ field WRITE setField NOTIFY fieldChanged REQUIRED)

public:
    using QObject::QObject;

    QQuickItem *field() const { return m_field; }
    void setField(QQuickItem *field);

signals:
    void fieldChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QQuickItem> m_field;
};
