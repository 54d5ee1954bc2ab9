#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace school {

/// Room for the bodies of the requests in flight, from when their heads are let in until the HTTP server lets
/// them go: for all of them together, and for those of each owner (a student, or the address of one who has
/// not signed in). However many uploads come at once, the service holds only so much of them, and no one
/// student takes all of it.
class Bodies
{
public:
    struct Limits
    {
        qint64 overall;
        qint64 perOwner;
    };

    /// Room taken for one body, given back when it goes.
    class Share
    {
    public:
        Share() = default;
        Share(Share &&other) noexcept;
        Share &operator=(Share &&other) noexcept;
        Share(const Share &) = delete;
        Share &operator=(const Share &) = delete;
        ~Share();

        qint64 size() const { return m_size; }

    private:
        friend class Bodies;
        Share(Bodies &bodies, QString owner, qint64 size);
        void giveBack();

        Bodies *m_bodies = nullptr;
        QString m_owner;
        qint64 m_size = 0;
    };

    explicit Bodies(Limits limits)
        : m_limits(limits)
    {}

    /// None if there is no room for it now.
    std::optional<Share> take(const QString &owner, qint64 size);

    qint64 taken() const { return m_taken; }

private:
    Limits m_limits;
    qint64 m_taken = 0;
    QHash<QString, qint64> m_owners;
};

} // namespace school
