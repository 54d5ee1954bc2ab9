/*
 * Lays out reminders in rows for the screen that fetches them. The screen hands its reply to the
 * panel, which hides the rows not in use.
 */
#pragma once

#include "app/Screen.h"
#include "toolkit/Button.h"
#include "toolkit/Label.h"

class RemindersPanel : public Popup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int rowsInUse MEMBER m_rowsInUse NOTIFY filled)

public:
    using Popup::Popup;

    static constexpr int Rows = 8;

    void fill(const ReplyList &reply);

    CONTROL_FAMILY(Label, date, Rows)
    CONTROL_FAMILY(Label, reminder, Rows)
    CONTROL(Button, submitwebsite) // OK.

signals:
    // Sent after the last row has been set, so that rowsInUse is read when it is final.
    void filled();

private:
    int m_rowsInUse = 0;
};

/// What is coming up, shown between signing in and the subject list.
class RemindersScreen : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    explicit RemindersScreen(AppStage &stage);

private:
    void setUp() override;
    void park() override;

    void onLoginCompletereminder(const ReplyList &reply);
    void reminderbuttonpress();
    // Serves a refused request as well as a lost one.
    void onFinishloaderremindererror();

    CONTROL(RemindersPanel, reminders)
};
