#pragma once

#include "Call.h"

namespace school {

/// Whose cards or mind maps of a subject: the student's, the class's, or the year group's in every school.
enum class Collection { Own = 1, Class, Global };

/// The student's class for the subject and year group that the request names. It comes from the student's
/// subject list, not from the request.
QString classOf(Call &call);

/// The given columns of a collection in `revision_cards` or `mind_maps`. The oldest comes first, so that a
/// position still means the same entry after someone adds one. Only its author sees one that is not ready.
QList<Row> collectionOf(Call &call, Collection collection, const QString &table, const QString &columns);

} // namespace school
