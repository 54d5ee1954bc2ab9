#include "GradeCache.h"

#include "app/ReplyList.h"

#include <algorithm>

namespace {

// The reply holds a block of grades for each year, the KS2 average, then a block of lock flags for each year.
constexpr int Ks2Average = GradeCache::Years * GradeCache::Boxes;
constexpr int FirstLock = Ks2Average + 1;

} // namespace

GradeCache GradeCache::fromReply(const ReplyList &reply)
{
    GradeCache cache;
    int block = 0;
    for (Year &year : cache.years) {
        for (int box = 0; box < Boxes; ++box) {
            year.grades.at(box) = reply[block + box];
            // Among the flags the KS2 box comes first, not last.
            year.locked.at(box) = reply.number(FirstLock + block + (box + 1) % Boxes) == 1;
        }
        block += Boxes;
    }
    cache.setKs2Average(reply[Ks2Average]);
    return cache;
}

GradeCache::Year *GradeCache::find(int yeargroup)
{
    return FirstYear <= yeargroup && yeargroup < FirstYear + Years ? &years.at(yeargroup - FirstYear)
                                                                   : nullptr;
}

bool GradeCache::isKs2Locked() const
{
    return std::any_of(years.begin(), years.end(), [](const Year &year) { return year.locked[Ks2]; });
}

void GradeCache::setKs2Average(const QString &average)
{
    ks2average = average;
    for (Year &year : years)
        year.grades[Ks2] = average;
}
