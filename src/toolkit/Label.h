#pragma once

#include "Element.h"

/// A text that the code sets. Taps pass through it.
class Label : public Element
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString text READ shownText NOTIFY textChanged)
    Q_PROPERTY(QString wholeText READ scrolledText NOTIFY textChanged)
    Q_PROPERTY(bool tooLongToScroll READ isTooLongToScroll NOTIFY textChanged)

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
    /// Laying out more than this would stall the window, and a reply can be of any length. A text shown in a
    /// line or two is cut long after the view elides it.
    static constexpr int LongestShownText = 8000;
    /// A view that scrolls lays out all that it shows, and shows a reply whole up to this length.
    static constexpr int LongestScrolledText = 100'000;

    QString shownText() const { return m_text.left(LongestShownText); }
    /// For a view that scrolls: whole, or cut with an ellipsis where it is too long.
    QString scrolledText() const;
    bool isTooLongToScroll() const { return m_text.size() > LongestScrolledText; }

private:
    QString m_text;
};
