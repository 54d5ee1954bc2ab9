/*
 * Registers the subject screens with the stage, giving the menu and the graph one grade cache
 * between them.
 */
#include "SubjectsArea.h"

#include "GraphScreen.h"
#include "SubjectListScreen.h"
#include "SubjectMenuScreen.h"
#include "TargetsScreen.h"
#include "app/AppStage.h"

void addSubjectsScreens(AppStage &stage)
{
    const auto grades = std::make_shared<GradeCache>();
    stage.add<SubjectListScreen>();
    stage.add<SubjectMenuScreen>(grades);
    stage.add<GraphScreen>(grades);
    stage.add<TargetsScreen>();
}
