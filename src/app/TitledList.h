#pragma once

#include "Epoch.h"
#include "PagedList.h"
#include "Presenter.h"
#include "TitledPanel.h"

/// A list that the assessment-for-learning menu opens: eight titled rows a page about the subject in focus,
/// with its back button and next-page arrow. It turns the pages, and goes back to the menu from the first.
/// Its screen says how a page is fetched and what a row opens. Its art is TitledListView.
class TitledList : public Presenter
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    /// How a reply lays out its rows.
    enum class Layout {
        Plain,       ///< A title and an id for each row.
        WithCreators ///< A title and a creator for each row, the total, then the ids.
    };

    /// Where the total stands, unless a reply has more to say about its rows first.
    static constexpr int TotalPosition = 2 * TitledPanel::Rows;

    /// The panel takes `name`. While `comingBack` is set, the next page slides in from the left and clears
    /// it.
    TitledList(Presenter *parent, const QString &name, Layout layout, const QString &backName,
               bool &comingBack);

    /// `ask` posts the request for the current page. Its reply fills the rows, and then `readTotal` says how
    /// many entries there are on all pages. Without one, the total is at TotalPosition.
    void fetchWith(std::function<Request()> ask, std::function<int(const ReplyList &)> readTotal = {});
    void openWith(const std::function<void(const QString &id)> &open);

    /// For the screen's setUp(): loads the first page.
    void start();
    /// Parks the panel and asks for the current page, whose reply lowers the overlay and slides it in.
    void load();

    const PagedList &pages() const { return screennumber; }

    CONTROL(TitledPanel, panel, Place::Parked)
    CONTROL(Button, back)
    CONTROL(ButtonPanel, forward, "forwardbutton")

private:
    void fillRows(const ReplyList &reply);
    void showPage(int total);
    void forwardbuttonpress();
    void backbuttonpress();

    Layout m_layout;
    bool &m_comingBack;
    std::function<Request()> m_ask;
    std::function<int(const ReplyList &)> m_readTotal;
    PagedList screennumber{TitledPanel::Rows};
    /// Recovery withdraws no request, so the reply to an earlier load may still come.
    Epoch m_load;
};
