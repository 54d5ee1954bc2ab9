#pragma once

#include "ProfileEditor.h"
#include "SubjectAdder.h"
#include "SubjectEditor.h"
#include "app/Screen.h"

/// The hub of the app: the subject list, its forms, and the ways on from it.
class SubjectListScreen : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    explicit SubjectListScreen(AppStage &stage);

private:
    void setUp() override;
    void park() override;

    void armRow(SubjectRow &row);
    void armExtras();
    void focusbuttonpress(const SubjectRow &row);
    void leaveFor(Frame frame);
    void logoutbuttonpress();
    void signOut();

    CONTROL(SubjectList, list)
    CONTROL(ProfileEditor, profile, list)
    CONTROL(SubjectAdder, adder, list)
    CONTROL(SubjectEditor, editor, list)
    CONTROL(Confirmation, logoutmessage)
};
