/*
 * Records how a screen's controls look and puts that back on demand, and keeps its pop-ups in a
 * list of their own to be parked.
 */
#include "Screen.h"

#include "AppStage.h"

Screen::Screen(AppStage &stage, Frame frame, const QString &art)
    : Presenter(stage)
    , m_frame(frame)
    , m_art("qrc:/qt/qml/Planner/" + art)
{}

void Screen::parkPopups()
{
    for (Popup *popup : m_popups)
        popup->park();
}

void Screen::renewVisit()
{
    stage().endVisit();
}

void Screen::recordDrawnState(const QObject &parent)
{
    for (QObject *child : parent.children()) {
        // The walk does not enter a pop-up, so neither it nor its contents are restored with the
        // rest.
        if (auto *popup = qobject_cast<Popup *>(child)) {
            m_popups.push_back(popup);
            continue;
        }
        if (auto *element = qobject_cast<Element *>(child))
            m_drawnState.push_back(element->snapshot());
        recordDrawnState(*child);
    }
}

void Screen::restoreDrawnState()
{
    for (const Handler &restore : m_drawnState)
        restore();
}

void Screen::setCurrent(bool current)
{
    // The signal goes out only on a real change.
    if (std::exchange(m_current, current) != current)
        emit currentChanged();
}
