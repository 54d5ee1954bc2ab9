// Every file of art compiles on its own, and imports of the app's modules only its own and those that its
// module uses. A file that names a type it does not import fails here, in a second, and not first in the test
// of a screen that shows it.

#include "support/Printers.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>

namespace {

const QString Modules = QStringLiteral(":/qt/qml/Planner");

/// A module of art as its qmldir declares it: its name, the modules it uses, and its files.
struct ArtModule
{
    QString name;
    QStringList uses;
    QStringList files;
};

QList<ArtModule> artModules()
{
    QList<ArtModule> modules;
    for (const QFileInfo &folder : QDir(Modules).entryInfoList(QDir::Dirs)) {
        QFile qmldir(folder.filePath() + "/qmldir");
        if (!qmldir.open(QIODevice::ReadOnly))
            continue;
        ArtModule module;
        for (const QByteArray &line : qmldir.readAll().split('\n')) {
            const QList<QByteArray> words = line.simplified().split(' ');
            if (words.size() == 2 && words[0] == "module")
                module.name = words[1];
            else if (words.size() == 2 && words[0] == "depends")
                module.uses << words[1];
        }
        const QDir files(folder.filePath());
        for (const QString &file : files.entryList({"*.qml"}, QDir::Files))
            module.files << files.filePath(file);
        modules << module;
    }
    return modules;
}

/// The app's modules that a file imports.
QStringList plannerImports(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    QStringList imports;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.size() >= 2 && words[0] == "import" && words[1].startsWith("Planner."))
            imports << words[1];
    }
    return imports;
}

TEST(Art, ThereIsSomeInEveryModuleOfTheApp)
{
    QStringList names;
    for (const ArtModule &module : artModules()) {
        EXPECT_FALSE(module.files.isEmpty()) << module.name;
        names << module.name;
    }
    for (const char *name : {"Planner.Toolkit", "Planner.App", "Planner.DrawingBoard", "Planner.Subjects"})
        EXPECT_TRUE(names.contains(name)) << name << " in " << names.join(' ');
}

TEST(Art, ImportsOnlyItsOwnModuleAndThoseItUses)
{
    for (const ArtModule &module : artModules()) {
        for (const QString &file : module.files) {
            for (const QString &imported : plannerImports(file)) {
                EXPECT_TRUE(imported == module.name || module.uses.contains(imported))
                    << file << " imports " << imported << ", which is not among the modules that "
                    << module.name << " uses (USES in its CMakeLists.txt)";
            }
        }
    }
}

TEST(Art, EveryFileCompilesWithTheImportsItHas)
{
    QQmlEngine engine;
    engine.addImportPath(":/qt/qml");
    for (const ArtModule &module : artModules()) {
        for (const QString &file : module.files) {
            const QQmlComponent art(&engine, QUrl("qrc" + file), QQmlComponent::PreferSynchronous);
            EXPECT_TRUE(art.isReady()) << file << ":\n" << art.errorString();
        }
    }
}

} // namespace
