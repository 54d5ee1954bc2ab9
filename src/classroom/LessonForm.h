#pragma once

#include "app/Form.h"
#include "app/SharedState.h"

/// Says who is asking and in which lesson, for a pad's sign-in and for the race.
inline Form lessonForm(const SharedState &state)
{
    return {{"userid", state.user.iduser},
            {"yeargroup", state.user.yeargroup},
            {"subject", state.subjectfocus},
            {"classname", state.classfocus},
            {"centreid", state.user.editablelogincentreid},
            {"username", state.user.editableloginusername}};
}
