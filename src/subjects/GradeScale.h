#pragma once

#include <QString>

/// Puts levels, letter grades and vocational grades on one scale from 0 to 10.
namespace GradeScale {

/// The number, as text, that a grade stands for: "4B" gives "4.5". Any other text comes back as it is.
QString doConversion(const QString &grade);

} // namespace GradeScale
