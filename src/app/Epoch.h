#pragma once

#include <QtGlobal>

#include <utility>

/// A count that moves on when what was started before it no longer counts, since nothing withdraws a request
/// or a slide once it is under way. The stage keeps one for screen visits (see Request); a screen keeps its
/// own only where a newer ask replaces an older one within a visit, as a fresh page load does.
///
///     post("/quizinfoc.php", form).onReply(m_card.guard([this](const ReplyList &card) { show(card); }));
class Epoch
{
public:
    /// Remembers where the count stood.
    class Stamp
    {
    public:
        bool isCurrent() const { return m_number == m_epoch->m_number; }

    private:
        friend class Epoch;
        Stamp(const Epoch &epoch, int number)
            : m_epoch(&epoch)
            , m_number(number)
        {}

        const Epoch *m_epoch;
        int m_number;
    };

    Epoch() = default;
    Q_DISABLE_COPY_MOVE(Epoch)

    /// The stamps taken and the handlers guarded so far are out of date.
    void advance() { ++m_number; }
    Stamp now() const { return {*this, m_number}; }

    template<typename Step>
    auto guard(Step step) const
    {
        return [stamp = now(), step = std::move(step)](const auto &...arguments) {
            if (stamp.isCurrent())
                step(arguments...);
        };
    }

private:
    int m_number = 0;
};
