#pragma once

#include "Messages.h"

#include <QObject>

#include <deque>

/// Stands in for the network. It records each request and answers later, as scripted for its path. A request
/// that nothing was scripted for fails the test, and so does a scripted answer that nobody asked for.
class ScriptedService : public QObject, public HttpClient
{
public:
    using Responder = std::function<HttpResult(const Fields &)>;

    ~ScriptedService() override;

    /// Expects one more request to the path.
    void expect(const QByteArray &path, HttpResult answer);
    /// Expects one more request to the path, and keeps it waiting for release().
    void hold(const QByteArray &path);
    /// Answers the oldest waiting request to the path.
    void release(const QByteArray &path, const HttpResult &answer);
    /// Answers any number of requests to the path, once the expected ones are used up.
    void allow(const QByteArray &path, Responder responder);
    void allow(const QByteArray &path, const HttpResult &answer);

    int count(const QByteArray &path) const;
    HttpRequest lastRequest(const QByteArray &path) const;
    /// The form of the last request to the path.
    Fields last(const QByteArray &path) const { return fieldsOf(lastRequest(path).body); }

    void send(const HttpRequest &request, Completion completion) override;

private:
    struct Script
    {
        /// No answer stands for a request to hold.
        std::deque<std::optional<HttpResult>> expected;
        Responder otherwise;
        std::deque<Completion> held;
        std::vector<HttpRequest> received;
    };

    void answerLater(Completion completion, const HttpResult &answer);

    std::map<QByteArray, Script> m_scripts;
};
