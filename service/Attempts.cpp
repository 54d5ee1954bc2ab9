#include "Attempts.h"

#include <cmath>

namespace school {

namespace {

/// Records past which those with nothing left to remember are let go.
constexpr qsizetype ManyRecords = 10'000;

/// Failures are forgotten a little at a time, and one that is partly forgotten still counts whole, so that
/// nobody has more than the allowance in the time that it takes to forget them.
int counted(double failures)
{
    return int(std::ceil(failures));
}

} // namespace

Attempts::Record &Attempts::recordOf(const QString &key, Clock::time_point now)
{
    if (m_records.size() > ManyRecords) {
        for (auto at = m_records.begin(); at != m_records.end();) {
            const bool spent = at->underWay == 0 && at->pausedUntil <= now &&
                               now - at->updated > m_rule.forgetOne * std::max(1.0, at->failures);
            at = spent ? m_records.erase(at) : std::next(at);
        }
    }
    Record &record = m_records[key];
    const std::chrono::duration<double> since = now - record.updated;
    record.failures = std::max(0.0, record.failures - since / m_rule.forgetOne);
    record.updated = now;
    return record;
}

bool Attempts::begin(const QString &key)
{
    const Clock::time_point now = Clock::now();
    Record &record = recordOf(key, now);
    // Past the free ones, tries that could fail are checked one at a time, as each such failure pauses the
    // key.
    if (now < record.pausedUntil || record.underWay >= m_rule.atOnce ||
        (record.underWay > 0 && counted(record.failures) + record.underWay >= m_rule.free))
        return false;
    ++record.underWay;
    return true;
}

std::chrono::milliseconds Attempts::end(const QString &key, bool failed)
{
    const Clock::time_point now = Clock::now();
    Record &record = recordOf(key, now);
    record.underWay = std::max(0, record.underWay - 1);
    if (!failed)
        return {};
    record.failures += 1;
    const int beyond = counted(record.failures) - m_rule.free;
    if (beyond <= 0)
        return {};
    const auto pause = std::min<std::chrono::milliseconds>(
        m_rule.longestPause, m_rule.firstPause * (qint64(1) << std::min(beyond - 1, 30)));
    record.pausedUntil = std::max(record.pausedUntil, now + pause);
    return pause;
}

std::shared_ptr<SignInTry> SignInTry::begin(Rules &rules, const QString &account, const QString &address)
{
    if (!rules.addresses.begin(address))
        return nullptr;
    if (!rules.accounts.begin(account)) {
        rules.addresses.end(address, false);
        return nullptr;
    }
    return std::shared_ptr<SignInTry>(new SignInTry(rules, account, address));
}

SignInTry::SignInTry(Rules &rules, QString account, QString address)
    : m_rules(rules)
    , m_account(std::move(account))
    , m_address(std::move(address))
{}

SignInTry::~SignInTry()
{
    if (!m_ended) {
        m_rules.accounts.end(m_account, m_failed);
        m_rules.addresses.end(m_address, m_failed);
    }
}

std::chrono::milliseconds SignInTry::fail()
{
    m_ended = true;
    return std::max(m_rules.accounts.end(m_account, true), m_rules.addresses.end(m_address, true));
}

} // namespace school
