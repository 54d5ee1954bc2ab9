#pragma once

#include "app/Screen.h"
#include "app/TitledList.h"

/// The class forums of the subject in focus.
class ForumListScreen : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    explicit ForumListScreen(AppStage &stage);

    /// The id of the forum that was opened last.
    const QString &forumnumber() const { return m_forumnumber; }

private:
    void setUp() override { forumcard.start(); }
    void park() override { forumcard.panel.park(); }

    Request loadforum();
    void gotoforum(const QString &id);

    CONTROL(TitledList, forumcard, TitledList::Layout::WithCreators, "dateback", returns().forumbackpressed)

    QString m_forumnumber;
};
