#pragma once

#include "app/Epoch.h"
#include "app/Presenter.h"
#include "toolkit/Label.h"

/// Which of the revision screen's panels is in front.
enum class RevisionPanelState { Menu = 1, CardList, CardRevise, MindMapList, MindMapView, MindMapDraw };

/// Whose cards or mind maps are meant. The service knows these by their numbers.
enum class RevisionCollection { Own = 1, Class, Global };

/// A panel of the revision screen, headed by the subject's name.
class RevisionPanel : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    RevisionPanel(QObject *parent, const QString &name)
        : Panel(parent, name, Place::Parked)
    {}

    CONTROL(Label, revisionsubject)
};

class RevisionMenu : public RevisionPanel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using RevisionPanel::RevisionPanel;

    CONTROL(Button, addrevision) // Opens the student's card list.
    CONTROL(Button, myrevision)
    CONTROL(Button, classrevision)
    CONTROL(Button, globalrevision)
    CONTROL(Button, addmindmap)    // Opens the student's mind maps.
    CONTROL(Button, revisemindmap) // Opens the class's.
    CONTROL(Button, revisemindmapglobal)
    CONTROL(Button, usefulwebsites)
};

/// What the revision screen's panels share: the menu that they return to, and the way between them.
class RevisionHub : public Presenter
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    RevisionHub(Presenter *parent, const QString &name);

    void showMenu(Side from);
    /// Raises the overlay and slides a panel out: to the left going on, to the right going back.
    Tween &dismiss(Panel &panel, Side to);
    /// Brings a list in from the side that the last page turn calls for.
    void showList(Panel &list, bool hasNextPage, Handler onNextPage);
    /// Parks a panel and drops whatever was to follow its slide.
    void putAway(Panel &panel);
    /// Posts a report about what is on show. One that was not taken is said, with `unmark` run at once to
    /// take back a mark that called it made, and the panel's OK runs `offerAgain`; once `onShow` has moved
    /// on, the outcome passes in silence, as nothing is left to offer.
    void postReport(const QByteArray &endpoint, const Form &form, const Epoch &onShow, const Handler &unmark,
                    const Handler &offerAgain);

    Form::Field yeargroup() const { return {"yeargroup", user().yeargroup}; }
    Form::Field classname() const { return {"classname", classfocus()}; }

    CONTROL(RevisionMenu, revisionmenu)
    CONTROL(Button, revisionback)
    CONTROL(ButtonPanel, revisionforward, "forwardbutton3")

    RevisionPanelState logoutchoice = RevisionPanelState::Menu; // The panel in front.
};
