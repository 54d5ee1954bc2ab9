#pragma once

#include "toolkit/Clip.h"
#include "toolkit/TextField.h"

/// What can be typed as a grade. Nobody aims for a U, so a target goes without it.
inline const QString GradeCharacters = QStringLiteral("0-9A-GU.*MIRPS");
inline const QString TargetGradeCharacters = QStringLiteral("0-9A-G.*MIRPS");

/// A box that a teacher has locked shows its padlock and cannot be edited.
inline void setLocked(TextField &box, Clip &padlock, bool locked)
{
    box.setTakesTaps(!locked);
    padlock.setMarked(locked);
}
