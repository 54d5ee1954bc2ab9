/*
 * Shows a test's skills on numbered lines and keeps one mark for each. A reply and a tap on a
 * colour both go through the same setter, so the stored mark and the visible cloud agree, and
 * saving reads the stored marks back as numbers.
 */
#include "SkillSheet.h"

namespace {

SkillMark markOf(std::optional<int> number)
{
    // Only 1 to 3 are marks. A missing number, a 0 or a 4 gives None, so the cast never makes a
    // value outside the enum.
    const bool isMark = number && int(SkillMark::Red) <= *number && *number <= int(SkillMark::Green);
    return isMark ? SkillMark(*number) : SkillMark::None;
}

} // namespace

SkillLine::SkillLine(QObject *parent, const QString &name)
    : Panel(parent, name)
{
    red.arm([this] { setMark(SkillMark::Red); });
    amber.arm([this] { setMark(SkillMark::Amber); });
    green.arm([this] { setMark(SkillMark::Green); });
}

void SkillLine::setNumber(int number)
{
    const auto name = [number](Element &control, const QString &pattern) {
        control.setObjectName(pattern.arg(number));
    };
    name(skill, "skill%1");
    name(red, "red%1");
    name(amber, "amber%1");
    name(green, "green%1");
    name(clouda, "cloud%1a");
    name(cloudb, "cloud%1b");
    name(cloudc, "cloud%1c");
}

void SkillLine::setMark(SkillMark mark)
{
    // At most one cloud shows, and None hides all three.
    skillresult = mark;
    clouda.setVisible(mark == SkillMark::Red);
    cloudb.setVisible(mark == SkillMark::Amber);
    cloudc.setVisible(mark == SkillMark::Green);
}

SkillSheet::SkillSheet(QObject *parent, const QString &name)
    : Popup(parent, name)
{
    for (int number = 1; number <= line.size(); ++number)
        line[number].setNumber(number);
}

void SkillSheet::fill(const ReplyList &reply)
{
    for (int index = 0; index < line.size(); ++index) {
        SkillLine &each = line[index + 1];
        each.skill.setText(reply.decoded(2 * index));
        each.setMark(markOf(reply.number(2 * index + 1)));
        each.setVisible(!each.skill.isEmpty());
    }
}

QStringList SkillSheet::marks() const
{
    QStringList result;
    for (const SkillLine &each : line)
        result.append(QString::number(int(each.mark())));
    return result;
}
