#pragma once

#include <array>
#include <utility>

/// The stage's frames. Most hold a screen; the last four only lead on to another frame.
///
/// A new frame is named in `isFrame()` below too, and takes a number below 50 or above 56: those are the
/// codes of six screens (see `ScreenCode`), and crash recovery would take such a frame for one of them. The
/// build refuses either mistake.
enum class Frame {
    SignIn = 1,
    Reminders = 2,
    SubjectList = 10,
    SubjectHome = 11,
    TargetHome = 12,
    GraphHome = 13,
    RevisionHome = 14,
    AflHome = 15,
    TutorHome = 16,
    TriumphHome = 17,
    HomeworkList = 20,
    ImportantDates = 21,
    PerformanceOverview = 22,
    RevisionSchedule = 23,
    Timetable = 24,
    UsefulWebsites = 25,
    Rewards = 26,
    SkillsTests = 27,
    HomeworkRecord = 28,
    ForumList = 29,
    ForumPosts = 30,
    Quizzes = 31,
    GapAnalysis = 33,
    Extracurricular = 34,

    ToSubjectList = 9,
    ToTriumphHome = 18,
    ToRevisionHome = 19,
    CrashReplay = 49,
};

/// Identifies the screen on show. It is the number of the screen's frame, but for six screens, whose codes
/// lie from 50 to 56.
enum class ScreenCode : int {};

namespace frame_codes {

inline constexpr int FirstOwnCode = 50;
inline constexpr int LastOwnCode = 56;

inline constexpr std::array<std::pair<Frame, ScreenCode>, 6> OwnCodes{{
    {Frame::Reminders, ScreenCode{50}},
    {Frame::ForumList, ScreenCode{51}},
    {Frame::ForumPosts, ScreenCode{52}},
    {Frame::Quizzes, ScreenCode{53}},
    {Frame::GapAnalysis, ScreenCode{55}},
    {Frame::Extracurricular, ScreenCode{56}},
}};

} // namespace frame_codes

constexpr ScreenCode screenCodeOf(Frame frame)
{
    for (const auto &[owner, code] : frame_codes::OwnCodes) {
        if (owner == frame)
            return code;
    }
    return ScreenCode{int(frame)};
}

constexpr Frame frameOf(ScreenCode code)
{
    for (const auto &[owner, ownCode] : frame_codes::OwnCodes) {
        if (ownCode == code)
            return owner;
    }
    return Frame{int(code)};
}

/// Whether a number is one of the frames. Every frame is named here, which the compiler holds to: a switch
/// over an enum that leaves out one of its values is an error in this file.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"
constexpr bool isFrame(int number)
{
    switch (Frame{number}) {
    case Frame::SignIn:
    case Frame::Reminders:
    case Frame::SubjectList:
    case Frame::SubjectHome:
    case Frame::TargetHome:
    case Frame::GraphHome:
    case Frame::RevisionHome:
    case Frame::AflHome:
    case Frame::TutorHome:
    case Frame::TriumphHome:
    case Frame::HomeworkList:
    case Frame::ImportantDates:
    case Frame::PerformanceOverview:
    case Frame::RevisionSchedule:
    case Frame::Timetable:
    case Frame::UsefulWebsites:
    case Frame::Rewards:
    case Frame::SkillsTests:
    case Frame::HomeworkRecord:
    case Frame::ForumList:
    case Frame::ForumPosts:
    case Frame::Quizzes:
    case Frame::GapAnalysis:
    case Frame::Extracurricular:
    case Frame::ToSubjectList:
    case Frame::ToTriumphHome:
    case Frame::ToRevisionHome:
    case Frame::CrashReplay:
        return true;
    }
    return false;
}
#pragma GCC diagnostic pop

namespace frame_codes {

/// Whether every frame's number lies outside the codes, and its code leads back to it.
constexpr bool codesAreTrue()
{
    for (int number = 0; number < 1000; ++number) {
        if (!isFrame(number))
            continue;
        const bool amongCodes = number >= FirstOwnCode && number <= LastOwnCode;
        if (amongCodes || frameOf(screenCodeOf(Frame{number})) != Frame{number})
            return false;
    }
    return true;
}

} // namespace frame_codes

static_assert(
    frame_codes::codesAreTrue(),
    "A frame numbered 50 to 56 would be taken for the screen whose code that is, when recovery replays it");
