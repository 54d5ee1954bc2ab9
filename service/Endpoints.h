#pragma once

#include "Call.h"

#include <QSet>

namespace school {

/// Serves the requests of one path. Before its work reads anything of a request, and again before an answer
/// made after work on another thread, by when the sign-in may have ended, it refuses with 403 a request that
/// does not name the student signed in: in "userid", unless it is made with another naming.
class Endpoint
{
public:
    using Work = std::function<Answer(Call &)>;

    Endpoint() = default;
    Endpoint(std::nullptr_t) {}
    template<typename Serve>
    requires(std::is_invocable_r_v<Answer, Serve &, Call &> &&
             !std::is_same_v<std::remove_cvref_t<Serve>, Endpoint>) Endpoint(Serve serve, Naming naming = {})
        : m_work(std::move(serve))
        , m_naming(std::move(naming))
    {}

    Answer operator()(Call &call) const
    {
        call.requireOwn(m_naming);
        Answer answer = m_work(call);
        if (answer.then) {
            answer.then = [naming = m_naming, then = std::move(answer.then)](Call &call) {
                call.requireOwn(naming);
                return then(call);
            };
        }
        return answer;
    }
    explicit operator bool() const { return bool(m_work); }
    const Naming &naming() const { return m_naming; }

private:
    Work m_work;
    Naming m_naming;
};

/// The service's endpoints. Each area adds its own.
struct Endpoints
{
    /// By path.
    QHash<QString, Endpoint> posts;
    /// The paths of those that anybody may ask, which need no sign-in.
    QSet<QString> open;
    /// Serves every GET.
    Endpoint get;
};

/// How many accounts one address may make, and password mails one address may ask for or one mail address
/// be sent, and how many wrong passwords one address may send, in an hour before it is paused.
struct OpenAllowance
{
    /// A school that shares one address may make accounts for a few classes an hour.
    int accountsPerAddress = 100;
    int mailsPerAddress = 20;
    int mailsPerMailbox = 3;
    /// And its students may mistype a hundred passwords an hour before they are slowed down.
    int wrongPasswordsPerAddress = 100;
    /// One account has a few wrong passwords for nothing, and forgets one an hour.
    int wrongPasswordsPerAccount = 5;
};

void addForumsEndpoints(Endpoints &endpoints);
void addGapAnalysisEndpoints(Endpoints &endpoints);
void addHomeworkEndpoints(Endpoints &endpoints);
void addImportantDatesEndpoints(Endpoints &endpoints);
void addLessonPadsEndpoints(Endpoints &endpoints);
void addOverviewEndpoints(Endpoints &endpoints);
void addMindMapsEndpoints(Endpoints &endpoints);
void addRevisionCardsEndpoints(Endpoints &endpoints);
void addQuizzesEndpoints(Endpoints &endpoints);
/// With no teacher to start a race, one starts `raceWait` after a class begins to wait for it.
void addRaceEndpoints(Endpoints &endpoints, std::chrono::milliseconds raceWait);
void addRewardsEndpoints(Endpoints &endpoints);
void addSkillsTestsEndpoints(Endpoints &endpoints);
void addSignInEndpoints(Endpoints &endpoints, const OpenAllowance &allowance);
void addSubjectListEndpoints(Endpoints &endpoints);
void addGradeRecordEndpoints(Endpoints &endpoints);
void addTargetsEndpoints(Endpoints &endpoints);
void addPlannersEndpoints(Endpoints &endpoints);
void addTutorEndpoints(Endpoints &endpoints);
void addWebsitesEndpoints(Endpoints &endpoints);

inline Endpoints allEndpoints(std::chrono::milliseconds raceWait, const OpenAllowance &allowance = {})
{
    Endpoints endpoints;
    addForumsEndpoints(endpoints);
    addGapAnalysisEndpoints(endpoints);
    addHomeworkEndpoints(endpoints);
    addImportantDatesEndpoints(endpoints);
    addLessonPadsEndpoints(endpoints);
    addOverviewEndpoints(endpoints);
    addMindMapsEndpoints(endpoints);
    addRevisionCardsEndpoints(endpoints);
    addQuizzesEndpoints(endpoints);
    addRaceEndpoints(endpoints, raceWait);
    addRewardsEndpoints(endpoints);
    addSkillsTestsEndpoints(endpoints);
    addSignInEndpoints(endpoints, allowance);
    addSubjectListEndpoints(endpoints);
    addGradeRecordEndpoints(endpoints);
    addTargetsEndpoints(endpoints);
    addPlannersEndpoints(endpoints);
    addTutorEndpoints(endpoints);
    addWebsitesEndpoints(endpoints);
    for (auto endpoint = endpoints.posts.cbegin(); endpoint != endpoints.posts.cend(); ++endpoint) {
        if (endpoint->naming().kind == Naming::Anybody)
            endpoints.open.insert(endpoint.key());
    }
    return endpoints;
}

/// The longest body that the service reads: a mind map's picture at its largest, and far more than any form.
inline constexpr qint64 LargestBody = 2 * 1024 * 1024;

/// The name of the cookie that signing in sets.
inline const QByteArray SignInCookie = "planner_sign_in";

} // namespace school
