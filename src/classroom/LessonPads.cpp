#include "LessonPads.h"

#include "LessonForm.h"
#include "platform/Log.h"

#include <utility>

LessonPads::LessonPads(Presenter *parent, const QString &name, Panel &menu)
    : Presenter(parent, name)
    , m_menu(menu)
{
    pleasewaitfeedback.setTakesTaps(false);
    sendingfeedback.setTakesTaps(false);
}

void LessonPads::reset()
{
    keepsRefusedComment = false;
    pleasewaitfeedback.setAlpha(0);
    sendingfeedback.setAlpha(0);
}

void LessonPads::abcdpadbuttonpress()
{
    open([this] {
        qCDebug(plannerLog) << "ABCD logging in";
        signIn("/feedbackabcdloginb.php", [this] {
            qCDebug(plannerLog) << "ABCD logged in";
            offer(multiplechoice, "/feedbackabcdwriteb.php");
        });
    });
}

void LessonPads::writtenpadbuttonpress()
{
    open([this] {
        if (!std::exchange(keepsRefusedComment, false))
            writtenfeedback.feedbackcomment.clear();
        qCDebug(plannerLog) << "checking in";
        signIn("/feedbackwrittenloginb.php", [this] {
            qCDebug(plannerLog) << "checked in";
            offer(writtenfeedback, "/feedbackwrittenwriteb.php");
        });
    });
}

void LessonPads::open(Handler signIn)
{
    slideOut(m_menu, Side::Left);
    overlay().dim().then(std::move(signIn));
}

void LessonPads::signIn(const QByteArray &endpoint, Handler onSignedIn)
{
    pleasewaitfeedback.setX(Place::Shown);
    fadeIn(pleasewaitfeedback);
    // Any answer but "true" leaves the student waiting, as does a lost one; recovery is the way out. A
    // service that turns the sign-in down whole gives the menu back instead.
    const Handler turnedDown = [this] {
        fadeOut(pleasewaitfeedback);
        giveMenuBack();
    };
    post(endpoint, lessonForm(state()),
         Fallback::giveBack(ErrorPanel::General, turnedDown, Side::Right,
                            ConnectionErrorPanel::Notice::NotShown))
        .onFailure([] {})
        .onReply([this, onSignedIn = std::move(onSignedIn)](const ReplyList &reply) {
            if (!reply.isAccepted())
                return;
            fadeOut(pleasewaitfeedback).from(1);
            onSignedIn();
        });
}

void LessonPads::offer(LessonPad &pad, const QByteArray &endpoint)
{
    slideIn(pad, Side::Right);
    pad.arm([this, &pad, endpoint](const QString &choice) { send(pad, endpoint, choice); });
}

void LessonPads::send(LessonPad &pad, const QByteArray &endpoint, const QString &choice)
{
    // The student is told how it went once the pad has gone; if the answer is still on its way then, that
    // is shown until it has been answered.
    struct Progress
    {
        bool padGone = false;
        Handler outcome;
    };
    const auto progress = std::make_shared<Progress>();
    const auto tell = [this, progress] {
        if (!progress->padGone || !progress->outcome)
            return;
        fadeOut(sendingfeedback);
        progress->outcome();
    };
    const auto answered = [progress, tell](Handler outcome) {
        progress->outcome = std::move(outcome);
        tell();
    };

    pad.disarm();
    slideOut(pad, Side::Right).then([this, progress, tell] {
        progress->padGone = true;
        if (!progress->outcome) {
            sendingfeedback.setX(Place::Shown);
            fadeIn(sendingfeedback);
        }
        tell();
    });
    const Handler lost = [this, &pad, endpoint, answered] {
        answered([this, &pad, endpoint] {
            reportFailure(ErrorPanel::General, [this, &pad, endpoint] { offer(pad, endpoint); });
        });
    };
    const Handler refused = [this, &pad, answered] {
        // A pad has no way out but sending, so the way on is back to the menu; a comment waits in the written
        // pad for the next opening, to be sent again or changed.
        keepsRefusedComment = &pad == &writtenfeedback;
        answered([this] { reportRefusal(ErrorPanel::General, [this] { giveMenuBack(); }); });
    };
    post(endpoint,
         {{"userid", user().iduser},
          {"yeargroup", user().yeargroup},
          {"subject", subjectfocus()},
          {"choice", choice},
          {"classname", classfocus()}},
         Fallback::own(refused, lost))
        .onAccepted([this, answered] {
            qCDebug(plannerLog) << "Written to database";
            answered([this] { showSentMessage(); });
        });
}

void LessonPads::showSentMessage()
{
    slideIn(m_menu, Side::Left);
    feedbacksentmessage.setAlpha(1);
    slideIn(feedbacksentmessage, Side::Left);
    feedbacksentmessage.okbutton.arm([this] { feedbacksentmessageokbuttonpress(); });
}

void LessonPads::feedbacksentmessageokbuttonpress()
{
    feedbacksentmessage.okbutton.disarm();
    fadeOut(feedbacksentmessage).then([this] { feedbacksentmessage.setX(Place::Left); });
    overlay().undim();
}

void LessonPads::giveMenuBack()
{
    slideIn(m_menu, Side::Left);
    overlay().undim();
}
