// Every request that the area tours make, each given one bad reply, to show that the app survives it. Each is
// also held until the screen visit that asked has ended, to show that its answer then changes nothing, and
// answered soundly with recovery half way through what the answer set moving.

#include "Tours.h"

#include "support/Messages.h"
#include "toolkit/Button.h"
#include "toolkit/PointerRouter.h"
#include "toolkit/TextField.h"

#include <QPointer>
#include <QQuickItem>
#include <QRegularExpression>
#include <QUrlQuery>

#include <cctype>
#include <map>
#include <set>

namespace {

/// HeldOverRecovery and HeldOverLeaving hold the answer while the visit ends, by recovery or by leaving for
/// another screen; RecoveredMidSlide ends it by recovery while the slides that the sound answer started run.
enum class Fault {
    Dropped,
    ServerError,
    EmptyBody,
    NotAForm,
    ShortList,
    HugeList,
    SignInEnded,  // HTTP 403
    Unauthorized, // HTTP 401, which ends a sign-in too
    TooManyTries, // HTTP 429
    Late,
    HeldOverRecovery,
    HeldOverLeaving,
    RecoveredMidSlide
};

const std::vector<std::pair<Fault, const char *>> Faults{
    {Fault::Dropped, "Dropped"},
    {Fault::ServerError, "ServerError"},
    {Fault::EmptyBody, "EmptyBody"},
    {Fault::NotAForm, "NotAForm"},
    {Fault::ShortList, "ShortList"},
    {Fault::HugeList, "HugeList"},
    {Fault::SignInEnded, "SignInEnded"},
    {Fault::Unauthorized, "Unauthorized"},
    {Fault::TooManyTries, "TooManyTries"},
    {Fault::Late, "Late"},
    {Fault::HeldOverRecovery, "HeldOverRecovery"},
    {Fault::HeldOverLeaving, "HeldOverLeaving"},
    {Fault::RecoveredMidSlide, "RecoveredMidSlide"},
};

bool endsSignIn(Fault fault)
{
    return fault == Fault::SignInEnded || fault == Fault::Unauthorized;
}

bool isHeld(Fault fault)
{
    return fault == Fault::Late || fault == Fault::HeldOverRecovery || fault == Fault::HeldOverLeaving;
}

/// Signing in alone, or one tour after it. A tour's requests count from its start, so that one whose path was
/// used during the sign-in is spoilt where the tour makes it, on a screen of the tour.
struct Area
{
    std::string name;
    void (*walk)(StudentApp &app) = nullptr;
};

std::vector<Area> areas()
{
    std::vector<Area> result{{"start"}};
    for (const Tour &tour : AllTours) {
        std::string name = tour.name;
        std::erase_if(name, [](char letter) { return !std::isalnum(letter); });
        result.push_back({name, tour.walk});
    }
    return result;
}

/// Thrown at the first quiet moment after the bad reply has been handled, to end the tour there.
struct CaseDone
{
};

/// The request's path, with the name of a stored file, which differs from one service to the next, left out.
QByteArray pathOf(const HttpRequest &request)
{
    const QByteArray path = request.target.split('?').first();
    if (path.endsWith(".php"))
        return path;
    const qsizetype slash = path.lastIndexOf('/');
    const qsizetype dot = path.lastIndexOf('.');
    return path.left(slash + 1) + "*" + (dot > slash ? path.mid(dot) : QByteArray());
}

/// The reply cut short: its first field only, or, when it holds a single value, the first half of that.
QByteArray shortened(const QByteArray &body)
{
    const QByteArray first = body.split('&').first();
    const qsizetype equals = first.indexOf('=');
    if (equals < 0)
        return first.left(first.size() / 2);
    const QByteArray name = first.left(equals + 1);
    const QByteArray value = QByteArray::fromPercentEncoding(first.mid(equals + 1));
    const qsizetype comma = value.indexOf(',');
    return name + (comma >= 0 ? value.left(comma) : value.left(value.size() / 2)).toPercentEncoding();
}

/// Every value of the reply repeated into a list of many thousands of fields, some megabytes in all. A count
/// becomes one far larger than any list could be.
QByteArray enlarged(const QByteArray &body)
{
    QUrlQuery form(QString::fromUtf8(body));
    QUrlQuery result;
    const auto items = form.queryItems(QUrl::FullyDecoded);
    for (const auto &[name, value] : items) {
        bool isCount = false;
        value.toLongLong(&isCount);
        if (isCount) {
            result.addQueryItem(name, "2000000000");
            continue;
        }
        QStringList fields;
        const QString row = value.isEmpty() ? "9" : value;
        for (qsizetype size = 0; size < 4'000'000 / qsizetype(items.size()); size += row.size() + 1)
            fields.append(row);
        result.addQueryItem(name, fields.join(u','));
    }
    if (items.isEmpty())
        result.addQueryItem("var1", QStringList(200'000, "9").join(u','));
    return result.query(QUrl::FullyEncoded).toUtf8();
}

/// What the student has in the text fields in view.
using TypedText = std::vector<std::pair<QPointer<TextField>, QString>>;

/// What is on show, control by control: place, look, text and whether it would act on a tap; and who is
/// signed in, on which frame, behind what overlay.
using Showing = std::map<QString, QString>;

/// The control's object name with those of the objects it belongs to, as in "subjectlist.subject1.edit".
QString nameOf(const QObject &control)
{
    QStringList names;
    for (const QObject *object = &control; object; object = object->parent()) {
        if (!object->objectName().isEmpty())
            names.prepend(object->objectName());
    }
    return names.join(u'.');
}

QString describe(const QQuickItem &item, const QObject &control)
{
    const QRect place = item.mapRectToScene(item.boundingRect()).toRect();
    QString description =
        QString("at %1,%2 size %3x%4").arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height());
    if (const auto *element = qobject_cast<const Element *>(&control)) {
        description += QString(" alpha %1").arg(element->alpha(), 0, 'f', 2);
        if (element->takesTaps())
            description += " takes taps";
    }
    if (const QVariant text = control.property("text"); text.isValid())
        description += " \"" + text.toString() + "\"";
    if (const auto *button = qobject_cast<const Button *>(&control); button && button->isArmed())
        description += " armed";
    return description;
}

/// The entries of `now` that differ from `before`, apart from those in `moving`.
QStringList changes(const Showing &before, const Showing &now, const std::set<QString> &moving)
{
    QStringList result;
    std::set<QString> names;
    for (const auto &[name, description] : before)
        names.insert(name);
    for (const auto &[name, description] : now)
        names.insert(name);
    for (const QString &name : names) {
        const auto was = before.find(name);
        const auto is = now.find(name);
        const QString wasText = was == before.end() ? "(not in view)" : was->second;
        const QString isText = is == now.end() ? "(not in view)" : is->second;
        if (wasText != isText && !moving.contains(name))
            result.append(name + ": " + wasText + " -> " + isText);
    }
    return result;
}

/// Qt's picture decoder complains about a spoilt picture, which the app then leaves out, as it should.
class PictureComplaintsMuted
{
public:
    PictureComplaintsMuted() { s_next = qInstallMessageHandler(filter); }
    ~PictureComplaintsMuted() { qInstallMessageHandler(s_next); }

private:
    static void filter(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (!message.contains("JPEG"))
            s_next(type, context, message);
    }

    static inline QtMessageHandler s_next = nullptr;
};

/// The app, with one reply of the case's path spoilt.
class FaultyApp : public StudentApp
{
public:
    /// A short list is cut after its first field, or with `otherWay` after half its bytes, wherever that
    /// falls.
    FaultyApp(const LocalService &service, QByteArray path, std::optional<Fault> fault, bool otherWay = false)
        : StudentApp(service)
        , m_path(std::move(path))
        , m_fault(fault)
        , m_otherWay(otherWay)
    {
        (*this)->setNetworkWait([this] {
            waitForAnswers();
            if (std::exchange(m_spoilt, false))
                throw CaseDone{};
        });
    }

    void walk(const Area &area)
    {
        m_counting = !area.walk;
        signIn();
        if (area.walk) {
            m_paths.clear();
            m_counting = true;
            area.walk(*this);
        }
    }

    /// The paths asked for during the walk, in the order of their first request.
    const std::vector<QByteArray> &paths() const { return m_paths; }
    /// Every request's path, in order.
    const std::vector<QByteArray> &asked() const { return m_asked; }
    const TypedText &typedBeforehand() const { return m_typed; }
    /// The frame on show when the bad reply came.
    Frame spoiltOn() const { return m_spoiltOn; }

    /// Hands over the late reply, which is a sound one.
    void deliverLateReply()
    {
        if (auto late = std::exchange(m_late, {})) {
            late->first(late->second);
            (*this)->settle();
        }
    }

    /// Hands the held answer over as given, and leaves it held.
    void answerHeld(const HttpResult &answer)
    {
        ASSERT_TRUE(m_late);
        m_late->first(answer);
    }
    const HttpResult &heldAnswer() const { return m_late->second; }

    Showing showing()
    {
        Showing result;
        forEachControlInView([&](QQuickItem &item, QObject &control) {
            QString &entry = result[nameOf(control)];
            entry += (entry.isEmpty() ? "" : "; ") + describe(item, control);
        });
        AppStage &stage = (*this)->stage();
        result["(frame)"] = QString::number(int(stage.frame()));
        result["(student)"] = stage.state().user.iduser + " " + stage.state().user.editableloginusername;
        const Element &dimming = stage.overlay.fadedbackground;
        result["(overlay)"] =
            dimming.isVisible() ? QString("%1 %2").arg(dimming.takesTaps()).arg(dimming.alpha()) : "unseen";
        return result;
    }

    /// The text fields in view, with what they hold.
    TypedText typedText()
    {
        TypedText result;
        forEachControlInView([&](QQuickItem &, QObject &control) {
            if (auto *field = qobject_cast<TextField *>(&control); field && !field->text().isEmpty())
                result.emplace_back(field, field->text());
        });
        return result;
    }

    bool showsTextField(const TextField &field)
    {
        bool shown = false;
        forEachControlInView([&](QQuickItem &, QObject &control) { shown = shown || &control == &field; });
        return shown;
    }

    /// Whether a tap would reach a button of the screen on show, past the overlay and whatever else is on
    /// top.
    bool answersTaps()
    {
        const Screen *current = nullptr;
        for (const QVariant &screen : (*this)->stage().screens()) {
            if (screen.value<Screen *>()->isCurrent())
                current = screen.value<Screen *>();
        }
        bool reachable = false;
        QQuickItem *root = (*this)->window().contentItem();
        forEachControlInView([&](QQuickItem &item, QObject &control) {
            const QObject *owner = &control;
            while (owner && owner != current)
                owner = owner->parent();
            if (!current || !owner || !qobject_cast<Button *>(&control))
                return;
            const QPointF middle = item.mapToScene(item.boundingRect().center());
            const QQuickItem *hit = PointerRouter::targetAt(root, middle);
            reachable = reachable || (hit && (hit == &item || item.isAncestorOf(hit)));
        });
        return reachable;
    }

protected:
    void send(const HttpRequest &request, std::function<void(const HttpResult &)> completion) override
    {
        const QByteArray path = pathOf(request);
        m_asked.push_back(path);
        if (std::find(m_paths.begin(), m_paths.end(), path) == m_paths.end())
            m_paths.push_back(path);
        if (!m_counting || path != m_path || !m_fault)
            return StudentApp::send(request, std::move(completion));

        // The first of the path's requests that is answered: a tour may lose some on purpose.
        StudentApp::send(request, [this, typed = typedText(), completion](const HttpResult &result) {
            if (std::exchange(m_faultUsed, true))
                return completion(result);
            m_spoilt = true;
            m_typed = typed;
            m_spoiltOn = (*this)->frame();
            if (isHeld(*m_fault))
                m_late.emplace(completion, result);
            else
                completion(spoil(result));
        });
    }

private:
    HttpResult spoil(const HttpResult &result) const
    {
        switch (*m_fault) {
        case Fault::Dropped:
            return {.failure = "Connection closed"};
        case Fault::ServerError:
            return {.failure = "Unexpected HTTP status 500"};
        case Fault::EmptyBody:
            return {};
        case Fault::NotAForm:
            return {.body = QByteArray(
                        "<!DOCTYPE html><html><body><h1>Service & more</h1></body></html>\0\xff\xfe=", 68)};
        case Fault::ShortList:
            return {.body = m_otherWay ? result.body.left(result.body.size() / 2) : shortened(result.body)};
        case Fault::HugeList:
            return {.body = enlarged(result.body)};
        case Fault::SignInEnded:
            return signInEnded();
        case Fault::Unauthorized:
            return signInEnded(HttpStatus::Unauthorized);
        case Fault::TooManyTries:
            return paused();
        case Fault::Late:
        case Fault::HeldOverRecovery:
        case Fault::HeldOverLeaving:
        case Fault::RecoveredMidSlide:
            break;
        }
        return result;
    }

    template<typename Visit>
    void forEachControlInView(const Visit &visit)
    {
        QQuickItem *root = (*this)->window().contentItem();
        // The stage, within which a parked panel stands out of view.
        QQuickItem *stage = root->childItems().first()->childItems().first();
        const QRectF view = stage->mapRectToScene(stage->boundingRect());
        QList<QQuickItem *> queue{root};
        while (!queue.isEmpty()) {
            QQuickItem *item = queue.takeFirst();
            if (!item->isVisible() || item->opacity() <= 0)
                continue;
            queue += item->childItems();
            auto *control = item->property("control").value<QObject *>();
            if (control && view.intersects(item->mapRectToScene(item->boundingRect())))
                visit(*item, *control);
        }
    }

    QByteArray m_path;
    std::optional<Fault> m_fault;
    bool m_otherWay;
    std::vector<QByteArray> m_paths;
    std::vector<QByteArray> m_asked;
    TypedText m_typed;
    bool m_counting = false;
    bool m_faultUsed = false;
    bool m_spoilt = false;
    Frame m_spoiltOn = Frame::SignIn;
    std::optional<std::pair<std::function<void(const HttpResult &)>, HttpResult>> m_late;
};

std::vector<QByteArray> pathsUsedIn(const Area &area)
{
    const LocalService service;
    FaultyApp app(service, {}, std::nullopt);
    app.walk(area);
    return app.paths();
}

/// Taps OK on the connection-error panel that is open, if one is.
bool dismissErrorPanel(FaultyApp &app)
{
    for (int number = 1; number <= app->stage().errorconnectionmessage.size(); ++number) {
        if (app->stage().errorconnectionmessage[number].isOpen()) {
            app->tap(ConnectionErrorPanel::nameOf("errorconnectionmessage", number) + ".okbutton");
            return true;
        }
    }
    return false;
}

void recoverIfStuck(FaultyApp &app)
{
    if (app.answersTaps())
        return;
    ASSERT_TRUE(app->shows("crashed")) << "The screen is stuck with no way out";
    app->tap("crashed");
}

/// Ends the visit during which the held request was asked. The sign-in screen is left only by signing in, and
/// a sign-in that hangs only by recovery.
void endVisit(FaultyApp &app, Fault fault)
{
    const bool signingIn = app->frame() == Frame::SignIn;
    if (fault == Fault::HeldOverRecovery || signingIn)
        app->tap("crashed");
    if (fault == Fault::HeldOverRecovery)
        return;
    if (signingIn)
        return app.signIn();
    app->stage().goTo(app->frame() == Frame::SubjectList ? Frame::Reminders : Frame::SubjectList);
    app->settle();
}

/// The names of the controls that move by themselves, seen over a while: the house feed's ticker, which never
/// stops.
std::set<QString> movingByThemselves(FaultyApp &app)
{
    const Showing before = app.showing();
    app->advance(1500ms);
    std::set<QString> moving;
    for (const QString &change : changes(before, app.showing(), {}))
        moving.insert(change.section(u':', 0, 0));
    return moving;
}

/// The held answer, handed over as the sound reply, then as a refusal and as a failure, leaves the screen on
/// show exactly as it was.
void expectNoSayAfterTheVisit(FaultyApp &app, Fault fault)
{
    endVisit(app, fault);
    constexpr auto AWhile = 1500ms;
    const std::set<QString> moving = movingByThemselves(app);
    const Showing settled = app.showing();

    for (const auto &[answer, kind] : {std::pair{app.heldAnswer(), "reply"},
                                       {refused(), "refusal"},
                                       {networkFailure(), "failure"},
                                       {signInEnded(), "ended sign-in"},
                                       {signInEnded(HttpStatus::Unauthorized), "401"},
                                       {paused(), "pause"}}) {
        app.answerHeld(answer);
        app->advance(AWhile);
        const QStringList changed = changes(settled, app.showing(), moving);
        EXPECT_TRUE(changed.isEmpty())
            << "A late " << kind << " changed the screen on frame " << int(app->frame()) << ":\n"
            << changed.mid(0, 12).join(u'\n').toStdString();
        if (!changed.isEmpty())
            return;
    }
}

/// A sign-in ended anywhere but on the sign-in screen is said by the stage's panel, whose OK leads to the
/// sign-in screen with the names kept; from there the student signs in again. Returns whether it was said:
/// an answer that came after its visit says nothing.
bool expectEndedSignInSaid(FaultyApp &app)
{
    if (app.spoiltOn() == Frame::SignIn) {
        EXPECT_FALSE(app->shows("signinended")) << "Nobody was signed in";
        return false;
    }
    if (!app->shows("signinended")) {
        EXPECT_FALSE(app->stage().state().user.iduser.isEmpty()) << "Signed out without a word";
        return false;
    }
    EXPECT_TRUE(app->stage().state().user.iduser.isEmpty());
    EXPECT_FALSE(app->shows("errorconnectionmessage"));
    app->tap("signinended.okbutton");
    EXPECT_EQ(app->frame(), Frame::SignIn);
    EXPECT_EQ(app->text("logincentreid"), "12345");
    EXPECT_EQ(app->text("loginuserid"), "DEMO");
    app.signIn();
    return true;
}

/// What both show, with the places of the controls left out: the art's own animations, such as a long text
/// that scrolls by, run on real time, and move texts within their places and in and out of view.
std::pair<Showing, Showing> sharedWithoutPlaces(Showing first, Showing second)
{
    static const QRegularExpression place("at -?\\d+,-?\\d+ size \\d+x\\d+ ");
    std::erase_if(first, [&second](const auto &entry) { return !second.contains(entry.first); });
    std::erase_if(second, [&first](const auto &entry) { return !first.contains(entry.first); });
    for (Showing *showing : {&first, &second}) {
        for (auto &[name, description] : *showing)
            description.remove(place);
    }
    return {first, second};
}

/// Recovery half way through the slides that the answer started begins the screen as afresh as recovery at
/// rest: with the same requests, to the same screen.
void expectAFreshStartMidSlide(FaultyApp &app)
{
    const auto recover = [&app](std::chrono::milliseconds intoTheSlides) {
        app->advance(intoTheSlides);
        const auto first = std::ssize(app.asked());
        app->tapAndFreeze("crashed");
        app->settle();
        return std::pair{std::vector(app.asked().begin() + first, app.asked().end()), app.showing()};
    };
    const auto [askedMidSlide, shownMidSlide] = recover(500ms);
    const auto [askedAtRest, shownAtRest] = recover(0ms);
    EXPECT_EQ(askedMidSlide, askedAtRest) << "on frame " << int(app->frame());
    const auto [atRest, midSlide] = sharedWithoutPlaces(shownAtRest, shownMidSlide);
    const QStringList changed = changes(atRest, midSlide, {});
    EXPECT_TRUE(changed.isEmpty()) << "Recovery during a slide started another screen on frame "
                                   << int(app->frame()) << ":\n"
                                   << changed.mid(0, 12).join(u'\n').toStdString();
}

/// `otherWay` cuts a short list half way, and hands over a late reply before the one that recovery asks for.
/// Returns whether an ended sign-in was said.
bool runCase(const Area &area, const QByteArray &path, Fault fault, bool otherWay)
{
    std::optional<PictureComplaintsMuted> muted;
    if (path.endsWith(".jpeg"))
        muted.emplace();
    const LocalService service;
    FaultyApp app(service, path, fault, otherWay);
    try {
        app.walk(area);
        ADD_FAILURE() << "The tour never asked for it";
        return false;
    } catch (const CaseDone &) {
        if (fault == Fault::RecoveredMidSlide) {
            expectAFreshStartMidSlide(app);
            return false;
        }
        app->settle();
    }

    if (fault == Fault::HeldOverRecovery || fault == Fault::HeldOverLeaving) {
        expectNoSayAfterTheVisit(app, fault);
        recoverIfStuck(app);
        EXPECT_TRUE(app.answersTaps());
        return false;
    }
    const bool said = endsSignIn(fault) && expectEndedSignInSaid(app);

    if (fault == Fault::Late) {
        if (otherWay && !app.answersTaps()) {
            EXPECT_TRUE(app->shows("crashed")) << "The screen is stuck with no way out";
            app->tapAndFreeze("crashed");
        } else {
            recoverIfStuck(app);
        }
        app.deliverLateReply();
    }
    if (dismissErrorPanel(app)) {
        for (const auto &[field, text] : app.typedBeforehand()) {
            if (field && app.showsTextField(*field)) {
                EXPECT_EQ(field->text(), text) << "in " << field->objectName().toStdString();
            }
        }
    }
    recoverIfStuck(app);
    EXPECT_TRUE(app.answersTaps()) << "Recovery left a screen that does not answer, on frame "
                                   << int(app->frame());
    // Only the tutor record's house feed moves for ever.
    if (app->frame() != Frame::TutorHome) {
        EXPECT_TRUE(app->stage().tweener().isIdle())
            << "Something still moves on frame " << int(app->frame());
    }
    return said;
}

using Case = std::tuple<size_t, Fault>;

struct EveryRequest : testing::TestWithParam<Case>
{
};

TEST_P(EveryRequest, SurvivesABadReplyAndRecovers)
{
    const auto [areaIndex, fault] = GetParam();
    const Area area = areas()[areaIndex];
    int endsSaid = 0;
    for (const QByteArray &path : pathsUsedIn(area)) {
        SCOPED_TRACE(path.toStdString());
        endsSaid += runCase(area, path, fault, false);
        if (fault == Fault::ShortList || fault == Fault::Late)
            runCase(area, path, fault, true);
    }
    if (endsSignIn(fault) && area.walk) {
        EXPECT_GT(endsSaid, 0) << "No request of the tour said that its sign-in had ended";
    }
}

std::vector<Fault> faultKinds()
{
    std::vector<Fault> kinds;
    kinds.reserve(Faults.size());
    for (const auto &[kind, name] : Faults)
        kinds.push_back(kind);
    return kinds;
}

std::string caseName(const testing::TestParamInfo<Case> &info)
{
    const size_t areaIndex = std::get<0>(info.param);
    const Fault fault = std::get<1>(info.param);
    const auto named = std::find_if(Faults.begin(), Faults.end(),
                                    [fault](const auto &entry) { return entry.first == fault; });
    return areas()[areaIndex].name + "_" + named->second;
}

INSTANTIATE_TEST_SUITE_P(, EveryRequest,
                         testing::Combine(testing::Range(size_t(0), areas().size()),
                                          testing::ValuesIn(faultKinds())),
                         caseName);

} // namespace
