#pragma once

#include <QtGlobal>

#include <utility>

/// Lets a screen disown what it started earlier, since nothing withdraws a request once it is posted.
///
///     post("/quizinfoc.php", form).onReply(m_visit.guard([this](const ReplyList &card) { show(card); }));
class Epoch
{
public:
    Epoch() = default;
    Q_DISABLE_COPY_MOVE(Epoch)

    /// The handlers guarded so far will no longer run.
    void advance() { ++m_number; }

    template<typename Step>
    auto guard(Step step) const
    {
        return [this, number = m_number, step = std::move(step)](const auto &...arguments) {
            if (number == m_number)
                step(arguments...);
        };
    }

    /// As above, but `late` runs in place of a step that comes after an advance.
    template<typename Step, typename Late>
    auto guard(Step step, Late late) const
    {
        return [this, number = m_number, step = std::move(step),
                late = std::move(late)](const auto &...arguments) {
            if (number == m_number)
                step(arguments...);
            else
                late(arguments...);
        };
    }

private:
    int m_number = 0;
};
