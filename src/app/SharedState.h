#pragma once

#include "Numbers.h"

#include <optional>

/// The signed-in student. These stay text because they go back to the service exactly as they came.
struct SignedInUser
{
    QString iduser;
    QString yeargroup;
    QString editablelogincentreid;
    QString editableloginusername;
    QString editableloginpassword;

    bool hasYearGroup() const { return leadingInteger(yeargroup) > 0; }
    bool operator==(const SignedInUser &) const = default;
};

/// While a screen's flag is set the student is coming back to it, so it slides in from the left.
struct ReturnPaths
{
    bool tutorbackpressvalue = false;          ///< The tutor menu.
    bool backtocurricular = false;             ///< The extracurricular activities.
    bool performancebackpressvalue = false;    ///< The subject menu, not the performance overview.
    bool gaptransvalue = false;                ///< The gap analysis list.
    bool assessmentbackpressvalue = false;     ///< The revision menu and its lists.
    bool feedbackbackpressvalue = false;       ///< The assessment-for-learning menu.
    bool forumbackpressed = false;             ///< The class forum list.
    bool homeworkannualbackpressvalue = false; ///< The homework record.
};

enum class DatesOpener { SubjectMenu, TutorMenu };
enum class HomeworkOpener { SubjectList, HomeworkRecord };
enum class RecordSource { Cache, Service };
enum class RevisionOpening { Menu, MindMapList };

/// The name that stands for the tutor group wherever a subject's name is expected.
inline const QString TutorGroup = QStringLiteral("TUTOR");

/// The names of a sign-in that the service has ended, for the sign-in screen to offer again.
struct KeptSignIn
{
    QString centre;
    QString userName;
};

/// What outlives a screen, and is read by another.
struct SharedState
{
    /// The signed-in details, a change to them included from the moment it is sent.
    SignedInUser user;
    /// While a change to `user` is on its way, what the service still holds.
    std::optional<SignedInUser> serviceHolds;
    std::optional<KeptSignIn> keptSignIn;
    QString subjectfocus;
    QString classfocus;
    ReturnPaths returns;
    DatesOpener importancedatesgoback = DatesOpener::SubjectMenu;
    HomeworkOpener homeworkchoice = HomeworkOpener::SubjectList;
    RecordSource recordreload = RecordSource::Service;
    RevisionOpening refreshrevision = RevisionOpening::Menu;

    const SignedInUser &heldByService() const { return serviceHolds ? *serviceHolds : user; }
    void signIn(const SignedInUser &signedIn)
    {
        user = signedIn;
        serviceHolds.reset();
    }
    void signOut() { signIn({}); }
    /// `user` takes the change at once, before the service has answered.
    void sendChange(const SignedInUser &change)
    {
        if (!serviceHolds)
            serviceHolds = user;
        user = change;
    }
    /// The service's answer to a change. One it did not keep gives way to what it holds, unless a later
    /// change has been sent since, or the student has signed out.
    void settleChange(const SignedInUser &change, bool kept)
    {
        if (!serviceHolds || user.iduser != change.iduser)
            return;
        if (user != change) {
            if (kept)
                serviceHolds = change;
            return;
        }
        if (!kept)
            user = *serviceHolds;
        serviceHolds.reset();
    }
};
