#pragma once

#include "MindMapBoard.h"
#include "MindMapPanels.h"
#include "app/Epoch.h"
#include "app/PagedList.h"

/// The student's, the class's or everyone's mind maps, a page of thumbnails at a time.
class MindMapList : public Presenter
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    MindMapList(Presenter *parent, const QString &name, RevisionHub &hub, MindMapBoard &board);

    void setUp();
    void back();
    /// Loads the page and brings the list in.
    void reloadmindmaps();
    /// Raises the overlay and takes the list away, until it is next reloaded.
    Tween &dismiss(Side to);

    CONTROL(MindMapGrid, mindmapedit)

private:
    bool isOwn() const { return classorown == RevisionCollection::Own; }
    void openCollection(RevisionCollection collection);
    Request ask(const QByteArray &question, const Form &more, const Fallback &otherwise);
    void onLoginCompletemindmaptotal(const ReplyList &reply);
    void mindmapdata(int number);
    void loadThumbnail(MindMapSlot &slot, const QString &stem);
    void forwardbuttonpressmindmap();
    void addmindmappress();
    void editmindmappress(int number);

    void mindmapdeletefunction(int number);
    void mindmapdeleteyesbuttonpress(ListPosition mindmapdelete);
    void onLoginCompletemindmapdelete();

    CONTROL(MindMapDeletion, mindmapdeletemessage)

    RevisionHub &m_hub;
    MindMapBoard &m_board;
    RevisionCollection classorown = RevisionCollection::Own;
    PagedList m_pages{MindMapGrid::Slots};
    Epoch m_load;
    /// The list is in front, or is what the screen is waiting for.
    bool m_wanted = false;
};
