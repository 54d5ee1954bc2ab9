#pragma once

#include <QHash>
#include <QImage>
#include <QMutex>

#include <functional>

/// Pictures drawn once and shared by every item that shows the same one, such as the corners of a look or an
/// icon of a size and colour. A screen needs a few dozen, each a few kilobytes; should far more come, the
/// shelf starts again. Renderers may draw on a thread of their own, so it locks.
template<typename Key>
class PictureShelf
{
public:
    using Drawing = std::function<QImage(const Key &)>;

    explicit PictureShelf(Drawing draw)
        : m_draw(std::move(draw))
    {}

    QImage picture(const Key &key)
    {
        const QMutexLocker lock(&m_mutex);
        if (const auto found = m_pictures.constFind(key); found != m_pictures.cend())
            return *found;
        QImage drawn = m_draw(key);
        m_bytes += drawn.sizeInBytes();
        if (m_bytes > Budget) {
            m_pictures.clear();
            m_bytes = drawn.sizeInBytes();
        }
        m_pictures.insert(key, drawn);
        return drawn;
    }

private:
    static constexpr qsizetype Budget = 4 * 1024 * 1024;

    Drawing m_draw;
    QMutex m_mutex;
    QHash<Key, QImage> m_pictures;
    qsizetype m_bytes = 0;
};
