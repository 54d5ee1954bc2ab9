/*
 * Shows a paged list as a cycle of load, reply, show and leave. start() turns to the first page
 * and calls load(), which asks through the function given to fetchWith(). The reply fills the
 * rows, then showPage() sets the total and slides the panel in. The arrow and the back button
 * slide it out, turn the page and load again. fetchWith() must come before start(), since load()
 * calls the stored function unchecked.
 */
#include "TitledList.h"

TitledList::TitledList(Presenter *parent, const QString &name, Layout layout, const QString &backName,
                       bool &comingBack)
    : Presenter(parent, name)
    , m_layout(layout)
    , m_comingBack(comingBack)
{
    const bool withCreators = layout == Layout::WithCreators;
    panel.setObjectName(name);
    for (int number = 1; number <= TitledPanel::Rows; ++number) {
        TitledRow &row = panel.rows[number];
        row.setObjectName(QString(withCreators ? "importantdate%1" : "importantwebsite%1").arg(number));
        row.button.setObjectName(withCreators ? "openforum" : "gotolink");
        row.importantcreator.setVisible(withCreators);
        row.targettick.hide();
    }
    back.setObjectName(backName);
    back.arm([this] { backbuttonpress(); });
    forward.hide();
}

void TitledList::fetchWith(std::function<Request()> ask, std::function<int(const ReplyList &)> readTotal)
{
    m_ask = std::move(ask);
    m_readTotal = std::move(readTotal);
}

void TitledList::openWith(const std::function<void(const QString &)> &open)
{
    // The handler reads row.id at the press, so arming once serves later pages too: fillRows()
    // only changes the id.
    for (TitledRow &row : panel.rows)
        row.button.arm([open, &row] { open(row.id); });
}

void TitledList::start()
{
    panel.subjecttitle.setText(subjectfocus());
    screennumber.turnToFirst();
    load();
}

void TitledList::load()
{
    panel.park();
    m_load.advance();
    m_ask().onList(m_load.guard([this](const ReplyList &reply) {
        fillRows(reply);
        showPage(m_readTotal ? m_readTotal(reply) : reply.number(TotalPosition).value_or(0));
    }));
}

void TitledList::fillRows(const ReplyList &reply)
{
    // Rows count from 1, reply positions from 0. Row 3 has its title at 4. In a Plain reply its id
    // is at 5; in a WithCreators reply 5 is the creator, 16 the total and 19 the id.
    for (int index = 0; index < TitledPanel::Rows; ++index) {
        TitledRow &row = panel.rows[index + 1];
        row.importantsubject.setText(reply[2 * index]);
        if (m_layout == Layout::WithCreators) {
            row.importantcreator.setText("Created by: " + reply[2 * index + 1]);
            row.id = reply[TotalPosition + 1 + index];
        } else {
            row.id = reply[2 * index + 1];
        }
    }
}

void TitledList::showPage(int total)
{
    screennumber.setTotal(total);
    offerNextPage(forward, screennumber.hasNextPage(), [this] { forwardbuttonpress(); });
    for (int number = 1; number <= TitledPanel::Rows; ++number)
        panel.rows[number].setVisible(screennumber.showsRow(number));
    panel.emptyNotice.setVisible(screennumber.isEmpty());
    overlay().hide();
    slideIn(panel, takeEntrySide(m_comingBack));
}

void TitledList::forwardbuttonpress()
{
    // A second tap during the fade would turn a further page.
    forward.button.disarm();
    overlay().show();
    slideOut(panel, Side::Left);
    screennumber.turnForward();
    fadeOut(forward).from(1).then([this] { load(); });
}

void TitledList::backbuttonpress()
{
    overlay().show();
    fadeOut(forward);
    if (screennumber.isFirstPage()) {
        returns().feedbackbackpressvalue = true;
        slideOut(panel, Side::Right).then([this] { goTo(Frame::AflHome); });
        return;
    }
    // This is the flag the owner passed in, so turning back a page and returning from another
    // screen share one entry from the left.
    m_comingBack = true;
    slideOut(panel, Side::Right).then([this] {
        screennumber.turnBack();
        load();
    });
}
