#pragma once

#include "MapStem.h"
#include "RevisionHub.h"
#include "Thumbnail.h"
#include "toolkit/Clip.h"
#include "toolkit/Confirmation.h"

class MindMapSlot : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Panel::Panel;

    CONTROL(Label, mindmaptitle)
    CONTROL(Thumbnail, imgLoader)
    CONTROL(Button, editmindmap) // Opens the map for viewing.
    CONTROL(Button, deletemindmap)

    /// Always there once the thumbnail is loaded.
    std::optional<MapStem> filename;
};

class MindMapGrid : public RevisionPanel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using RevisionPanel::RevisionPanel;

    static constexpr int Slots = 4;

    CONTROL(Clip, collection) // Its look is the number of the RevisionCollection.
    CONTROL_FAMILY(MindMapSlot, mindmap, Slots)
    CONTROL(Element, emptyNotice)
    CONTROL(Label, mindmappage)
    CONTROL(Button, addtolist)
};

class MindMapDeletion : public Confirmation
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Confirmation::Confirmation;

    CONTROL(Label, titletext)
};
