/*
 * Hands the address to the desktop, whose answer on success is dropped.
 */
#include "Browser.h"

#include <QDesktopServices>

void SystemBrowser::open(const QUrl &address)
{
    QDesktopServices::openUrl(address);
}
