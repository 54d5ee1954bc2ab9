/*
 * Runs the built planner program in a process of its own, once for each bad setting, and expects
 * exit code 2 and a single line on standard error that holds the complaint.
 */
#include "support/Printers.h"

#include <QCoreApplication>
#include <QProcess>

TEST(CommandLine, ABadSettingEndsTheAppWithOneClearLine)
{
    struct Case
    {
        QString variable;
        QStringList arguments;
        std::string complaint;
    };
    // The third case has a good variable and a bad argument, so it also shows that the argument is
    // not passed over.
    const Case cases[] = {
        {"", {}, "no school service"},
        {"http://school.example", {}, "https://"},
        {"https://school.example", {"--server-base", "school.example"}, "https://"},
        {"https://school.example", {"--trust", "missing.pem"}, "missing.pem"},
    };
    for (const auto &[variable, arguments, complaint] : cases) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("PLANNER_SERVER_BASE", variable);
        // Qt can print a warning of its own under a locale that is not UTF-8, and that second line
        // would fail the count below.
        environment.insert("LC_ALL", "C.UTF-8");
        QProcess planner;
        planner.setProcessEnvironment(environment);
        planner.start(QCoreApplication::applicationDirPath() + "/planner", arguments);
        ASSERT_TRUE(planner.waitForFinished());

        const QByteArray printed = planner.readAllStandardError();
        EXPECT_EQ(planner.exitCode(), 2);
        EXPECT_EQ(printed.count('\n'), 1);
        EXPECT_THAT(printed.toStdString(), testing::HasSubstr(complaint));
    }
}
