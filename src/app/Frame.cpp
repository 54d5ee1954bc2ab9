/*
 * Converts between frames and screen codes by searching a short table of exceptions; a number
 * without an entry stays the same both ways.
 */
#include "Frame.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<Frame, ScreenCode>, 6> OwnCodes{{
    {Frame::Reminders, ScreenCode{50}},
    {Frame::ForumList, ScreenCode{51}},
    {Frame::ForumPosts, ScreenCode{52}},
    {Frame::Quizzes, ScreenCode{53}},
    {Frame::GapAnalysis, ScreenCode{55}},
    {Frame::Extracurricular, ScreenCode{56}},
}};

} // namespace

ScreenCode screenCodeOf(Frame frame)
{
    for (const auto &[owner, code] : OwnCodes) {
        if (owner == frame)
            return code;
    }
    // Quizzes, frame 31, has returned 53 by now; SubjectList has no entry and gives 10.
    return ScreenCode{int(frame)};
}

Frame frameOf(ScreenCode code)
{
    for (const auto &[owner, ownCode] : OwnCodes) {
        if (ownCode == code)
            return owner;
    }
    return Frame{int(code)};
}
