/*
 * Adds the classroom's screens to the stage. The forum list goes in before the forum posts,
 * because its forumnumber() is handed to their constructor.
 */
#include "ClassroomArea.h"

#include "AflMenu.h"
#include "ForumListScreen.h"
#include "ForumPostsScreen.h"
#include "QuizzesScreen.h"
#include "RewardsScreen.h"
#include "SkillsTestsScreen.h"
#include "app/AppStage.h"

void addClassroomScreens(AppStage &stage)
{
    stage.add<AflMenu>();
    stage.add<QuizzesScreen>();
    stage.add<SkillsTestsScreen>();
    const auto &forums = stage.add<ForumListScreen>();
    stage.add<ForumPostsScreen>(forums.forumnumber());
    stage.add<RewardsScreen>();
}
