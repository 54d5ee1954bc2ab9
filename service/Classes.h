#pragma once

#include "Call.h"

namespace school {

/// The id of the student's class in the subject that the field "subject" names, or none if they do not take
/// it. The school's own records decide, whatever class, year or centre the request claims.
std::optional<int> findClassId(Call &call, const Student &student);

/// The same for the student in the field "userid", who must take the subject.
int classIdOf(Call &call);

} // namespace school
