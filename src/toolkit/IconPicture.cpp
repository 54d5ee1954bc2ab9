/*
 * Draws an icon as a picture at the display's pixel size and shows it through one image node. The
 * setters store a new value and ask for a repaint; the next paint looks the picture up on the
 * shelf by name, pixels and colour, so it is drawn only when the shelf lacks it.
 */
#include "IconPicture.h"

#include "PictureShelf.h"

#include <QFont>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

namespace {

struct IconLook
{
    QString name;
    int pixels = 0;
    QRgb color = 0;

    friend bool operator==(const IconLook &, const IconLook &) = default;
};

size_t qHash(const IconLook &look, size_t seed = 0)
{
    return qHashMulti(seed, look.name, look.pixels, look.color);
}

QImage drawIcon(const IconLook &look)
{
    QImage picture(look.pixels, look.pixels, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Material Icons"));
    font.setPixelSize(look.pixels);
    font.setHintingPreference(QFont::PreferNoHinting);
    painter.setFont(font);
    painter.setPen(QColor::fromRgba(look.color));
    // The font joins the letters of the name into one glyph, so the text drawn is the name itself.
    painter.drawText(picture.rect(), Qt::AlignCenter, look.name);
    return picture;
}

PictureShelf<IconLook> &iconShelf()
{
    static PictureShelf<IconLook> shelf(drawIcon);
    return shelf;
}

} // namespace

IconPicture::IconPicture(QQuickItem *parent)
    : SharpItem(parent)
{
    setImplicitSize(m_size, m_size);
}

void IconPicture::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    changeLook();
}

void IconPicture::setSize(int size)
{
    if (size == m_size)
        return;
    m_size = size;
    setImplicitSize(size, size);
    changeLook();
}

void IconPicture::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    changeLook();
}

void IconPicture::changeLook()
{
    update();
    emit lookChanged();
}

QSGNode *IconPicture::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    // A size of 28 at a scale of 1.5 asks for a picture of 42 pixels, still shown 28 units wide.
    const int pixels = qRound(m_size * deviceScale());
    if (m_name.isEmpty() || pixels <= 0 || m_color.alpha() == 0) {
        // The scene graph leaves the old node to this method, so it is deleted before null is
        // returned.
        delete old;
        return nullptr;
    }
    auto *node = static_cast<QSGImageNode *>(old);
    if (!node) {
        node = window()->createImageNode();
        // Each paint makes a new texture; as its owner, the node deletes the one it replaces.
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
    }
    node->setTexture(window()->createTextureFromImage(iconShelf().picture({m_name, pixels, m_color.rgba()})));
    // Centred as the icon font's own text would be, whatever size the item is given.
    node->setRect(QRectF((width() - m_size) / 2, (height() - m_size) / 2, m_size, m_size));
    return node;
}
