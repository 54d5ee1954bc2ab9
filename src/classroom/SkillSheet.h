#pragma once

#include "app/ReplyList.h"
#include "toolkit/Button.h"
#include "toolkit/Label.h"

enum class SkillMark { None, Red, Amber, Green };

/// One skill of a test, with a button and a marker for each mark.
class SkillLine : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    SkillLine(QObject *parent, const QString &name);

    /// Names the controls after the line: "skill3", "red3", "cloud3a" and so on.
    void setNumber(int number);

    SkillMark mark() const { return skillresult; }
    void setMark(SkillMark mark);

    CONTROL(Label, skill)
    CONTROL(Button, red)
    CONTROL(Button, amber)
    CONTROL(Button, green)
    CONTROL(Element, clouda)
    CONTROL(Element, cloudb)
    CONTROL(Element, cloudc)

private:
    SkillMark skillresult = SkillMark::None;
};

class SkillSheet : public Popup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    SkillSheet(QObject *parent, const QString &name);

    /// Shows a test's reply: a text and a mark for each line.
    void fill(const ReplyList &reply);
    /// Those of all the lines as numbers, whether a line shows or not.
    QStringList marks() const;

    CONTROL_FAMILY(SkillLine, line, 8)
    CONTROL(Button, savesubject) // Saves the marks.
};
