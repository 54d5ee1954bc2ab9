#pragma once

#include <QString>

#include <array>

class ReplyList;

/// The grade record of the subject in focus, for all year groups. The subject menu keeps it and the graph
/// draws it.
struct GradeCache
{
    static constexpr int FirstYear = 7;
    static constexpr int Years = 7;
    static constexpr int HalfTerms = 6;

    /// The boxes of one year, in the order in which they are saved.
    enum Box { Aut1, Aut2, Spr1, Spr2, Sum1, Sum2, Target, Ks2, Boxes };

    struct Year
    {
        std::array<QString, Boxes> grades;
        std::array<bool, Boxes> locked{};
    };

    static GradeCache fromReply(const ReplyList &reply);

    /// Null for a year group that the record has no place for.
    Year *find(int yeargroup);
    /// There is one KS2 average, so a lock on it in any year holds for all.
    bool isKs2Locked() const;
    void setKs2Average(const QString &average);

    std::array<Year, Years> years;
    QString ks2average;
};
