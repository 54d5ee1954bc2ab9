#pragma once

#include "GapReport.h"
#include "toolkit/Button.h"
#include "toolkit/Label.h"

/// One question's objective and its feed-forward activities, with each answer under a cover.
class GapObjectivePanel : public Popup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    GapObjectivePanel(QObject *parent, const QString &name);

    /// Covers the answers again.
    void fill(const GapQuestion &shown);

    CONTROL(Label, question)
    CONTROL(Label, objective)
    CONTROL_FAMILY(Label, fftitle, GapQuestion::Activities, numberedAfterFirst)
    CONTROL_FAMILY(Label, feedforward, GapQuestion::Activities, numberedAfterFirst)
    CONTROL_FAMILY(Label, ffanswer, GapQuestion::Activities, numberedAfterFirst) // The answers' titles.
    CONTROL_FAMILY(Label, feedanswer, GapQuestion::Activities, numberedAfterFirst)
    CONTROL_FAMILY(Button, feedanswercover, GapQuestion::Activities, numberedAfterFirst)
    CONTROL(Button, submitwebsite) // Closes the panel.

private:
    static QString numberedAfterFirst(const QString &stem, int number);

    void uncoverdonepress(int number) { feedanswercover[number].hide(); }
};

/// What the teacher wrote about the assessment as a whole.
class GapWrittenReportPanel : public Popup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Popup::Popup;

    void fill(const GapReport &report);

    CONTROL(Label, studentname) // The report's heading.
    CONTROL_FAMILY(Label, www, 2)
    CONTROL_FAMILY(Label, ebi, 2)
    CONTROL_FAMILY(Label, ff, 2)
    CONTROL(Button, submitdate) // Closes the panel.
};
