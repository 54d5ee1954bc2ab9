// Every file of art in the tree is built, compiles on its own, and imports of the app's modules only its own
// and those that its module uses. A file that names a type it does not import fails here, in a second, and
// not first in the test of a screen that shows it.

#include "support/Printers.h"

#include <QDir>
#include <QDirIterator>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>

namespace {

const QString Modules = QStringLiteral(":/qt/qml/Planner");

/// A file of art as the build lists it: its source, and the address that its program loads it from.
struct ArtFile
{
    QString source;
    QUrl address;
};

QList<ArtFile> artList()
{
    QFile list(PLANNER_ART_LIST);
    EXPECT_TRUE(list.open(QIODevice::ReadOnly)) << PLANNER_ART_LIST;
    QList<ArtFile> files;
    for (const QByteArray &line : list.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() == 3)
            files << ArtFile{QString::fromUtf8(fields[0]), QUrl(QString::fromUtf8(fields[2]))};
    }
    return files;
}

/// The QML files of a tree that the list leaves out. The build folders hold copies, not art of their own.
QStringList unlisted(const QString &tree, const QList<ArtFile> &listed)
{
    QStringList sources;
    for (const ArtFile &file : listed)
        sources << file.source;
    QStringList missed;
    for (QDirIterator files(tree, {"*.qml"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString path = files.next();
        const QString inTree = QDir(tree).relativeFilePath(path);
        if (!inTree.startsWith("build") && !inTree.startsWith('.') && !sources.contains(path))
            missed << inTree;
    }
    missed.sort();
    return missed;
}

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

TEST(Art, EveryFileOfTheTreeIsBuilt)
{
    const QList<ArtFile> listed = artList();
    EXPECT_GT(listed.size(), 100);
    EXPECT_EQ(unlisted(PLANNER_SOURCE_DIR, listed), QStringList())
        << "Art that no CMakeLists.txt builds, so that neither lint nor this test would read it";

    // A file put in a tree beside the listed ones, in a folder of its own and in a module's folder.
    const QTemporaryDir tree;
    for (const char *name : {"src/subjects/Listed.qml", "src/subjects/Stray.qml", "src/other/Stray.qml",
                             "build/debug/qml/Planner/Subjects/Listed.qml"}) {
        ASSERT_TRUE(QDir(tree.path()).mkpath(QFileInfo(name).path()));
        QFile file(tree.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(unlisted(tree.path(), {{tree.filePath("src/subjects/Listed.qml"), {}}}),
              QStringList({"src/other/Stray.qml", "src/subjects/Stray.qml"}));
}

TEST(Art, EveryFileCompilesWithTheImportsItHas)
{
    QQmlEngine engine;
    engine.addImportPath(":/qt/qml");
    for (const ArtFile &file : artList()) {
        // The app's art is loaded from the app's resources, as the app loads it; that of tests and
        // benchmarks, which this program does not carry, from the tree.
        const bool carried = QFile::exists(':' + file.address.path());
        EXPECT_TRUE(carried || !file.source.startsWith(PLANNER_SOURCE_DIR "/src/"))
            << file.source << " is not among the app's resources at " << file.address.toString();
        const QUrl address = carried ? file.address : QUrl::fromLocalFile(file.source);
        const QQmlComponent art(&engine, address, QQmlComponent::PreferSynchronous);
        EXPECT_TRUE(art.isReady()) << file.source << ":\n" << art.errorString();
    }
}

} // namespace
