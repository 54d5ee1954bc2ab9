/*
 * Converts a timetable between its cells, the flat run of values in a reply and the fields of a
 * form. One walk, forEachValue(), fixes the order for both read() and toForm(), so a load and a
 * save cannot disagree. Lessons are numbered by week, then day, then period.
 */
#include "Timetable.h"

#include "app/Numbers.h"

namespace {

/// "week2p3thurs"
QString subjectField(LessonTime time)
{
    return QString("week%1p%2%3").arg(time.week).arg(time.period).arg(Timetable::shortDayName(time.day));
}

} // namespace

QString LessonTime::title() const
{
    return QString("%1 Period %2: Week %3")
        .arg(Timetable::shortDayName(day).toUpper())
        .arg(period)
        .arg(week == 1 ? "A" : "B");
}

std::optional<int> TimetableSettings::weeks() const
{
    return leadingIntegerWithin(noweek, 1, Timetable::Weeks);
}

std::optional<int> TimetableSettings::periods() const
{
    return leadingIntegerWithin(nolessons, 3, Timetable::Periods);
}

std::optional<bool> TimetableSettings::showsWeekend() const
{
    const std::optional<int> flag = leadingIntegerWithin(weekend, 0, 1);
    // Keeps "no value" apart from false, so callers can leave the layout alone.
    return flag ? std::optional(*flag == 1) : std::nullopt;
}

QString Timetable::shortDayName(int day)
{
    constexpr std::array<const char *, Days> names{"mon", "tues", "wed", "thurs", "fri", "sat", "sun"};
    // A day outside 1 to 7 makes at() throw.
    return names.at(day - 1);
}

int Timetable::numberOf(LessonTime time)
{
    // Week 2, Thursday, period 3 gives ((1 * 7) + 3) * 6 + 3 = 63.
    return ((time.week - 1) * Days + time.day - 1) * Periods + time.period;
}

LessonTime Timetable::timeOf(int number)
{
    // The inverse of numberOf(): 63 gives index 62, so week 62 / 42 + 1 = 2, day 10 % 7 + 1 = 4
    // and period 62 % 6 + 1 = 3.
    const int index = number - 1;
    return {.week = index / (Days * Periods) + 1,
            .day = index / Periods % Days + 1,
            .period = index % Periods + 1};
}

// The timetable is a deduced type so that read() can pass it writable and toForm() const.
void Timetable::forEachValue(auto &timetable, const auto &visit)
{
    visit("weeks", timetable.settings.noweek);
    visit("lessons", timetable.settings.nolessons);
    visit("weekend", timetable.settings.weekend);
    // Three separate passes, because all subjects come before the first room. Lesson 63 has its
    // subject at position 65, its room at 149 and its colour at 233.
    for (int number = 1; number <= Lessons; ++number)
        visit(subjectField(timeOf(number)), timetable[timeOf(number)].subject);
    for (int number = 1; number <= Lessons; ++number)
        visit(subjectField(timeOf(number)) + "room", timetable[timeOf(number)].room);
    for (int number = 1; number <= Lessons; ++number)
        visit("colour" + QString::number(number), timetable[timeOf(number)].colour);
}

void Timetable::read(const ReplyList &reply)
{
    int position = 0;
    forEachValue(*this, [&](const QString &, QString &value) { value = reply[position++]; });
}

Form Timetable::toForm() const
{
    Form form;
    forEachValue(*this, [&](const QString &field, const QString &value) { form.add({{field, value}}); });
    return form;
}
