#include "ProfileEditor.h"

#include "app/AppStage.h"

namespace {

/// Grades are kept by year group, and only these have a year button to show them under. Empty is none yet.
bool isYearGroup(const QString &text)
{
    if (text.isEmpty())
        return true;
    for (int year = GradeCache::FirstYear; year < GradeCache::FirstYear + GradeCache::Years; ++year) {
        if (text == QString::number(year))
            return true;
    }
    return false;
}

} // namespace

ProfileEditor::ProfileEditor(Presenter *parent, const QString &name, SubjectList &list)
    : Presenter(parent, name)
    , m_list(list)
{
    editprofile.yearrefused.hide();
    connect(&editprofile.yeargroup, &Label::textChanged, &editprofile.yearrefused, &Element::hide);
}

void ProfileEditor::edityourprofilebuttonpress()
{
    m_list.giveWayToForm();
    editprofile.centreid.setText(user().editablelogincentreid);
    editprofile.userid.setText(user().editableloginusername);
    editprofile.updatepassword.setText(user().editableloginpassword);
    editprofile.yeargroup.setText(user().yeargroup);
    editprofile.yearrefused.hide();
    m_startingValues = user();
    slideIn(editprofile, Side::Right);
    editprofile.saveprofile.arm([this] { saveprofilebuttonpress(); });
}

SignedInUser ProfileEditor::typedProfile() const
{
    return {.iduser = user().iduser,
            .yeargroup = editprofile.yeargroup.text(),
            .editablelogincentreid = editprofile.centreid.text(),
            .editableloginusername = editprofile.userid.text(),
            .editableloginpassword = editprofile.updatepassword.text()};
}

void ProfileEditor::saveprofilebuttonpress()
{
    const SignedInUser typed = typedProfile();
    // A year group left as it was is the service's own; a new one must be a year that has grades.
    if (typed.yeargroup != m_startingValues.yeargroup && !isYearGroup(typed.yeargroup)) {
        editprofile.yearrefused.show();
        return;
    }
    editprofile.saveprofile.disarm();
    slideOut(editprofile, Side::Left);
    if (typed == m_startingValues) {
        m_list.comeBackFromForm();
        m_list.fadeEntriesIn();
        return;
    }

    // What was typed is the signed-in profile from here on: a reload or another save while this one travels
    // must not send the old details again. If the service does not keep it, what it holds comes back, even
    // once the student has moved on; only the panels and the list's reload belong to the visit.
    state().sendChange(typed);
    overlay().show();
    const Epoch::Stamp visit = stage().visits().now();
    post("/checkprofile4.php",
         {{"idvalue", typed.iduser},
          {"updatecentreid", typed.editablelogincentreid},
          {"userid", typed.editableloginusername},
          {"updatepassword", typed.editableloginpassword},
          {"updateyear", typed.yeargroup}},
         Fallback::own(
             [this, typed, visit] {
                 if (visit.isCurrent())
                     reportRefusal(ErrorPanel::General, [this, typed] { giveProfileBack(typed); });
             },
             [this, typed, visit] {
                 if (visit.isCurrent())
                     reportFailure(ErrorPanel::General, [this, typed] { giveProfileBack(typed); });
             }))
        .restoreWhenNotKept([this, typed] { state().settleChange(typed, false); })
        // A change kept after its visit is what an ended sign-in must offer, so its answer is heard then too.
        .outlivesVisit()
        .onAccepted([this, typed, visit] {
            state().settleChange(typed, true);
            if (visit.isCurrent())
                onLoginCompleteprofile4();
        });
}

void ProfileEditor::onLoginCompleteprofile4()
{
    m_list.subjectlistloadall();
    m_list.slideEntriesIn();
}

void ProfileEditor::giveProfileBack(const SignedInUser &typed)
{
    overlay().hide();
    editprofile.centreid.setText(typed.editablelogincentreid);
    editprofile.userid.setText(typed.editableloginusername);
    editprofile.updatepassword.setText(typed.editableloginpassword);
    editprofile.yeargroup.setText(typed.yeargroup);
    slideIn(editprofile, Side::Left);
    editprofile.saveprofile.arm([this] { saveprofilebuttonpress(); });
}
