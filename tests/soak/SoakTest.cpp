// A long run of random taps, drags, typing, network faults and recoveries against the local service, by mouse
// and by finger, with taps now and then quicker than a double tap.
//
// PLANNER_SOAK_STEPS sets the length (a short run by default) and PLANNER_SOAK_SEED repeats a run; the seed
// is printed first. The long run is `tools/soak 100000`, on the sanitized build.
//
// Time is the stepped clock's and every choice comes from the seed, so a seed replays the same taps. The
// service is a real process, though: it dates what it stores by its own clock and times the fastest-finger
// race in real milliseconds, so a run that crosses midnight or a race that it catches on the turn may take
// another path.

#include "AllScreens.h"
#include "UnreliableNetwork.h"
#include "support/AppDriver.h"
#include "toolkit/TapArea.h"
#include "toolkit/TextField.h"

#include <QQuickItem>
#include <QQuickView>
#include <QRegularExpression>

#include <deque>
#include <iostream>
#include <map>
#include <set>

namespace {

using namespace std::chrono_literals;

std::uint32_t chosenSeed()
{
    bool given = false;
    const auto seed = qEnvironmentVariable("PLANNER_SOAK_SEED").toUInt(&given);
    return given ? seed : std::random_device()();
}

int chosenSteps()
{
    bool given = false;
    const int steps = qEnvironmentVariableIntValue("PLANNER_SOAK_STEPS", &given);
    return given ? steps : 3000;
}

const QStringList Awkward = {
    "&=%", "+,'\"~", "@@@@@@@@@@", "£££",    "%2B", "<b>x</b>", "a&b=c%d", "\\n", "'; DROP TABLE x; --",
    "é",   "ß",      "€",          "日本語", "😀",   "مرحبا",    "e\u0301", "\t",  "-0",
};

/// Something that a student might type, or that no student would. Each draw is a statement of its own, or in
/// braces, so that every compiler takes them in the same order.
/// Texts longer than this are pasted rather than typed.
constexpr qsizetype LongestTyped = 100;

QString randomText(std::mt19937 &random)
{
    const auto below = [&random](int end) { return std::uniform_int_distribution(0, end - 1)(random); };
    QString text;
    switch (below(6)) {
    case 0:
        return text;
    case 1:
        return QString::number(std::uniform_int_distribution<qint64>(-1000, 100'000'000'000)(random));
    case 2:
        return QString(1 + below(3000), u'a').fill(QChar(u'a' + below(26)));
    default:
        for (int pieces = 1 + below(6); pieces > 0; --pieces) {
            if (below(2) == 0) {
                text += Awkward[below(int(Awkward.size()))];
            } else {
                text += QString::number(below(100));
                text += QChar(u'A' + below(26));
                text += u' ';
            }
        }
        return text;
    }
}

class Soak : public testing::Test
{
protected:
    Soak()
    {
        device.random.seed(seed);
        start();
    }

    void start()
    {
        app.emplace(device.platform(network), addAllScreens);
        app->setNetworkWait([this] { network.deliver(); });
        app->stage().goTo(Frame::SignIn);
        app->settle();
    }

    void step(int number);
    void checkInvariants();

    const std::uint32_t seed = chosenSeed();
    const int steps = chosenSteps();

    std::mt19937 random{seed};
    // Every student here comes from one address, types into the sign-in form far more often than a school
    // does, and tries passwords that a profile save has since changed or never kept. Past a school's
    // allowance the address and the accounts would be paused, and each wrong password held back until the
    // app gives up on it, for the rest of the run.
    LocalService service{
        {"--wrong-passwords-per-address", "1000000", "--wrong-passwords-per-account", "1000000"}};
    UnreliableNetwork network{service, random};
    FakeDevice device;
    std::optional<AppDriver> app;

    std::deque<QString> recent;
    std::map<QString, int> counts;
    std::set<int> framesSeen;
    /// The sample students, and whatever the profile has been saved as since.
    std::vector<SignedInUser> accounts;
    int stuckSteps = 0;
    QString studentBefore; // Who was signed in when the step began, and whether on the sign-in screen.
    bool signingIn = false;
    bool endSaid = false; // Whether the panel of an ended sign-in waited for its OK after the last step.
    size_t trace = 0;     // Two runs of a seed that differ anywhere end with different traces.

private:
    int below(int end) { return std::uniform_int_distribution(0, end - 1)(random); }
    QPointF somewhere() { return {qreal(below(480)), qreal(below(800))}; }
    QQuickItem &stageItem()
    {
        return *static_cast<QQuickView &>(app->window()).rootObject()->childItems().first();
    }
    QPointF centreOf(QQuickItem &item)
    {
        return item.mapToItem(&stageItem(), QPointF(item.width() / 2, item.height() / 2));
    }

    void note(const QString &what);
    /// The control's name and those of the items around it that have one.
    static QString nameOf(const QQuickItem &item);
    /// The buttons and fields that a tap would reach now, but for the recovery button.
    QList<QQuickItem *> tappable();
    /// Half the time a finger, else the mouse; says which.
    QString usePointerAtRandom();
    void tapSomething();
    void typeSomething();
    /// Types a text into whatever has the keyboard, or pastes it there if it is long.
    void enter(const QString &text);
    void dragSomewhere();
    void signIn();
    void recover();
    void restart();
};

void Soak::note(const QString &what)
{
    recent.push_back(what);
    if (recent.size() > 40)
        recent.pop_front();
    ++counts[what.section(u' ', 0, 0)];
    trace = qHash(what, trace);
}

QString Soak::nameOf(const QQuickItem &item)
{
    QStringList names;
    for (const QQuickItem *above = &item; above; above = above->parentItem()) {
        if (!above->objectName().isEmpty())
            names.prepend(above->objectName());
    }
    return names.join(u'.');
}

QList<QQuickItem *> Soak::tappable()
{
    QList<QQuickItem *> found;
    const QRectF stage = stageItem().boundingRect();
    QList<QQuickItem *> queue = stageItem().childItems();
    while (!queue.isEmpty()) {
        QQuickItem *const item = queue.takeFirst();
        if (!item->isVisible() || item->opacity() <= 0)
            continue;
        queue += item->childItems();
        const auto *area = qobject_cast<TapArea *>(item);
        const bool isControl = (area && area->control()) ||
                               qobject_cast<TextField *>(item->property("control").value<QObject *>());
        if (!isControl || item->objectName() == "crashed")
            continue;
        const QPointF centre = centreOf(*item);
        if (!stage.contains(centre))
            continue;
        const QQuickItem *hit =
            PointerRouter::targetAt(app->window().contentItem(), stageItem().mapToScene(centre));
        if (hit && (hit == item || item->isAncestorOf(hit)))
            found.append(item);
    }
    return found;
}

void Soak::tapSomething()
{
    // One of a family counts as one control, so the schedule's hundreds of cells don't crowd out the rest.
    static const QRegularExpression number("\\d+[a-g]?(?=\\.|$)");
    std::map<QString, QList<QQuickItem *>> families;
    for (QQuickItem *item : tappable())
        families[nameOf(*item).replace(number, "#")].append(item);
    if (families.empty())
        return dragSomewhere();
    const QList<QQuickItem *> &family = std::next(families.begin(), below(int(families.size())))->second;
    const int member = below(int(family.size()));
    const QString by = usePointerAtRandom();
    // Now and then a second tap at once, as quick as a double tap: on the same control, or on the next of its
    // family. The first may take both away, and the second lands on whatever is there instead.
    QQuickItem &next = *family[std::min(member + below(2), int(family.size()) - 1)];
    const std::optional<std::pair<QString, QPointF>> again =
        below(5) == 0 ? std::optional(std::pair(nameOf(next), centreOf(next))) : std::nullopt;
    note("tap " + nameOf(*family[member]) + by);
    app->drag({centreOf(*family[member])});
    if (again) {
        note("tap again " + again->first + by);
        app->drag({again->second});
    }
    app->usePointer(AppDriver::defaultPointer());
}

void Soak::typeSomething()
{
    const QQuickItem *focused = app->window().activeFocusItem();
    if (!focused || !focused->inherits("QQuickTextInput")) {
        QList<QQuickItem *> fields = tappable();
        fields.removeIf([](QQuickItem *item) { return !item->inherits("QQuickTextInput"); });
        if (fields.isEmpty())
            return tapSomething();
        QQuickItem &field = *fields[below(int(fields.size()))];
        const QString by = usePointerAtRandom();
        note("tap " + nameOf(field) + by);
        app->drag({centreOf(field)});
        app->usePointer(AppDriver::defaultPointer());
    }
    const QString text = randomText(random);
    note(QString("type %1 characters: ").arg(text.size()) + text.left(40));
    if (below(2) == 0) {
        app->pressKey(Qt::Key_A, Qt::ControlModifier);
        app->pressKey(Qt::Key_Delete);
    }
    enter(text);
    if (below(4) == 0)
        app->pressKey(std::array{Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Tab, Qt::Key_Escape}[below(4)]);
}

QString Soak::usePointerAtRandom()
{
    const bool finger = below(2) == 0;
    app->usePointer(finger ? AppDriver::Pointer::Finger : AppDriver::Pointer::Mouse);
    return finger ? " by finger" : " by mouse";
}

void Soak::dragSomewhere()
{
    const QString by = usePointerAtRandom();
    QList<QPointF> points{somewhere()};
    for (int more = below(10); more > 0; --more)
        points.append({std::clamp(points.last().x() + below(121) - 60, 0.0, 479.0),
                       std::clamp(points.last().y() + below(121) - 60, 0.0, 799.0)});
    note(QString("drag %1 points from (%2, %3)")
             .arg(points.size())
             .arg(points.first().x())
             .arg(points.first().y()) +
         by);
    app->drag(points);
    app->usePointer(AppDriver::defaultPointer());
}

/// As one of the students whose details the run has seen: a password changed by a save whose answer was lost
/// may keep the run out of one account, but not of all.
void Soak::enter(const QString &text)
{
    // A long run comes as a paste would. Key by key, a field lays its whole text out again for each key,
    // which under the sanitizers made a long soak spend most of its time typing.
    if (text.size() > LongestTyped)
        app->commitText(text);
    else
        app->typeKeys(text);
}

void Soak::signIn()
{
    if (accounts.empty()) {
        for (const char *name : {"DEMO", "AMIRA", "BEN", "CHLOE", "DEV"})
            accounts.push_back({.editablelogincentreid = "12345",
                                .editableloginusername = name,
                                .editableloginpassword = LocalService::SamplePassword});
        accounts.push_back({.editablelogincentreid = "54321",
                            .editableloginusername = "ERIN",
                            .editableloginpassword = LocalService::SamplePassword});
    }
    const SignedInUser &account = accounts[below(int(accounts.size()))];
    note("sign-in as " + account.editableloginusername);
    // A profile may have been saved with a long text the soak typed.
    for (const auto &[field, text] : {std::pair{"logincentreid", account.editablelogincentreid},
                                      {"loginuserid", account.editableloginusername},
                                      {"loginpassword", account.editableloginpassword}}) {
        app->type(field, {});
        enter(text);
    }
    app->tap("loginbutton");
}

/// What a student does when not even recovery helps: the app is closed, with its answers still to come, and
/// opened again on the same device.
void Soak::restart()
{
    note("restart");
    app.reset();
    network.dropHeld();
    start();
}

/// With the network well, recovery gives back a screen that can be worked, unless the service turns it down.
void Soak::recover()
{
    note("recover");
    const int faults = std::exchange(network.faultOneIn, 0);
    const int refusals = network.refusals;
    app->tap("crashed");
    EXPECT_TRUE(!app->isDimmed() || !tappable().isEmpty() || network.refusals > refusals)
        << "Recovery left the overlay up with nothing to tap on frame " << int(app->frame());
    network.faultOneIn = faults;
}

void Soak::step(int number)
{
    if (number % 500 == 0)
        std::cout << "step " << number << ", frame " << int(app->frame()) << std::endl;
    if (const int arriving = network.passStep())
        note(QString("slow %1 answered").arg(arriving));
    studentBefore = app->stage().state().user.iduser;
    signingIn = app->frame() == Frame::SignIn;
    if (app->frame() == Frame::SignIn && app->canTap("loginbutton") && below(3) == 0)
        return signIn();
    if (stuckSteps > 50 || below(1000) == 0)
        return restart();

    // Each action with its share of the steps.
    const std::vector<std::pair<int, std::function<void()>>> actions{
        {40, [this] { tapSomething(); }},
        {12, [this] { typeSomething(); }},
        {12, [this] { dragSomewhere(); }},
        {12,
         [this] {
             const auto time = std::chrono::milliseconds(100 * below(50));
             note(QString("wait %1 ms").arg(time.count()));
             app->advance(time);
         }},
        {5,
         [this] {
             note("settle");
             app->settle();
         }},
        {6,
         [this] {
             note(QString("release %1 held").arg(network.heldCount()));
             network.releaseHeld();
         }},
        {9, [this] { app->isDimmed() ? recover() : tapSomething(); }},
        {2,
         [this] {
             network.faultOneIn = std::array{0, 2, 6, 20}[below(4)];
             note(QString("faults one in %1").arg(network.faultOneIn));
         }},
        {2,
         [this] {
             const QSize size{64 + below(1200), 48 + below(1200)}; // Braces take the numbers in order.
             QImage picture(size, QImage::Format_RGB32);
             picture.fill(QColor::fromHsv(below(360), 200, 200));
             device.camera.offer(picture);
             device.photoLibrary.offer(picture);
             note(QString("pictures %1 by %2").arg(picture.width()).arg(picture.height()));
         }},
    };
    int pick = below(100);
    for (const auto &[share, action] : actions) {
        if ((pick -= share) < 0) {
            action();
            break;
        }
    }
    app->advance(std::chrono::milliseconds(100 * below(8)));
}

void Soak::checkInvariants()
{
    framesSeen.insert(int(app->frame()));
    SignedInUser details = app->stage().state().user;
    details.iduser = details.yeargroup = {};
    if (!details.editableloginusername.isEmpty() &&
        std::find(accounts.begin(), accounts.end(), details) == accounts.end())
        accounts.push_back(details);
    stuckSteps = app->isDimmed() && tappable().isEmpty() ? stuckSteps + 1 : 0;
    // Only a sign-in sent from the screen on show may change who is signed in, not one long given up.
    const QString student = app->stage().state().user.iduser;
    EXPECT_TRUE(student == studentBefore || student.isEmpty() || signingIn)
        << "Student " << studentBefore.toStdString() << " became " << student.toStdString() << " on frame "
        << int(app->frame());
    // Signed out only by the service's word, and then told so until the sign-in screen is on show.
    EXPECT_TRUE(!app->stage().signinended.okbutton.isArmed() || student.isEmpty())
        << "The ended sign-in is said while somebody is signed in, on frame " << int(app->frame());
    if (const bool said = app->stage().signinended.okbutton.isArmed();
        std::exchange(endSaid, said) != said && said)
        note("ended-sign-in said");
    // The overlay may stay up for good after a failure, but the way out is always there.
    EXPECT_TRUE(app->canTap("crashed"))
        << "The recovery button is out of reach on frame " << int(app->frame());
}

TEST_F(Soak, RandomStudentOnUnreliableNetwork)
{
    std::cout << "Soak seed " << seed << ", " << steps << " steps; PLANNER_SOAK_SEED=" << seed
              << " PLANNER_SOAK_STEPS=" << steps << " repeats it" << std::endl;
    int number = 1;
    for (; number <= steps && !HasFailure(); ++number) {
        step(number);
        checkInvariants();
    }
    if (HasFailure()) {
        std::cout << "Failed at step " << number - 1 << " of seed " << seed << ", after:\n";
        for (const QString &what : recent)
            std::cout << "  " << what.toStdString() << '\n';
    }
    std::cout << "Ran " << number - 1 << " steps of seed " << seed << ":";
    for (const auto &[what, count] : counts)
        std::cout << ' ' << what.toStdString() << ' ' << count;
    std::cout << "\nTrace " << trace << ", frames seen:";
    for (const int frame : framesSeen)
        std::cout << ' ' << frame;
    std::cout << std::endl;
}

} // namespace
