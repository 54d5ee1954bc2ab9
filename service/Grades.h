#pragma once

#include "Call.h"

namespace school {

struct Grade
{
    QString text;
    bool locked = false;

    QString lockFlag() const { return locked ? "1" : "0"; }
};

/// The six half terms from autumn to summer, then the year's target.
constexpr int BoxesInAYear = 7;

QList<Grade> gradesOf(Database &database, int subjectId, int yeargroup);
Grade ks2AverageOf(Database &database, int studentId);

/// Stores the grades in `fields`, one field for each box of the year. The app sends locked boxes along with
/// the open ones, so they are passed over rather than refused.
void saveGrades(Call &call, int subjectId, int yeargroup, const QStringList &fields);
/// The same for the student's KS2 average.
void saveKs2Average(Call &call, int studentId, const QString &field);

} // namespace school
