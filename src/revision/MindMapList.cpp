/*
 * Pages through the mind maps of one collection and hands a chosen map to the board. A press in
 * the revision menu picks the collection; setUp() prepares the panels without loading, and
 * reloadmindmaps() asks for the total. That reply shows the slots and starts separate requests for
 * names and pictures, which fill in after the list has been brought in. The replies to these
 * requests pass through m_load, so that advancing it drops what an earlier page or collection
 * still had under way.
 */
#include "MindMapList.h"

#include "MapJpeg.h"
#include "platform/Background.h"
#include "platform/Platform.h"

#include <QtConcurrentRun>

namespace {

constexpr QRectF OwnThumbnail(65, 60, 90, 139.5);
constexpr QRectF SharedThumbnail(45, 10, 120, 186);

/// Only an empty collection and the short last page leave slots out.
int slotsShown(std::optional<int> mindmaptotal, const PagedList &pages)
{
    // A total that could not be read is an empty optional, which equals neither 0 nor a position,
    // so it shows a full page of slots.
    if (mindmaptotal == 0)
        return 0;
    // The page is short when the last map sits before its final slot: with a total of 6, slot 2 of
    // the second page is position 6, so two slots show.
    for (int number = 1; number < MindMapGrid::Slots; ++number) {
        if (mindmaptotal == pages.position(number))
            return number;
    }
    return MindMapGrid::Slots;
}

} // namespace

MindMapList::MindMapList(Presenter *parent, const QString &name, RevisionHub &hub, MindMapBoard &board)
    : Presenter(parent, name)
    , m_hub(hub)
    , m_board(board)
{
    hub.revisionmenu.addmindmap.arm([this] { openCollection(RevisionCollection::Own); });
    hub.revisionmenu.revisemindmap.arm([this] { openCollection(RevisionCollection::Class); });
    hub.revisionmenu.revisemindmapglobal.arm([this] { openCollection(RevisionCollection::Global); });
    mindmapedit.addtolist.arm([this] { addmindmappress(); });
    for (int number = 1; number <= MindMapGrid::Slots; ++number) {
        MindMapSlot &slot = mindmapedit.mindmap[number];
        slot.editmindmap.arm([this, number] { editmindmappress(number); });
        slot.deletemindmap.arm([this, number] { mindmapdeletefunction(number); });
    }
}

void MindMapList::setUp()
{
    m_load.advance();
    m_hub.putAway(mindmapedit);
    m_hub.putAway(mindmapdeletemessage);
    mindmapedit.revisionsubject.setText(subjectfocus());
    mindmapedit.collection.setLook(int(classorown));
    mindmapedit.addtolist.setVisible(isOwn());
    for (MindMapSlot &slot : mindmapedit.mindmap) {
        slot.deletemindmap.setVisible(isOwn());
        slot.imgLoader.setPlace(isOwn() ? OwnThumbnail : SharedThumbnail);
    }
}

void MindMapList::back()
{
    if (m_pages.isFirstPage()) {
        state().refreshrevision = RevisionOpening::Menu;
        dismiss(Side::Right).then([this] { m_hub.showMenu(Side::Left); });
        return;
    }
    m_pages.turnBack();
    dismiss(Side::Right).then([this] { reloadmindmaps(); });
}

void MindMapList::reloadmindmaps()
{
    m_load.advance();
    m_wanted = true;
    mindmapedit.mindmappage.setText(QString::number(m_pages.page()));
    // Emptied slots also refuse presses: viewing needs a picture and a stem, deleting needs a
    // title, so nothing of the former page can be picked while the new one loads.
    for (MindMapSlot &slot : mindmapedit.mindmap) {
        slot.mindmaptitle.clear();
        slot.filename.reset();
        slot.imgLoader.setPicture({});
    }
    ask("/mindmaptotal", {}, Fallback::spinner()).onReply(m_load.guard([this](const ReplyList &reply) {
        onLoginCompletemindmaptotal(reply);
    }));
}

Tween &MindMapList::dismiss(Side to)
{
    // Without this, a total that arrives during the slide would call showList() and bring the list
    // straight back in.
    m_load.advance();
    m_wanted = false;
    return m_hub.dismiss(mindmapedit, to);
}

void MindMapList::openCollection(RevisionCollection collection)
{
    classorown = collection;
    m_hub.logoutchoice = RevisionPanelState::MindMapList;
    state().refreshrevision = RevisionOpening::MindMapList;
    returns().assessmentbackpressvalue = false;
    m_hub.dismiss(m_hub.revisionmenu, Side::Left).then([this] { goTo(Frame::ToRevisionHome); });
}

/// Each question has an endpoint for each collection.
Request MindMapList::ask(const QByteArray &question, const Form &more, const Fallback &otherwise)
{
    // The ending picks the collection: "/mindmaptotal" becomes "/mindmaptotal.php" for own maps,
    // "/mindmaptotal2a.php" for the class's and "/mindmaptotal2b.php" for everyone's, the last two
    // also sending year group and class.
    if (isOwn())
        return post(question + ".php", aboutSubject(more), otherwise);
    return post(question + (classorown == RevisionCollection::Class ? "2a.php" : "2b.php"),
                aboutSubject({m_hub.yeargroup(), m_hub.classname()}).add(more), otherwise);
}

void MindMapList::onLoginCompletemindmaptotal(const ReplyList &reply)
{
    const std::optional<int> mindmaptotal = leadingInteger(reply.status());
    m_pages.setTotal(mindmaptotal.value_or(0));
    const int shown = slotsShown(mindmaptotal, m_pages);
    for (int number = 1; number <= MindMapGrid::Slots; ++number)
        mindmapedit.mindmap[number].setVisible(number <= shown);
    for (int number = 1; number <= shown; ++number)
        mindmapdata(number);
    mindmapedit.emptyNotice.setVisible(shown == 0);
    m_hub.showList(mindmapedit, m_pages.hasNextPage(), [this] { forwardbuttonpressmindmap(); });
}

void MindMapList::mindmapdata(int number)
{
    MindMapSlot &slot = mindmapedit.mindmap[number];
    const Form map{{"mindmapnumber", m_pages.position(number)}};
    // A map whose name or picture did not come stays a blank slot, which nothing can be done with.
    ask("/mindmapname", map, Fallback::doWithout()).onReply(m_load.guard([&slot](const ReplyList &reply) {
        slot.mindmaptitle.setText(reply.status());
    }));
    ask("/mindmapfilename", map, Fallback::doWithout())
        .onReply(
            m_load.guard([this, &slot](const ReplyList &reply) { loadThumbnail(slot, reply.status()); }));
}

void MindMapList::loadThumbnail(MindMapSlot &slot, const QString &stem)
{
    slot.filename = MapStem::parse(stem);
    if (!slot.filename)
        return;
    const std::function<void(const QImage &)> onLoaded =
        m_load.guard([&slot](const QImage &picture) { slot.imgLoader.setPicture(picture); });
    // A page turn can overtake both the download and the decoding on a worker thread, so each has
    // its own guard; an old picture would otherwise land in a slot that now belongs to another
    // map.
    send(slot.filename->download(), Fallback::doWithout())
        .onBody(m_load.guard([this, onLoaded](const QByteArray &jpeg) {
            whenDone(*this, QtConcurrent::run(MapJpeg::decode, jpeg), onLoaded);
        }));
}

void MindMapList::forwardbuttonpressmindmap()
{
    returns().assessmentbackpressvalue = false;
    dismiss(Side::Left).then([this] {
        m_pages.turnForward();
        reloadmindmaps();
    });
}

void MindMapList::addmindmappress()
{
    dismiss(Side::Left);
    m_board.startDrawing();
}

void MindMapList::editmindmappress(int number)
{
    const MindMapSlot &slot = mindmapedit.mindmap[number];
    if (!slot.imgLoader.isLoaded() || !slot.filename)
        return;
    dismiss(Side::Left);
    // dismiss() leaves the slots' contents alone, so the picture and stem are still there to hand
    // over; reloadmindmaps() is what clears them.
    m_board.view(slot.imgLoader.picture(), *slot.filename);
}

void MindMapList::mindmapdeletefunction(int number)
{
    const Label &title = mindmapedit.mindmap[number].mindmaptitle;
    if (title.isEmpty())
        return;
    mindmapdeletemessage.titletext.setText(title.text());
    // The position is taken when the button is pressed, not when the deletion is confirmed: slot 3
    // of the second page gives 7.
    confirm(mindmapdeletemessage,
            [this, mindmapdelete = m_pages.position(number)] { mindmapdeleteyesbuttonpress(mindmapdelete); });
}

void MindMapList::mindmapdeleteyesbuttonpress(ListPosition mindmapdelete)
{
    returns().assessmentbackpressvalue = false;
    slideOut(mindmapdeletemessage, Side::Left);
    dismiss(Side::Left).then([this, mindmapdelete] {
        // dismiss() has just cleared this; setting it again marks the list as awaited, so that the
        // reply reloads it unless another dismissal comes first.
        m_wanted = true;
        // A map that was not deleted is still where it was: the same page is loaded again.
        postDeletion(
            "/mindmapdelete.php", aboutSubject({{"mindmapnumber", mindmapdelete}}), ErrorPanel::General,
            [this] { onLoginCompletemindmapdelete(); }, [this] { reloadmindmaps(); });
    });
}

void MindMapList::onLoginCompletemindmapdelete()
{
    // Even after a recovery: maps go by position, so a list that still showed this one would delete wrongly.
    if (!m_wanted || !isOwn())
        return;
    overlay().show();
    m_hub.putAway(mindmapdeletemessage);
    // The old page may be gone: of five maps, the fifth is alone on page 2, and deleting it leaves
    // that page with nothing.
    m_pages.turnToFirst();
    reloadmindmaps();
}
