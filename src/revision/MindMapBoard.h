#pragma once

#include "MapStem.h"
#include "RevisionHub.h"
#include "app/Epoch.h"
#include "drawingboard/DrawingBoard.h"
#include "toolkit/Confirmation.h"
#include "toolkit/TextField.h"

/// Asks for the title under which a new mind map is kept.
class MindMapTitleDialog : public Confirmation
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Confirmation::Confirmation;

    CONTROL(TextField, titletext, "0-9A-Za-z ")
};

/// The board in front of the revision screen: showing a stored mind map, or taking a new one and saving it.
class MindMapBoard : public Presenter
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    MindMapBoard(Presenter *parent, const QString &name, RevisionHub &hub);

    void setUp();
    /// Shows a stored picture, which a report names by its stem. The list must already be on its way out.
    void view(const QImage &picture, const MapStem &stem);
    /// A fresh board to draw on, with nothing saved yet. The list must already be on its way out.
    void startDrawing();
    /// Fades the board out, and runs `next` once it is put away.
    void leave(const Handler &next);

    CONTROL(DrawingBoard, img_mc, tweener(), platform())
    CONTROL(ButtonPanel, savepicture, "savepicture")
    CONTROL(ButtonPanel, reportmindmap, "reportmap") // Its place is in the board's own units.

private:
    /// The dimming layer and spinner show, but the board, the save bar and back can still be reached.
    Tween &veil();
    void bringBoardIn(qreal y, const Handler &shown);

    void reportmappress();
    void savepicturepress();
    void mindmapsaveyesbuttonpress();
    void createdfilename(const QString &titletext);
    void onLoginCompletemindmapsaved4b(const std::optional<MapStem> &name);
    void upload();
    Request send(const MapStem &name, const QImage &picture, const Handler &sent, const Fallback &otherwise);
    void saved();
    enum class Trouble { Lost, Refused };
    /// Says that the drawing was not saved; OK gives the board back to save again.
    void notSaved(Trouble trouble);
    /// Lowers the veil and gives the keyboard back to a text box that was open when the save began.
    void giveBoardBack();

    CONTROL(MindMapTitleDialog, mindmapsavemessage)

    RevisionHub &m_hub;
    /// Moves on each time the board is put away, for what was started while it was shown.
    Epoch m_showing;
    /// What the drawing on the board is known by on the service, once it has a name there.
    std::optional<MapStem> mindmapsavedfilename;
    std::optional<MapStem> mindmapviewing;
};
