#pragma once

/// The stage's frames. Most hold a screen; the last four only lead on to another frame.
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

/// Identifies the screen on show. It is the number of the screen's frame, but for six screens.
enum class ScreenCode : int {};

ScreenCode screenCodeOf(Frame frame);
Frame frameOf(ScreenCode code);
