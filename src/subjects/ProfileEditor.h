#pragma once

#include "GradeCache.h"
#include "SubjectList.h"
#include "toolkit/TextField.h"

class ProfileForm : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Panel::Panel;

    CONTROL(TextField, centreid, "0-9A-Z")
    CONTROL(TextField, userid, "A-Z") // The user name.
    CONTROL(TextField, updatepassword, "0-9A-Z")
    CONTROL(TextField, yeargroup, "0-9")
    CONTROL(Element, yearrefused) // Says which year groups there are.
    CONTROL(Button, saveprofile)
};

/// Lets the student change the sign-in details and the year group.
class ProfileEditor : public Presenter
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    ProfileEditor(Presenter *parent, const QString &name, SubjectList &list);

    void edityourprofilebuttonpress();

    CONTROL(ProfileForm, editprofile, Place::Parked)

private:
    SignedInUser typedProfile() const;
    void saveprofilebuttonpress();
    void onLoginCompleteprofile4();
    /// After a refusal or a failure: the panel as it was at Save, to send again or leave.
    void giveProfileBack(const SignedInUser &typed);

    SubjectList &m_list;
    SignedInUser m_startingValues;
};
