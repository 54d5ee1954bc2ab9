#pragma once

#include "SkillSheet.h"
#include "app/Screen.h"
#include "app/TitledList.h"

/// The skills tests of the subject in focus, in which the student marks each skill red, amber or green.
class SkillsTestsScreen : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    explicit SkillsTestsScreen(AppStage &stage);

private:
    void setUp() override;
    void park() override;

    Request loadskillstest();
    /// Ticks the completed tests, and returns how many tests there are.
    int onLoginCompleteskillstest(const ReplyList &reply);
    Form aboutTest() const;
    void loadtest(const QString &id);
    void skillsheettransition();
    void savetestbuttonpress();
    /// A list or test that did not come is said on the panel, whose OK runs `recovery`.
    Fallback orGiveBack(const Handler &recovery);

    bool skillsbackpressed = false;
    CONTROL(TitledList, skillstest, TitledList::Layout::Plain, "skillstestback", skillsbackpressed)
    CONTROL(SkillSheet, skillsheet)

    int testinitiate = 0; // The id of the test on the sheet.
};
