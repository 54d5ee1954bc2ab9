#pragma once

#include <QPainter>

/// The measures, colours and type of what the board paints. They end up in saved pictures, which are made
/// without QML and should not follow the app's theme.
namespace BoardLook {

/// The part of the board that is saved.
constexpr QRect Paper(0, 0, 430, 666);
/// The part that is painted, which goes on under the tools.
constexpr QRect Surface(0, 0, 480, 666);

constexpr QPainter::RenderHints Smooth =
    QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform;

constexpr QColor White(0xFF, 0xFF, 0xFF);
constexpr QColor Black(0x00, 0x00, 0x00);
constexpr QColor FaintRuling(0xDD, 0xE5, 0xF2);
constexpr QColor Ruling(0xB4, 0xC3, 0xDD);
constexpr QColor Dots(0x8D, 0x9B, 0xB8);
constexpr QColor BlueSheet(0xDC, 0xEC, 0xFF);
constexpr QColor Plastic(0xE7, 0xE7, 0xFB, 0xB0);
constexpr QColor Engraving(0x1B, 0x1F, 0x33);
constexpr QColor Steel(0x7F, 0x85, 0x9E);
constexpr QColor Handle(0x3F, 0x3D, 0xBC);
constexpr QColor StampInk(0xB3, 0x26, 0x1E, 0xD0);

inline QFont font(const QStringList &families, int pixelSize, QFont::Weight weight = QFont::Normal)
{
    QFont font(families);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

inline void drawCentredText(QPainter &painter, QPointF centre, const QString &text)
{
    painter.drawText(QRectF(centre, centre), Qt::AlignCenter | Qt::TextDontClip, text);
}

/// Puts a painter back as it was when the scope ends.
class PainterScope
{
public:
    explicit PainterScope(QPainter &painter)
        : m_painter(painter)
    {
        painter.save();
    }
    ~PainterScope() { m_painter.restore(); }
    Q_DISABLE_COPY_MOVE(PainterScope)

private:
    QPainter &m_painter;
};

} // namespace BoardLook
