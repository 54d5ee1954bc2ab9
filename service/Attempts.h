#pragma once

#include <QHash>
#include <QString>

#include <chrono>
#include <memory>

namespace school {

/// Failed sign-ins, counted for each of some keys (accounts, or the addresses they come from). A few failures
/// cost nothing; after them each one pauses the key for twice as long as the one before, and a try during a
/// pause is refused unchecked, as is one that could go past the free failures while others are under way.
/// Failures are forgotten one at a time, so that a steady trickle of guesses is held to that pace.
class Attempts
{
public:
    using Clock = std::chrono::steady_clock;

    struct Rule
    {
        int free;
        std::chrono::seconds firstPause;
        std::chrono::seconds longestPause;
        /// How long it takes to forget one failure; never nothing.
        std::chrono::milliseconds forgetOne;
        /// How many tries may be under way at once.
        int atOnce;
    };

    explicit Attempts(Rule rule)
        : m_rule(rule)
    {}

    /// Whether a try may be made now; if so, it is under way until it ends.
    bool begin(const QString &key);
    /// Returns the pause that the failure, if it is one, begins.
    std::chrono::milliseconds end(const QString &key, bool failed);

private:
    struct Record
    {
        double failures = 0;
        Clock::time_point updated;
        Clock::time_point pausedUntil;
        int underWay = 0;
    };

    Record &recordOf(const QString &key, Clock::time_point now);

    Rule m_rule;
    QHash<QString, Record> m_records;
};

/// One sign-in try, for an account and from an address. It counts as failed unless it is told otherwise
/// before it goes.
class SignInTry
{
public:
    struct Rules
    {
        Attempts accounts;
        Attempts addresses;
    };

    /// None if either the account or the address is paused, or has too many tries under way.
    static std::shared_ptr<SignInTry> begin(Rules &rules, const QString &account, const QString &address);
    ~SignInTry();
    SignInTry(const SignInTry &) = delete;
    SignInTry &operator=(const SignInTry &) = delete;

    void succeeded() { m_failed = false; }
    /// Ends the try as a failure now, and returns the pause that it begins.
    std::chrono::milliseconds fail();

private:
    SignInTry(Rules &rules, QString account, QString address);

    Rules &m_rules;
    QString m_account;
    QString m_address;
    bool m_failed = true;
    bool m_ended = false;
};

} // namespace school
