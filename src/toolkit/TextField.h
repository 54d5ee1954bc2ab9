#pragma once

#include "Label.h"

/// A text that the student can edit. Its limits govern what is typed or pasted, not what the code sets.
class TextField : public Label
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    TextField(QObject *parent, const QString &name, const QString &restriction = {});

    /// The characters that may be entered, singly or as ranges: "0-9A-Z". Empty admits all.
    /// A small letter that is not admitted enters as its capital, if that is.
    void setRestriction(const QString &restriction) { m_restriction = restriction; }
    void setMaximumLength(int length) { m_maximumLength = length; }

    /// For the field's art to call with its text and cursor after an edit. Returns where the cursor belongs.
    Q_INVOKABLE int edit(const QString &edited, int cursor);

private:
    bool admits(QChar character) const;
    QString admitted(QStringView entered) const;

    QString m_restriction;
    int m_maximumLength = LongestShownText;
};
