/*
 * Counts the bytes reserved for request bodies, in total and per owner. `take` adds to both counts
 * and hands out a `Share`; destroying or overwriting that share subtracts the same amounts, so the
 * `Bodies` has to outlive its shares.
 */
#include "Bodies.h"

#include <utility>

namespace school {

std::optional<Bodies::Share> Bodies::take(const QString &owner, qint64 size)
{
    if (size == 0)
        return Share();
    qint64 &owned = m_owners[owner];
    if (m_taken + size > m_limits.overall || owned + size > m_limits.perOwner) {
        // The lookup above makes an entry for a new owner, which no share would ever remove.
        if (owned == 0)
            m_owners.remove(owner);
        return std::nullopt;
    }
    owned += size;
    m_taken += size;
    return Share(*this, owner, size);
}

Bodies::Share::Share(Bodies &bodies, QString owner, qint64 size)
    : m_bodies(&bodies)
    , m_owner(std::move(owner))
    , m_size(size)
{}

// The source loses its `Bodies`, so that the room is given back once, by the new holder.
Bodies::Share::Share(Share &&other) noexcept
    : m_bodies(std::exchange(other.m_bodies, nullptr))
    , m_owner(std::move(other.m_owner))
    , m_size(std::exchange(other.m_size, 0))
{}

Bodies::Share &Bodies::Share::operator=(Share &&other) noexcept
{
    if (this != &other) {
        giveBack();
        m_bodies = std::exchange(other.m_bodies, nullptr);
        m_owner = std::move(other.m_owner);
        m_size = std::exchange(other.m_size, 0);
    }
    return *this;
}

Bodies::Share::~Share()
{
    giveBack();
}

void Bodies::Share::giveBack()
{
    if (!m_bodies)
        return;
    const auto owned = m_bodies->m_owners.find(m_owner);
    *owned -= m_size;
    if (*owned == 0)
        m_bodies->m_owners.erase(owned);
    m_bodies->m_taken -= m_size;
    m_bodies = nullptr;
}

} // namespace school
