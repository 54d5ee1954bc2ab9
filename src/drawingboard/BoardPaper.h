#pragma once

#include "toolkit/Element.h"

#include <deque>

class QPainter;
class Tweener;

/// The plain white board and the six sheets that take turns to slide over it.
class BoardPaper : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    BoardPaper(QObject *parent, const QString &name, Tweener &tweener);

    void paperchangepress();
    void reset();
    void paint(QPainter &painter) const;

signals:
    void changed();

private:
    Tweener &m_tweener;
    std::deque<Element> m_sheets;
    /// The number of the sheet in place, from 1, or 0 for none.
    size_t papervalue = 0;
};
