/*
 * Runs a revision session: choosing a set asks the service for its card count, CardOrder shuffles
 * that many numbers, and each number is then used to fetch one card. Skipping moves to the next
 * number and fetches again. Reply handlers are guarded by m_card, which is advanced on setup and
 * before each fetch, so that an answer for an earlier card does not replace the current one.
 */
#include "CardRevision.h"

#include "platform/Log.h"
#include "platform/Platform.h"

namespace {

constexpr int LargestSet = 100'000;

int cardCount(const ReplyList &reply)
{
    const int count = reply.status().toInt();
    // Text that is no number converts to 0, so it counts as an empty set, as does 100001. This
    // keeps the shuffled list at a bounded size.
    return 0 < count && count <= LargestSet ? count : 0;
}

} // namespace

void RevisionCard::setReported(bool reported)
{
    reportcard.setTakesTaps(!reported);
    targettick.setVisible(reported);
}

CardRevision::CardRevision(Presenter *parent, const QString &name, RevisionHub &hub)
    : Presenter(parent, name)
    , m_hub(hub)
    , m_order(platform().random)
{
    hub.revisionmenu.myrevision.arm([this] { startRevising(RevisionCollection::Own); });
    hub.revisionmenu.classrevision.arm([this] { startRevising(RevisionCollection::Class); });
    hub.revisionmenu.globalrevision.arm([this] { startRevising(RevisionCollection::Global); });
    revisioncard.forward3.button.arm([this] { skipcardbuttonpress(); });
    revisioncard.revealans.arm([this] { revisioncard.revealans.hide(); });
    revisioncard.reportcard.arm([this] { reportcardbuttonpress(); });
}

void CardRevision::setUp()
{
    m_card.advance();
    m_hub.putAway(revisioncard);
    m_hub.putAway(nocardsmessage);
    revisioncard.revisionsubject.setText(subjectfocus());
}

void CardRevision::back()
{
    // The menu comes back only after the card has slid away.
    m_hub.dismiss(revisioncard, Side::Right).then([this] { m_hub.showMenu(Side::Left); });
}

// The fields that name the set, shared by the count and card requests so that both speak of the
// same one.
Form CardRevision::aboutSet(const Form &more) const
{
    return aboutSubject({{"cardchoice", int(revisioncardchoice)}, m_hub.yeargroup()}).add(more);
}

void CardRevision::startRevising(RevisionCollection set)
{
    // Set before the count is known, and put back to Menu if the set proves empty.
    m_hub.logoutchoice = RevisionPanelState::CardRevise;
    revisioncardchoice = set;
    returns().assessmentbackpressvalue = true;
    overlay().showFromClear().then([this] {
        post("/revisioncount.php", aboutSet(), Fallback::spinner())
            .onReply(m_card.guard([this](const ReplyList &reply) { onLoginCompleterevisioncount(reply); }));
    });
}

void CardRevision::onLoginCompleterevisioncount(const ReplyList &reply)
{
    const int revisiontotal = cardCount(reply);
    if (revisiontotal == 0) {
        m_hub.logoutchoice = RevisionPanelState::Menu;
        nocardsmessage.collection.setLook(int(revisioncardchoice));
        overlay().stopSpinning();
        openViewer(nocardsmessage, nocardsmessage.okbutton);
        return;
    }
    slideOut(m_hub.revisionmenu, Side::Left);
    revisioncard.setReported(false);
    // Needs at least one card, which the early return above ensures, and must precede the fetch,
    // which reads cardNumber().
    m_order.start(revisiontotal);
    retrievemycardinformation();
}

void CardRevision::retrievemycardinformation()
{
    m_card.advance();
    qCDebug(plannerLog) << m_order.cardNumber();
    // Covers the answer again before the new text arrives, as the student may have uncovered the
    // last one.
    revisioncard.revealans.show();
    post("/revisionmycard6.php", aboutSet({m_hub.classname(), {"cardnumber", m_order.cardNumber()}}),
         Fallback::spinner())
        .onReply(m_card.guard([this](const ReplyList &reply) { onLoginCompletemyrevisioninfo(reply); }));
}

void CardRevision::onLoginCompletemyrevisioninfo(const ReplyList &reply)
{
    revisioncard.revisionqu.setText(reply.decoded(0));
    revisioncard.revisionans.setText(reply.decoded(1));
    overlay().hideFromFull();
    slideIn(revisioncard, Side::Right);
}

void CardRevision::skipcardbuttonpress()
{
    revisioncard.setReported(false);
    // Moves on before the slide ends, so the fetch that follows it asks for the new number. After
    // the last card this reshuffles.
    m_order.advance();
    overlay().showFromClear();
    slideOut(revisioncard, Side::Left).then([this] { retrievemycardinformation(); });
}

void CardRevision::reportcardbuttonpress()
{
    // Marked at once, so a second tap cannot report the card again while the post travels. The
    // first handler below takes the mark off.
    revisioncard.setReported(true);
    m_hub.postReport(
        "/revisioncardreport.php",
        aboutSubject({{"revisionqu", revisioncard.revisionqu.text()},
                      {"revisionans", revisioncard.revisionans.text()},
                      m_hub.yeargroup()}),
        m_card, [this] { revisioncard.setReported(false); }, [] {});
}
