#pragma once

#include "Journey.h"

#include <vector>

/// A walk by the sample student through one area, by taps alone, from page 1 of the subject list back to it.
/// It uses every endpoint of the area, saves a picture of every panel, and can be walked any number of times.
struct Tour
{
    const char *name;
    void (*walk)(StudentApp &app);
};

void tourGapAnalysis(StudentApp &app);
void tourOrganiser(StudentApp &app);
void tourClassroom(StudentApp &app);
void tourSubjects(StudentApp &app);
void tourTutor(StudentApp &app);
void tourPlanners(StudentApp &app);
void tourRevision(StudentApp &app);
void tourSignIn(StudentApp &app);
void tourRecovery(StudentApp &app);

inline const std::vector<Tour> AllTours{
    {"classroom", tourClassroom}, {"subjects", tourSubjects},   {"gap analysis", tourGapAnalysis},
    {"tutor", tourTutor},         {"organiser", tourOrganiser}, {"planners", tourPlanners},
    {"revision", tourRevision},   {"sign-in", tourSignIn},      {"recovery", tourRecovery},
};
