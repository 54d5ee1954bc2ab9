/*
 * Steps the board through six patterned sheets and back to plain white. A press slides the sheet
 * in place off to the left and the next one in from the right. The x of each sheet carries the
 * animation: a change of it emits changed, and paint() turns it into an offset for the pattern.
 */
#include "BoardPaper.h"

#include "BoardLook.h"
#include "BoardSlide.h"
#include "PaperPatterns.h"

#include <array>

namespace {

struct SheetKind
{
    const char *name;
    void (*paint)(QPainter &);
    /// The x at which it covers the board.
    qreal place;
    qreal exit = -1000;
};

constexpr qreal Entrance = 1000;
constexpr std::array Kinds{
    SheetKind{"piepaper", PaperPatterns::pie, 210},
    SheetKind{"squarepaper", PaperPatterns::squares, 250},
    SheetKind{"gridpaper", PaperPatterns::graph, 140},
    SheetKind{"isometricpaper", PaperPatterns::isometric, 200},
    SheetKind{"squaredot", PaperPatterns::dots, 250},
    SheetKind{"bluepaper", PaperPatterns::blue, 40, -1500},
};

} // namespace

BoardPaper::BoardPaper(QObject *parent, const QString &name, Tweener &tweener)
    : QObject(parent)
    , m_tweener(tweener)
{
    setObjectName(name);
    for (const SheetKind &kind : Kinds)
        connect(&m_sheets.emplace_back(this, kind.name), &Element::xChanged, this, &BoardPaper::changed);
}

void BoardPaper::paperchangepress()
{
    if (papervalue > 0) {
        const SheetKind &leaving = Kinds[papervalue - 1];
        slideOnBoard(m_tweener, m_sheets[papervalue - 1], leaving.exit).from(leaving.place);
    }
    if (papervalue < Kinds.size())
        slideOnBoard(m_tweener, m_sheets[papervalue], Kinds[papervalue].place).from(Entrance);
    // From 5 this goes to 6, the last sheet, and from 6 to 7 % 7 = 0, the white board.
    papervalue = (papervalue + 1) % (Kinds.size() + 1);
}

// The constructor gives the sheets no place, so this has to run before the first paint.
void BoardPaper::reset()
{
    papervalue = 0;
    for (Element &sheet : m_sheets)
        placeOnBoard(m_tweener, sheet, Entrance);
}

void BoardPaper::paint(QPainter &painter) const
{
    painter.fillRect(BoardLook::Surface, BoardLook::White);
    for (size_t i = 0; i < Kinds.size(); ++i) {
        // At rest the offset is 0. A piepaper at x 310 is painted 310 - 210 = 100 to the right,
        // and at 480 or more, either way, it is out of sight.
        const qreal offset = m_sheets[i].x() - Kinds[i].place;
        if (qAbs(offset) >= BoardLook::Surface.width())
            continue;
        const BoardLook::PainterScope scope(painter);
        painter.translate(offset, 0);
        painter.setClipRect(BoardLook::Surface, Qt::IntersectClip);
        Kinds[i].paint(painter);
    }
}
