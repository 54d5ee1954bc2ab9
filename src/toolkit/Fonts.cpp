#include "Fonts.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>

#include <future>
#include <mutex>

namespace {

// Reading the system's font configuration is the larger part of what fonts cost the start.
std::future<void> &systemFonts()
{
    static std::future<void> found;
    return found;
}

} // namespace

void startLoadingFonts()
{
    if (!systemFonts().valid())
        systemFonts() = std::async(std::launch::async, [] { QFontDatabase::families(); });
}

void loadFonts()
{
    static std::once_flag loaded;
    std::call_once(loaded, [] {
        // A system that has these families installed too would otherwise win the match for some faces, and
        // each start would read its files: a compressed copy of the icons costs more than all the rest of
        // the type. A face added once the system's fonts are known takes the place of the system's face of
        // the same family and style, and is read from memory.
        startLoadingFonts();
        systemFonts().wait();
        // The files are stored uncompressed, so Qt reads them where they lie instead of copying them first.
        QString typeFamily;
        for (QDirIterator font(":/fonts"); font.hasNext();) {
            const QString path = font.next();
            const QResource file(path);
            const int id = QFontDatabase::addApplicationFontFromData(
                QByteArray::fromRawData(reinterpret_cast<const char *>(file.data()), qsizetype(file.size())));
            if (path.endsWith("/Inter-Regular.otf"))
                typeFamily = QFontDatabase::applicationFontFamilies(id).value(0);
        }
        // Every text names its family, but Qt Quick's text items look up the application's font as well, and
        // finding the system's default family would cost the start a match and a file of its own.
        QGuiApplication::setFont(QFont(typeFamily));
    });
}
