#pragma once

#include <QStringList>

/// Where an entry stands in the service's whole list.
using ListPosition = int;

/// The arithmetic of a list that shows one page at a time. Pages and their rows count from 1.
class PagedList
{
public:
    explicit PagedList(int pageSize, ListPosition firstPosition = 1);

    int pageSize() const { return m_pageSize; }
    int page() const { return m_page; }
    bool isFirstPage() const { return m_page == 1; }
    void turnToFirst() { m_page = 1; }
    void turnForward() { ++m_page; }
    void turnBack() { m_page = std::max(1, m_page - 1); }
    /// "Screen 2"
    QString caption() const;

    /// The number of entries on all pages.
    int total() const { return m_total; }
    void setTotal(int total) { m_total = total; }
    /// Whether there is nothing to show on any page. A later page can come back empty when entries have gone
    /// meanwhile, and the list is not empty for that.
    bool isEmpty() const { return m_total <= 0; }
    bool showsRow(int row) const { return m_total >= entriesBefore() + row; }
    bool hasNextPage() const { return showsRow(m_pageSize + 1); }

    ListPosition position(int row) const { return m_firstPosition + entriesBefore() + row - 1; }
    /// The positions of the page's rows, for a request's numbered fields.
    QStringList positions() const;

private:
    int entriesBefore() const { return (m_page - 1) * m_pageSize; }

    int m_pageSize;
    ListPosition m_firstPosition;
    int m_page = 1;
    int m_total = 0;
};
