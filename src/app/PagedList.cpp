/*
 * Works out a page's caption and its entries' positions.
 */
#include "PagedList.h"

PagedList::PagedList(int pageSize, ListPosition firstPosition)
    : m_pageSize(pageSize)
    , m_firstPosition(firstPosition)
{}

QString PagedList::caption() const
{
    return QString("Screen %1").arg(m_page);
}

QStringList PagedList::positions() const
{
    QStringList result;
    // With 10 rows from position 1, page 2 gives "11" to "20".
    for (int row = 1; row <= m_pageSize; ++row)
        result.append(QString::number(position(row)));
    return result;
}
