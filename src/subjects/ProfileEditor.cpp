#include "ProfileEditor.h"

ProfileEditor::ProfileEditor(Presenter *parent, const QString &name, SubjectList &list)
    : Presenter(parent, name)
    , m_list(list)
{}

void ProfileEditor::edityourprofilebuttonpress()
{
    m_list.giveWayToForm();
    editprofile.centreid.setText(user().editablelogincentreid);
    editprofile.userid.setText(user().editableloginusername);
    editprofile.updatepassword.setText(user().editableloginpassword);
    editprofile.yeargroup.setText(user().yeargroup);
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
    editprofile.saveprofile.disarm();
    slideOut(editprofile, Side::Left);
    const SignedInUser typed = typedProfile();
    if (typed == m_startingValues) {
        m_list.comeBackFromForm();
        m_list.fadeEntriesIn();
        return;
    }

    overlay().show();
    post("/checkprofile4.php", {{"idvalue", typed.iduser},
                                {"updatecentreid", typed.editablelogincentreid},
                                {"userid", typed.editableloginusername},
                                {"updatepassword", typed.editableloginpassword},
                                {"updateyear", typed.yeargroup}})
        .onAccepted([this, typed] { onLoginCompleteprofile4(typed); });
}

void ProfileEditor::onLoginCompleteprofile4(const SignedInUser &saved)
{
    if (saved.iduser != user().iduser)
        return; // The answer is so late that somebody else has signed in.
    user() = saved;
    m_list.subjectlistloadall();
    m_list.slideEntriesIn();
}
