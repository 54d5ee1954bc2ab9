#pragma once

#include "OwnCardPanels.h"
#include "app/PagedList.h"

/// The list in which the student adds, edits and deletes revision cards.
class OwnCards : public Presenter
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    OwnCards(Presenter *parent, const QString &name, RevisionHub &hub);

    void setUp();
    void back();

private:
    void addrevisionbuttonpress();
    void revisionlistloadall();
    void onLoginCompleterevisionname1(const ReplyList &reply);
    /// Brings the list in as it was last loaded.
    void showListAgain();
    void forwardbuttonpress3();
    void reloadAfterSlide(Side to);
    void showPageNumber();

    void revisiondeletefunction(int number);
    void revisiondeleteyesbuttonpress(ListPosition revisiondelete);
    void revisionaddbuttonpress();
    void revisionsavebuttonpress();
    /// Sends the form's card behind the spinner; "true" loads the page again.
    void saveCard(OwnCardForm &form, const QByteArray &endpoint, Form about, const Handler &saveAgain);
    void revisioneditfunction(int number);
    void editrevisionsavebuttonpress(ListPosition revisionedit);

    CONTROL(OwnCardList, revisioncardedit)
    CONTROL(OwnCardForm, addrevision)
    CONTROL(OwnCardForm, editrevision)
    CONTROL(OwnCardDeletion, revisiondeletemessage)

    RevisionHub &m_hub;
    PagedList revisionscreen{OwnCardList::Rows};
};
