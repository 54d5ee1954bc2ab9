/*
 * Sets how high the markers of the graph stand, by turning each grade into a number and that
 * number into a y. A grade that gives no number leaves its marker at its earlier height.
 */
#include "GraphPanel.h"

#include "GradeScale.h"
#include "app/Numbers.h"

namespace {

constexpr qreal OutOfSight = 10'000;
// A half term's marker is placed by the top of its art, and the others by their middle.
constexpr qreal HalfTermLift = 12;

} // namespace

GraphMarker::GraphMarker(QObject *parent, const QString &name)
    : Element(parent, name)
{
    setY(OutOfSight);
}

void GraphMarker::place(const QString &grade, qreal lift)
{
    // y grows downwards, so a better grade gives a smaller y: "4B" is 4.5 points, so 522.85 - 30 *
    // 4.5 = 387.85, or 375.85 with the half-term lift of 12.
    if (const std::optional<double> value = leadingDecimal(GradeScale::doConversion(grade)))
        setY(std::clamp(GraphPanel::Baseline - lift - GraphPanel::GradePoint * *value, -OutOfSight,
                        OutOfSight));
}

GraphYear::GraphYear(QObject *parent, const QString &name)
    : Element(parent, name)
{
    for (int number = 1; number <= halfTerms.size(); ++number)
        halfTerms[number].setObjectName(name + QString(number, u'i'));
    target.setObjectName(name + "target");
    hide();
}

QString GraphYear::nameOf(const QString &stem, int number)
{
    return stem + QString::number(YearTab::yeargroupOf(number));
}

void GraphYear::place(const GradeCache::Year &year)
{
    // Markers count from 1 and boxes from 0, so marker 1 takes Aut1.
    for (int number = 1; number <= halfTerms.size(); ++number)
        halfTerms[number].place(year.grades.at(number - 1), HalfTermLift);
    target.place(year.grades[GradeCache::Target]);
}
