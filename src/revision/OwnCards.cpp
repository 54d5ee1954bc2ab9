/*
 * Lists the student's cards five at a time and adds, edits or deletes them through popups. One
 * request brings a whole page; its reply fills the rows and slides the list in. Cards are
 * addressed by their position in the list, not by an identity of their own, so the list is loaded
 * again after a change is kept. A failed deletion brings the list back as it was last loaded, and
 * a failed save brings its form back.
 */
#include "OwnCards.h"

#include "app/FieldTextCodec.h"

namespace {

// A page reply holds a question and an answer for each row, then this.
constexpr int Total = 10;

// Both texts go out encoded, and the rows read them back through decoded().
Form textsOf(const OwnCardForm &form)
{
    return {{"revisionqu", FieldTextCodec::encode(form.revisionqu.text())},
            {"revisionans", FieldTextCodec::encode(form.revisionans.text())}};
}

} // namespace

OwnCards::OwnCards(Presenter *parent, const QString &name, RevisionHub &hub)
    : Presenter(parent, name)
    , m_hub(hub)
{
    hub.revisionmenu.addrevision.arm([this] { addrevisionbuttonpress(); });
    revisioncardedit.addtolist.button.arm([this] { revisionaddbuttonpress(); });
    for (int number = 1; number <= OwnCardList::Rows; ++number) {
        OwnCardRow &row = revisioncardedit.revisioncard[number];
        row.editrevisioncard.arm([this, number] { revisioneditfunction(number); });
        row.deleterevisioncard.arm([this, number] { revisiondeletefunction(number); });
    }
}

void OwnCards::setUp()
{
    for (Panel *panel : std::initializer_list<Panel *>{&revisioncardedit, &addrevision, &editrevision,
                                                       &revisiondeletemessage})
        m_hub.putAway(*panel);
    revisioncardedit.revisionsubject.setText(subjectfocus());
    revisionscreen.turnToFirst();
}

void OwnCards::back()
{
    if (revisionscreen.isFirstPage()) {
        m_hub.dismiss(revisioncardedit, Side::Right).then([this] { m_hub.showMenu(Side::Left); });
        return;
    }
    revisionscreen.turnBack();
    showPageNumber();
    reloadAfterSlide(Side::Right);
}

void OwnCards::addrevisionbuttonpress()
{
    m_hub.logoutchoice = RevisionPanelState::CardList;
    returns().assessmentbackpressvalue = false;
    m_hub.dismiss(m_hub.revisionmenu, Side::Left).then([this] { revisionlistloadall(); });
}

void OwnCards::revisionlistloadall()
{
    showPageNumber();
    // The service is asked from the page's first card on: with five rows, page 2 starts at
    // position 6.
    post("/revisionquestiond.php", aboutSubject({{"revisionnumber", revisionscreen.position(1)}}),
         Fallback::spinner())
        .onReply([this](const ReplyList &reply) { onLoginCompleterevisionname1(reply); });
}

void OwnCards::onLoginCompleterevisionname1(const ReplyList &reply)
{
    // A missing or unreadable total counts as zero, so the list passes for empty.
    revisionscreen.setTotal(reply.number(Total).value_or(0));
    // Fields come in pairs from 0 while rows count from 1: index 2 puts fields 4 and 5 into row 3.
    for (int index = 0; index < OwnCardList::Rows; ++index) {
        OwnCardRow &row = revisioncardedit.revisioncard[index + 1];
        row.revisioncardquestion.setText(reply.decoded(2 * index));
        row.revisioncardanswer.setText(reply.decoded(2 * index + 1));
        row.setVisible(revisionscreen.showsRow(index + 1));
    }
    revisioncardedit.emptyNotice.setVisible(revisionscreen.isEmpty());
    showListAgain();
}

void OwnCards::forwardbuttonpress3()
{
    // showList() takes the entry side from this, and false goes with moving on.
    returns().assessmentbackpressvalue = false;
    revisionscreen.turnForward();
    showPageNumber();
    reloadAfterSlide(Side::Left);
}

void OwnCards::reloadAfterSlide(Side to)
{
    m_hub.dismiss(revisioncardedit, to).then([this] { revisionlistloadall(); });
}

void OwnCards::showPageNumber()
{
    revisioncardedit.revisionpage.setText(revisionscreen.caption());
}

void OwnCards::revisiondeletefunction(int number)
{
    // Fixed now, so that the number shown and the card deleted are the same: row 3 of page 2 is 8.
    const ListPosition revisiondelete = revisionscreen.position(number);
    revisiondeletemessage.targetnumber.setText(QString::number(revisiondelete));
    revisiondeletemessage.targetdate.setText(
        revisioncardedit.revisioncard[number].revisioncardquestion.text());
    confirm(revisiondeletemessage, [this, revisiondelete] { revisiondeleteyesbuttonpress(revisiondelete); });
}

void OwnCards::revisiondeleteyesbuttonpress(ListPosition revisiondelete)
{
    slideOut(revisiondeletemessage, Side::Left);
    m_hub.dismiss(revisioncardedit, Side::Left);
    postDeletion(
        "/revisiondelete.php", aboutSubject({m_hub.yeargroup(), {"delnumber", revisiondelete}}),
        ErrorPanel::General,
        [this] {
            // Deleting the last page's only card would leave that page empty, so the list starts
            // over.
            revisionscreen.turnToFirst();
            revisionlistloadall();
        },
        [this] { showListAgain(); });
}

void OwnCards::showListAgain()
{
    m_hub.showList(revisioncardedit, revisionscreen.hasNextPage(), [this] { forwardbuttonpress3(); });
}

void OwnCards::revisionaddbuttonpress()
{
    addrevision.revisionqu.clear();
    addrevision.revisionans.clear();
    openPopup(addrevision);
    addrevision.savesubject.arm([this] { revisionsavebuttonpress(); });
}

void OwnCards::revisionsavebuttonpress()
{
    saveCard(addrevision, "/revisionadda.php", aboutSubject({m_hub.yeargroup(), m_hub.classname()}),
             [this] { revisionsavebuttonpress(); });
}

void OwnCards::saveCard(OwnCardForm &form, const QByteArray &endpoint, Form about, const Handler &saveAgain)
{
    // A second press during the slide would send the same card twice.
    form.savesubject.disarm();
    // The list itself stays in place until the card is kept; only then does it slide out to be
    // reloaded.
    slideOut(form, Side::Left);
    overlay().spin();
    // A card that was not kept comes back as it was typed, to be saved again; a new one can also be emptied
    // to cancel.
    postWork(
        endpoint, about.add(textsOf(form)), ErrorPanel::General, [this] { reloadAfterSlide(Side::Left); },
        [this, &form, saveAgain] {
            overlay().stopSpinning();
            slideIn(form, Side::Left);
            // The texts were not cleared, and saveAgain reads the form anew, so corrections made
            // before the second attempt are sent.
            form.savesubject.arm(saveAgain);
        });
}

void OwnCards::revisioneditfunction(int number)
{
    // The texts come from the row as last loaded, without a request.
    const OwnCardRow &row = revisioncardedit.revisioncard[number];
    editrevision.revisionqu.setText(row.revisioncardquestion.text());
    editrevision.revisionans.setText(row.revisioncardanswer.text());
    openPopup(editrevision);
    // The position travels with the handler, so a repeated save still names the same card.
    editrevision.savesubject.arm([this, revisionedit = revisionscreen.position(number)] {
        editrevisionsavebuttonpress(revisionedit);
    });
}

void OwnCards::editrevisionsavebuttonpress(ListPosition revisionedit)
{
    saveCard(editrevision, "/revisionedit.php",
             aboutSubject({m_hub.yeargroup(), {"revisionedit", revisionedit}}),
             [this, revisionedit] { editrevisionsavebuttonpress(revisionedit); });
}
