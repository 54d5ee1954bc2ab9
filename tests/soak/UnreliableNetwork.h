#pragma once

#include "platform/HttpsClient.h"
#include "support/LocalService.h"

#include <deque>
#include <memory>
#include <random>

/// The way to the local service over real HTTPS, with faults chosen by a seeded generator: a request may be
/// refused before it leaves, have its answer lost after the service has acted on it, wait to be sent, have
/// its answer held back and handed over late, in any order, or be slow: answered after some steps of the run.
/// Now and then the service's word stands in for its answer: the sign-in has ended (HTTP 403 or 401), or the
/// student is to wait (HTTP 429).
///
/// Answers are handed to the app in the order their requests were sent, whenever they arrive, so that one
/// seed gives one run.
class UnreliableNetwork : public HttpClient
{
public:
    UnreliableNetwork(const LocalService &service, std::mt19937 &random);
    ~UnreliableNetwork() override;

    void send(const HttpRequest &request, Completion completion) override;

    /// Waits for what is on its way and hands it over, along with what that sends in turn.
    void deliver();
    /// Sends the requests and hands over the answers that were held back, in a random order.
    void releaseHeld();
    int heldCount() const { return int(m_held.size()); }
    /// Forgets what is held back, for an app that is gone.
    void dropHeld()
    {
        m_held.clear();
        m_slow.clear();
    }
    /// One step of the run has passed. Returns how many slow answers have come with it.
    int passStep();

    /// One request in this many meets a fault; 0 for none.
    int faultOneIn = 6;
    /// The answers from the service itself that turned a request down.
    int refusals = 0;

private:
    struct Exchange;

    void forward(const std::shared_ptr<Exchange> &exchange);

    HttpsClient m_http;
    std::mt19937 &m_random;
    const bool m_tracing; // PLANNER_SOAK_TRACE prints each exchange as the app receives it.
    std::deque<std::shared_ptr<Exchange>> m_onTheirWay;
    std::vector<std::shared_ptr<Exchange>> m_held;
    std::vector<std::shared_ptr<Exchange>> m_slow;
};
