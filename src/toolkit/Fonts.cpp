#include "Fonts.h"

#include <QDirIterator>
#include <QFontDatabase>

#include <mutex>

void loadFonts()
{
    static std::once_flag loaded;
    std::call_once(loaded, [] {
        for (QDirIterator font(":/fonts"); font.hasNext();)
            QFontDatabase::addApplicationFont(font.next());
    });
}
