#pragma once

#include "LessonPadPanels.h"
#include "app/Presenter.h"

/// The multiple-choice pad and the written pad. Each signs in to the lesson, takes one answer, and gives the
/// menu back.
class LessonPads : public Presenter
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    LessonPads(Presenter *parent, const QString &name, Panel &menu);

    /// Starts afresh, for a new visit.
    void reset();
    void abcdpadbuttonpress();
    void writtenpadbuttonpress();

    CONTROL(Popup, pleasewaitfeedback)
    CONTROL(Popup, sendingfeedback) // Shows while an answer is on its way.
    CONTROL(MultipleChoicePad, multiplechoice)
    CONTROL(WrittenPad, writtenfeedback)
    CONTROL(SentMessage, feedbacksentmessage)

private:
    void open(Handler signIn);
    void signIn(const QByteArray &endpoint, Handler onSignedIn);
    void offer(LessonPad &pad, const QByteArray &endpoint);
    void send(LessonPad &pad, const QByteArray &endpoint, const QString &choice);
    void showSentMessage();
    void feedbacksentmessageokbuttonpress();
    void giveMenuBack();

    Panel &m_menu;
    /// The written pad's comment was turned down, and is given back when the pad next opens.
    bool keepsRefusedComment = false;
};
