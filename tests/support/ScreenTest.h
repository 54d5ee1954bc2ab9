#pragma once

#include "AppDriver.h"
#include "ScriptedService.h"

/// The fixture for an area's screens, against the scripted service. Student 7, PAT of centre 12345 and year
/// 10, is signed in and has MATHS, class 10M1, in focus. Leaving for another area's frame shows in
/// `app.frame()`.
class ScreenTest : public testing::Test
{
public:
    /// The student and the subject in focus, as most of a subject's requests begin, with the given fields.
    static Fields aboutMaths(Fields more = {})
    {
        more.insert({{"userid", "7"}, {"subject", "MATHS"}});
        return more;
    }

    /// Subjects' names as long as a school may give them, in words and in one, for which the screens' titles
    /// must make room.
    static inline const QStringList LongSubjects{"DESIGN AND TECHNOLOGY TEXTILES AND FOOD",
                                                 "FURTHERMATHEMATICSANDSTATISTICSEXTENDED"};

protected:
    explicit ScreenTest(const AppDriver::AddScreens &addScreens);

    /// Expects a panel's heading and the subtitle under it whole and readable between the stage's top and the
    /// panel's content.
    void expectTitleWhole(const QString &panel, const QString &heading);

    SharedState &state() { return app.stage().state(); }
    /// Comes to a frame as from the menu before it, behind the raised overlay, and settles.
    void arriveAt(Frame frame);
    /// The title of an error panel, "No connection", "Not saved" or "Not deleted", or nothing while it is out
    /// of view.
    QString panelTitle(ErrorPanel which);
    /// The answers other than "true" to a request that carries the student's work: a refusal in the words of
    /// a service, an empty reply, and no answer at all.
    static const std::vector<HttpResult> &notKept();
    /// The title that the error panel shows after such an answer, `refusal` for a reply.
    static QString titleAfter(const HttpResult &answer, const QString &refusal)
    {
        return answer.failure ? "No connection" : refusal;
    }
    /// Sends the student's work once for each answer in notKept(): `send` taps what posts it to `endpoint`,
    /// and the panel `which` must say `refusal`, or "No connection" for no answer. After its OK, `givenBack`
    /// checks that the work is back as it was. Leaves pictures named `picture` and the title.
    void expectEachNotKept(const QByteArray &endpoint, ErrorPanel which, const QString &refusal,
                           const std::function<void()> &send, const std::function<void()> &givenBack,
                           const QString &picture);
    /// Answers what `send` taps to `endpoint` with an ended sign-in: the stage's panel must say so, with
    /// `behind` out of reach beneath it. Then signs the student in again behind the overlay, the panel put
    /// away by recovery. Leaves a picture named `picture`.
    void expectSignedOutOver(const QByteArray &endpoint, const std::function<void()> &send,
                             const QString &behind, const QString &picture);
    /// Taps the OK of an error panel.
    void closePanel(ErrorPanel which) { app.tap(panelName(which) + ".okbutton"); }
    static QString panelName(ErrorPanel which)
    {
        return ConnectionErrorPanel::nameOf("errorconnectionmessage", int(which));
    }

    ScriptedService service;
    FakeDevice device;
    AppDriver app;
};
