/*
 * Keeps a script for each path: answers used once in order, a fallback, completions on hold and
 * the requests received. send() records the request, then takes the next expected entry, and turns
 * to the fallback when none is left. Answers go through the event loop, so a test must handle
 * events before it sees their effect.
 */
#include "ScriptedService.h"

ScriptedService::~ScriptedService()
{
    for (const auto &[path, script] : m_scripts)
        EXPECT_TRUE(script.expected.empty()) << "An expected request never came: " << path.constData();
}

void ScriptedService::expect(const QByteArray &path, HttpResult answer)
{
    m_scripts[path].expected.emplace_back(std::move(answer));
}

void ScriptedService::hold(const QByteArray &path)
{
    m_scripts[path].expected.emplace_back(std::nullopt);
}

void ScriptedService::release(const QByteArray &path, const HttpResult &answer)
{
    auto &held = m_scripts[path].held;
    ASSERT_FALSE(held.empty()) << "No request is waiting at " << path.constData();
    answerLater(std::move(held.front()), answer);
    held.pop_front();
}

void ScriptedService::allow(const QByteArray &path, Responder responder)
{
    m_scripts[path].otherwise = std::move(responder);
}

void ScriptedService::allow(const QByteArray &path, const HttpResult &answer)
{
    allow(path, [answer](const Fields &) { return answer; });
}

int ScriptedService::count(const QByteArray &path) const
{
    return m_scripts.contains(path) ? int(m_scripts.at(path).received.size()) : 0;
}

HttpRequest ScriptedService::lastRequest(const QByteArray &path) const
{
    if (count(path) > 0)
        return m_scripts.at(path).received.back();
    ADD_FAILURE() << "Nothing was sent to " << path.constData();
    return {};
}

void ScriptedService::send(const HttpRequest &request, Completion completion)
{
    // The query is left out of the key: "/a?b=1" is scripted as "/a". The recorded request keeps
    // its whole target.
    Script &script = m_scripts[request.target.split('?').first()];
    script.received.push_back(request);

    if (!script.expected.empty()) {
        if (const auto answer = script.expected.front())
            answerLater(std::move(completion), *answer);
        else
            script.held.push_back(std::move(completion));
        script.expected.pop_front();
    } else if (script.otherwise) {
        answerLater(std::move(completion), script.otherwise(fieldsOf(request.body)));
    } else {
        // The completion is dropped here, so the sender gets no answer at all.
        ADD_FAILURE() << "Unexpected request to " << request.target.constData();
    }
}

void ScriptedService::answerLater(Completion completion, const HttpResult &answer)
{
    // Queuing keeps the completion from running inside send() or release(), before the caller has
    // finished its own step. Answers still queued when this object is destroyed are discarded with
    // it.
    QMetaObject::invokeMethod(
        this, [completion = std::move(completion), answer] { completion(answer); }, Qt::QueuedConnection);
}
