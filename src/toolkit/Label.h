#pragma once

#include "Element.h"

/// A text that the code sets. Taps pass through it.
class Label : public Element
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString text READ shownText NOTIFY textChanged)

public:
    using Element::Element;

    const QString &text() const { return m_text; }
    void setText(const QString &text) { change(m_text, text, &Label::textChanged); }
    bool isEmpty() const { return m_text.isEmpty(); }
    void clear() { setText({}); }

    Handler snapshot() override;

signals:
    void textChanged();

protected:
    /// Laying out more than this would stall the window, and a reply can be of any length.
    static constexpr int LongestShownText = 8000;

    QString shownText() const { return m_text.left(LongestShownText); }

private:
    QString m_text;
};
