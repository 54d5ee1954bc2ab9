/*
 * Puts an app on a scripted service with a student already signed in, and holds the checks that
 * screens share. The checks script an answer first, then run the caller's `send`, then look at the
 * panel that results, since a request with nothing scripted fails the test.
 */
#include "ScreenTest.h"

#include <QQuickItem>

// The service and the device are declared before the app, so they exist when it is built on them
// and outlive it.
ScreenTest::ScreenTest(const AppDriver::AddScreens &addScreens)
    : app(device.platform(service), addScreens)
{
    state().user = {"7", "10", "12345", "PAT", "4321"};
    state().subjectfocus = "MATHS";
    state().classfocus = "10M1";
}

void ScreenTest::expectTitleWhole(const QString &panel, const QString &heading)
{
    const QString path = panel + '.' + heading;
    const QQuickItem *title = app.find(path);
    ASSERT_TRUE(title) << path;
    EXPECT_FALSE(app.isCut(path));
    const QRectF box = app.bounds(path);
    const qreal textHeight = title->property("contentHeight").toReal();
    EXPECT_LE(title->property("contentWidth").toReal(), box.width());
    EXPECT_LE(textHeight, box.height());
    EXPECT_GE(box.top(), 0);
    EXPECT_GE(title->property("fontInfo").toMap().value("pixelSize").toInt(), 18)
        << "The body's size at least";
    const QRectF subtitle = app.bounds(panel + ".subtitle");
    // This takes the text as centred in its box: with a top of 10, a height of 40 and a text
    // height of 20, the text ends at 10 + (40 + 20) / 2 = 40. Half a unit is left for rounding.
    EXPECT_GE(subtitle.top(), box.top() + (box.height() + textHeight) / 2 - 0.5)
        << "Under the heading's lines";
    EXPECT_LE(subtitle.bottom(), 80) << "Where the content begins";
}

void ScreenTest::arriveAt(Frame frame)
{
    app.stage().overlay.raiseAtOnce();
    app.stage().goTo(frame);
    app.settle();
}

QString ScreenTest::panelTitle(ErrorPanel which)
{
    return app.shows(panelName(which)) ? app.stage().errorconnectionmessage[int(which)].title() : QString();
}

const std::vector<HttpResult> &ScreenTest::notKept()
{
    static const std::vector<HttpResult> answers{refused(), statusReply("0"), HttpResult{}, networkFailure()};
    return answers;
}

void ScreenTest::expectSignedOutOver(const QByteArray &endpoint, const std::function<void()> &send,
                                     const QString &behind, const QString &picture)
{
    service.expect(endpoint, signInEnded());
    send();
    EXPECT_TRUE(app.shows("signinended"));
    app.savePicture(picture);
    EXPECT_FALSE(app.canTap(behind)) << "Only the panel's OK takes a tap";
    app.tap("crashed");
    state().user = {"7", "10", "12345", "PAT", "4321"};
}

void ScreenTest::expectEachNotKept(const QByteArray &endpoint, ErrorPanel which, const QString &refusal,
                                   const std::function<void()> &send, const std::function<void()> &givenBack,
                                   const QString &picture)
{
    // `send` runs once for each answer, so it must work again from the state that `givenBack`
    // checks. The replies share one picture name, ending in the refusal, such as "-not-saved"; the
    // lost connection gets "-no-connection".
    for (const HttpResult &answer : notKept()) {
        SCOPED_TRACE(answer.failure ? "no answer" : answer.body.toStdString());
        service.expect(endpoint, answer);
        send();
        EXPECT_EQ(panelTitle(which), titleAfter(answer, refusal));
        app.savePicture(picture + '-' + titleAfter(answer, refusal).toLower().replace(u' ', u'-'));
        closePanel(which);
        givenBack();
    }
}
