/*
 * Draws a fate for each request from the shared generator and plays it out through queues of
 * exchanges. One queue holds what is on its way, another what is held back, and another what is
 * slow. The queue on its way is handed over from the front, and exchanges leave the other two by
 * joining its end. Without a fault, send only starts the request; the completion runs later,
 * inside deliver.
 */
#include "UnreliableNetwork.h"

#include "support/Waiting.h"

#include <QCoreApplication>

#include <iostream>

/// SignInEnded and Paused stand for the service's word instead of its answer: HTTP 403 or 401, and 429.
enum class Fate { Answered, Refused, Lost, HeldBack, AnsweredLate, Slow, SignInEnded, Paused };

/// How many steps of the run a slow answer takes, at most.
constexpr int SlowestSteps = 12;

// Shared by a queue and the callback of the HTTPS request, so an answer still has somewhere to
// land after dropHeld has cleared the queues.
struct UnreliableNetwork::Exchange
{
    HttpRequest request;
    Completion completion;
    Fate fate;
    std::optional<HttpResult> result;
    int stepsToGo = 0;
};

UnreliableNetwork::UnreliableNetwork(const LocalService &service, std::mt19937 &random)
    : m_http(service.base(), service.certificates())
    , m_random(random)
    , m_tracing(qEnvironmentVariableIsSet("PLANNER_SOAK_TRACE"))
{}

UnreliableNetwork::~UnreliableNetwork() = default;

void UnreliableNetwork::send(const HttpRequest &request, Completion completion)
{
    Fate fate = Fate::Answered;
    if (faultOneIn > 0 && std::uniform_int_distribution(1, faultOneIn)(m_random) == 1) {
        // An ended sign-in sends the student back to the sign-in screen, so it comes more rarely than the
        // rest.
        const int kind = std::uniform_int_distribution(1, 12)(m_random);
        // Kinds 1 to 10 fall in pairs on Refused to Slow: 1 and 2 give 1, Refused, while 9 and 10
        // give 5, Slow. This rests on the order of the enum, with Answered at 0.
        fate = kind <= 10 ? Fate((kind + 1) / 2) : kind == 11 ? Fate::SignInEnded : Fate::Paused;
    }
    auto exchange = std::make_shared<Exchange>(Exchange{request, std::move(completion), fate, {}});
    if (fate == Fate::HeldBack) {
        m_held.push_back(exchange);
        return;
    }
    if (fate == Fate::Slow) {
        exchange->stepsToGo = std::uniform_int_distribution(2, SlowestSteps)(m_random);
        m_slow.push_back(exchange);
        // The request leaves at once, and only the handing over waits for passStep.
        return forward(exchange);
    }
    m_onTheirWay.push_back(exchange);
    if (fate == Fate::Refused) {
        exchange->result = HttpResult{{}, "Connection refused"};
    } else if (fate == Fate::SignInEnded || fate == Fate::Paused) {
        const int status = fate == Fate::Paused                            ? HttpStatus::TooManyRequests
                           : std::uniform_int_distribution(0, 1)(m_random) ? HttpStatus::Forbidden
                                                                           : HttpStatus::Unauthorized;
        exchange->result = HttpResult{{}, QString("Unexpected HTTP status %1").arg(status), status};
    } else {
        forward(exchange);
    }
}

void UnreliableNetwork::forward(const std::shared_ptr<Exchange> &exchange)
{
    // A lost answer is replaced only once the real one is in, so the service has already acted on
    // the request.
    m_http.send(exchange->request, [exchange](const HttpResult &result) {
        exchange->result = exchange->fate == Fate::Lost ? HttpResult{{}, "Connection reset"} : result;
    });
}

void UnreliableNetwork::deliver()
{
    while (!m_onTheirWay.empty()) {
        const std::shared_ptr<Exchange> exchange = m_onTheirWay.front();
        // What the app has posted runs now, not whenever the wait below happens to handle events.
        QCoreApplication::sendPostedEvents();
        // If the wait fails, the exchange stays at the front, and nothing behind it overtakes it.
        if (!waitUntil([&exchange] { return exchange->result.has_value(); }))
            return;
        // Taken off before the completion runs, which may send again and so add to this queue.
        m_onTheirWay.pop_front();
        if (exchange->fate == Fate::AnsweredLate) {
            // The result is kept, and the changed fate lets the exchange through when it next
            // comes to the front.
            exchange->fate = Fate::Answered;
            m_held.push_back(exchange);
            continue;
        }
        if (m_tracing)
            std::cout << "  " << exchange->request.target.constData() << ' '
                      << exchange->request.body.left(300).constData() << "\n    -> "
                      << exchange->result->failure.value_or(exchange->result->body.left(300)).toStdString()
                      << std::endl;
        const HttpResult &result = *exchange->result;
        // Made-up refusals, losses, ended sign-ins and pauses keep their own fates and are not
        // counted.
        if (exchange->fate == Fate::Answered && (result.failure || result.body.startsWith("success=false")))
            ++refusals;
        exchange->completion(result);
    }
}

int UnreliableNetwork::passStep()
{
    // The predicate runs once for each exchange, so each count falls by one: a count of 2 stays on
    // the first step and arrives on the second.
    const auto due =
        std::partition(m_slow.begin(), m_slow.end(),
                       [](const std::shared_ptr<Exchange> &exchange) { return --exchange->stepsToGo > 0; });
    const int arriving = int(std::distance(due, m_slow.end()));
    for (auto exchange = due; exchange != m_slow.end(); ++exchange) {
        (*exchange)->fate = Fate::Answered;
        m_onTheirWay.push_back(*exchange);
    }
    m_slow.erase(due, m_slow.end());
    deliver();
    return arriving;
}

void UnreliableNetwork::releaseHeld()
{
    std::shuffle(m_held.begin(), m_held.end(), m_random);
    // The list is emptied first, so whatever deliver holds back below waits for the next release.
    for (const std::shared_ptr<Exchange> &exchange : std::exchange(m_held, {})) {
        if (exchange->fate == Fate::HeldBack) {
            exchange->fate = Fate::Answered;
            m_onTheirWay.push_back(exchange);
            forward(exchange);
        } else {
            m_onTheirWay.push_back(exchange);
        }
    }
    deliver();
}
