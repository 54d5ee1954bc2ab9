#include "LessonPads.h"

#include "LessonForm.h"
#include "platform/Log.h"

LessonPads::LessonPads(Presenter *parent, const QString &name, Panel &menu)
    : Presenter(parent, name)
    , m_menu(menu)
{
    pleasewaitfeedback.setTakesTaps(false);
}

void LessonPads::reset()
{
    for (const Popup *popup : findChildren<Popup *>())
        tweener().stop(*popup);
    pleasewaitfeedback.setAlpha(0);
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
    post(endpoint, lessonForm(state())).onAccepted([this, onSignedIn = std::move(onSignedIn)] {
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
    // The student is told only once the pad has gone and the answer is stored, whichever comes last.
    const auto stepDone = [this, stepsLeft = std::make_shared<int>(2)] {
        if (--*stepsLeft == 0)
            showSentMessage();
    };
    const auto failed = [this, &pad, endpoint] {
        reportFailure(ErrorPanel::General, [this, &pad, endpoint] { offer(pad, endpoint); });
    };

    pad.disarm();
    slideOut(pad, Side::Right).then(stepDone);
    post(endpoint, {{"userid", user().iduser},
                    {"yeargroup", user().yeargroup},
                    {"subject", subjectfocus()},
                    {"choice", choice},
                    {"classname", classfocus()}})
        .onFailure(failed)
        .onReply([stepDone, failed](const ReplyList &reply) {
            if (!reply.isAccepted())
                return failed();
            qCDebug(plannerLog) << "Written to database";
            stepDone();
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
