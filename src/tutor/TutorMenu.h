#pragma once

#include "TutorMenuPanels.h"
#include "app/Screen.h"

/// The home of the tutor area: the student's tutor record, the house feed and the ways to the other screens.
class TutorMenu : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    explicit TutorMenu(AppStage &stage);

private:
    void setUp() override;
    void park() override;

    void onLoginCompletetutrecord(const ReplyList &reply);
    void tutorrecordtransin();
    void savetutorprofilebuttonpress();
    void interestingfactbuttonpress();
    void onLoginCompleteinterestingfact(const ReplyList &reply);
    void factdonebuttonpress();

    void moveOnTo(Frame frame);
    void tutortargetbuttonpress();
    void tutortriumphbuttonpress();
    void tutoroverviewbuttonpress() { moveOnTo(Frame::PerformanceOverview); }
    void afltutorbuttonpress() { moveOnTo(Frame::AflHome); }
    void importancedatesbuttonpress2();
    void tutorbackbuttonpress();

    CONTROL(TutorRecord, tutorrecord, tweener())
    CONTROL(ButtonPanel, logout, "logoutbutton") // Goes back to the subject list.
    CONTROL(FactViewer, factviewer)
};
