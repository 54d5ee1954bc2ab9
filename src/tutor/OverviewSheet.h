#pragma once

#include "app/Form.h"
#include "app/GradeBoxes.h"
#include "app/ReplyList.h"
#include "toolkit/Button.h"

/// One subject's line of the sheet. Row 3 names its cells data3, then data3i to data3viii.
class OverviewRow : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    OverviewRow(QObject *parent, const QString &name);

    /// Six half terms and the target. The last column repeats the KS2 average, which all subjects share.
    static constexpr int OwnColumns = 7;
    static constexpr int SharedColumn = 8;

    CONTROL(Label, subject)
    CONTROL_FAMILY(TextField, cell, SharedColumn)
};

/// A page of the student's subjects with this year's grades.
class OverviewSheet : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Panel::Panel;

    static constexpr int Rows = 14;

    /// The number of subjects on all pages.
    static std::optional<int> totalIn(const ReplyList &page);
    void fill(const ReplyList &page);
    /// Puts the KS2 average into every row's last column, over whatever was typed there.
    void spreadSharedValue();
    /// Every row, the hidden ones too.
    Form fields() const;

    CONTROL_FAMILY(OverviewRow, data, Rows)
    CONTROL(TextField, data15i, GradeCharacters) // The KS2 average.
    /// One for each row's own columns, row by row, and a last one for the KS2 average.
    CONTROL_FAMILY(Clip, padlock, (Rows * OverviewRow::OwnColumns) + 1)
    CONTROL(Element, emptyNotice)
    CONTROL(Button, addtolist)
    CONTROL(ButtonPanel, savesubjectprofile, "saveprofile") // Saves the page.

private:
    void readLock(const ReplyList &page, int number, TextField &cell);
};
