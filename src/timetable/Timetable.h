#pragma once

#include "app/Form.h"
#include "app/ReplyList.h"

#include <array>

/// When a lesson is. All three count from 1: Week A, Monday, the first period.
struct LessonTime
{
    int week = 1;
    int day = 1;
    int period = 1;

    /// "THURS Period 4: Week B"
    QString title() const;
};

/// These stay text because they go back to the service exactly as they came.
struct LessonCell
{
    QString subject;
    QString room;
    QString colour; ///< A PaletteCode.
};

struct TimetableSettings
{
    QString noweek;    ///< The number of weeks, 1 or 2.
    QString nolessons; ///< The number of periods in a day, 3 to 6.
    QString weekend;   ///< 1 if Saturday and Sunday show, and 0 if not.

    /// Each is none while its text names none of its values.
    std::optional<int> weeks() const;
    std::optional<int> periods() const;
    std::optional<bool> showsWeekend() const;
};

/// All that the service keeps of a timetable. It has every lesson, whichever of them the settings hide.
class Timetable
{
public:
    static constexpr int Weeks = 2;
    static constexpr int Days = 7;
    static constexpr int Periods = 6;
    static constexpr int Lessons = Weeks * Days * Periods;
    /// The settings, then the subjects, the rooms and the colours of all the lessons.
    static constexpr int Values = 3 + 3 * Lessons;

    /// "mon", "tues" and so on, as in the names of controls and form fields.
    static QString shortDayName(int day);

    LessonCell &operator[](LessonTime time) { return m_lessons.at(numberOf(time) - 1); }
    const LessonCell &operator[](LessonTime time) const { return m_lessons.at(numberOf(time) - 1); }

    void read(const ReplyList &reply);
    Form toForm() const;

    TimetableSettings settings;

private:
    static int numberOf(LessonTime time);
    static LessonTime timeOf(int number);
    /// Calls `visit` with the field name and the text of each value, in the order of the load and the save.
    static void forEachValue(auto &timetable, const auto &visit);

    std::array<LessonCell, Lessons> m_lessons;
};
