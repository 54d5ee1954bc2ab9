#pragma once

#include "GradePanels.h"

/// A grade's place on the graph. The code sets its height, and the art its column.
class GraphMarker : public Element
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    GraphMarker(QObject *parent, const QString &name);

    /// Stands the marker `lift` above the height of a grade. A text with no value leaves it where it is,
    /// which at first is out of sight.
    void place(const QString &grade, qreal lift = 0);
};

/// The markers of one year group, which are shown and hidden together.
class GraphYear : public Element
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    GraphYear(QObject *parent, const QString &name);

    /// "year7" for the first.
    static QString nameOf(const QString &stem, int number);

    void place(const GradeCache::Year &year);

    CONTROL_FAMILY(GraphMarker, halfTerms, GradeCache::HalfTerms)
    CONTROL(GraphMarker, target)
};

class GraphPanel : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(qreal baseline MEMBER Baseline CONSTANT)
    Q_PROPERTY(qreal gradePoint MEMBER GradePoint CONSTANT)

public:
    using Panel::Panel;

    /// The y of the value 0, and how much higher each further point stands.
    static constexpr qreal Baseline = 522.85;
    static constexpr qreal GradePoint = 30;

    CONTROL(Label, graphtitle)
    CONTROL_FAMILY(YearTab, yearselected, GradeCache::Years)
    CONTROL_FAMILY(GraphYear, year, GradeCache::Years, GraphYear::nameOf)
    CONTROL(GraphMarker, ks2result)
    CONTROL(Button, websites) // Opens the grade descriptions.
};
