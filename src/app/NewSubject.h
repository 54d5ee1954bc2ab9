#pragma once

#include "Form.h"
#include "SharedState.h"

/// What the student has typed into a form that adds a subject.
struct NewSubject
{
    static constexpr const char *Endpoint = "/addsubject.php";

    QString name;
    QString className;

    /// Submitting a blank form cancels it.
    bool isBlank() const { return name.isEmpty() && className.isEmpty(); }
    /// A subject with the tutor group's name could not be told from it.
    bool canBeAdded() const { return !name.isEmpty() && !className.isEmpty() && name != TutorGroup; }

    Form formFor(const SignedInUser &user) const
    {
        return {{"userid", user.iduser},
                {"addsubject", name},
                {"addclass", className},
                {"yearselected", user.yeargroup}};
    }
};
