#pragma once

#include "Button.h"
#include "Clip.h"

/// A button with several looks, such as a tab.
class ClipButton : public Button
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Button::Button;

    CONTROL(Clip, clip)
};

/// Marks the tab with this number, and no other.
inline void markOnly(Family<ClipButton> &tabs, int chosen)
{
    for (int number = 1; number <= tabs.size(); ++number)
        tabs[number].clip.setMarked(number == chosen);
}
