#pragma once

#include "toolkit/Button.h"
#include "toolkit/Label.h"

/// One two-digit part of a date, between buttons that step it round its range. It knows no calendar.
/// A stepper named "day" has the buttons "daydown" and "dayup".
class DateStepper : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    struct Range
    {
        int lowest;
        int highest;
    };
    static constexpr Range Days{1, 31};
    static constexpr Range Months{1, 12};
    static constexpr Range Years{0, 99};

    DateStepper(QObject *parent, const QString &name, const QString &fieldName, Range range);

    const QString &text() const { return field.text(); }
    void setText(const QString &text) { field.setText(text); }

    CONTROL(Label, field)
    CONTROL(Button, down)
    CONTROL(Button, up)

private:
    void step(int by);

    Range m_range;
};
