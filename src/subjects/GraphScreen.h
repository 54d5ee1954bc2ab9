#pragma once

#include "GraphPanel.h"
#include "app/Screen.h"

#include <memory>

/// The grades of the subject in focus on one scale, for the year groups that the student picks.
class GraphScreen : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    GraphScreen(AppStage &stage, std::shared_ptr<const GradeCache> cache);

private:
    void setUp() override;
    void park() override;

    void yearselectedpress(int number);
    void graphtoolbackbuttonpress();

    CONTROL(GraphPanel, graphtool, Place::Right)
    CONTROL(Button, graphtoolbackbutton)
    CONTROL(GradeDescriptions, gradesdescribed)

    std::shared_ptr<const GradeCache> m_cache;
};
