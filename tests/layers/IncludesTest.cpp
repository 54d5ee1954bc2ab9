// Every include of the app and the service names a header of its own module or of one that its module uses,
// as the build describes them, however it is spelled.

#include "IncludeRules.h"

#include <gtest/gtest.h>

namespace {

const IncludeRules &rules()
{
    static const IncludeRules rules(PLANNER_SOURCE_DIR, PLANNER_LAYERS);
    return rules;
}

std::string joined(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines)
        text += line + '\n';
    return text;
}

TEST(Includes, OfEveryFileKeepToTheModulesItsModuleUses)
{
    EXPECT_GE(rules().layers().size(), 14U) << "the layers that the build describes are too few";
    EXPECT_EQ(joined(rules().faultsOfTheTree()), "");
}

/// One include, in a file put among a module's own.
struct Probe
{
    const char *file;
    const char *include;
    /// What the fault says, or nothing for an include that is right.
    const char *fault;
};

TEST(Includes, ThatPointTheWrongWayFailHoweverTheyAreSpelled)
{
    const Probe probes[] = {
        {"src/subjects/Probe.cpp", R"(#include "../tutor/TutorArea.h")",
         "src/tutor, which src/subjects does not use"},
        {"src/subjects/Probe.cpp", R"(#  include "./../tutor/TutorArea.h" // x)",
         "which src/subjects does not use"},
        {"src/toolkit/Probe.cpp", R"(#include "toolkit/../app/Frame.h")",
         "src/app, which src/toolkit does not use"},
        {"src/toolkit/Probe.h", R"(#include <toolkit/../platform/Log.h>)", "which src/toolkit does not use"},
        {"src/app/Probe.cpp", R"(#include "../drawingboard/Drawing.h")", "which src/app does not use"},
        {"src/drawingboard/Probe.cpp", R"(#include "drawingboard/../app/Screen.h")",
         "which src/drawingboard does"},
        {"src/platform/Probe.cpp", R"(#include "../toolkit/Clock.h")", "which src/platform does not use"},
        // A header of an area that another area uses, reaching further than its includer may.
        {"src/schedule/Probe.h", R"(#include "../timetable/Timetable.h")", "which src/schedule does not use"},
        {"src/subjects/Probe.cpp", R"(#include "../../tests/support/Fakes.h")", "which lies in no module"},
        {"src/app/Probe.cpp", R"(#include "../main.cpp")", "src, which src/app does not use"},
        {"service/Probe.cpp", R"(#include "../src/app/Frame.h")", "which service does not use"},
        {"src/subjects/Probe.cpp", "#include PLANNER_HEADER", "cannot be followed"},
        {"src/subjects/more/Probe.cpp", R"(#include "app/Screen.h")",
         "src/subjects/more/Probe.cpp lies in no module"},
        // Where the layers allow the header, only its one spelling is taken.
        {"src/subjects/Probe.cpp", R"(#include "../app/Screen.h")", "is to be spelled app/Screen.h"},
        {"src/timetable/Probe.cpp", R"(#include "schedule//PaletteCode.h")",
         "is to be spelled schedule/Palette"},
        {"src/subjects/Probe.cpp", R"(#include "app/Screen.h")", ""},
        {"src/subjects/Probe.cpp", R"(#include "GradeCache.h")", ""},
        {"src/subjects/Probe.cpp", R"(#include "subjects/GradeCache.h")", ""},
        {"src/timetable/Probe.cpp", R"(#include "schedule/PaletteCode.h")", ""},
        {"src/Probe.cpp", R"(#include "tutor/TutorArea.h")", ""},
        {"src/subjects/Probe.cpp", "#include <QObject>", ""},
    };
    for (const Probe &probe : probes) {
        SCOPED_TRACE(std::string(probe.file) + ": " + probe.include);
        const std::vector<std::string> faults =
            rules().faults(std::string(PLANNER_SOURCE_DIR) + "/" + probe.file,
                           std::string("// A probe\n") + probe.include + "\n");
        if (*probe.fault == 0) {
            EXPECT_EQ(joined(faults), "");
        } else {
            ASSERT_EQ(faults.size(), 1U) << joined(faults);
            EXPECT_NE(faults.front().find(probe.fault), std::string::npos) << faults.front();
            EXPECT_TRUE(faults.front().starts_with(probe.file)) << faults.front();
        }
    }
}

} // namespace
