#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

struct HttpRequest
{
    enum class Method { Get, Post };

    Method method;
    /// The path and any query, already percent-encoded.
    QByteArray target;
    QByteArray contentType;
    QByteArray body;
};

struct HttpResult
{
    QByteArray body;
    /// What went wrong, if no whole and successful answer came.
    std::optional<QString> failure;
    /// The HTTP status of the answer, or 0 where none came.
    int status = 0;
};

/// The statuses by which a service answers no to a request as a whole rather than in its body.
namespace HttpStatus {
constexpr int Unauthorized = 401;
constexpr int Forbidden = 403;
constexpr int PayloadTooLarge = 413;
constexpr int UnsupportedMediaType = 415;
constexpr int TooManyRequests = 429;
} // namespace HttpStatus

/// The connection to the school's service.
class HttpClient
{
public:
    using Completion = std::function<void(const HttpResult &)>;

    virtual ~HttpClient() = default;

    /// A POST reaches the service at most once. The completion runs once, and never before send() returns.
    virtual void send(const HttpRequest &request, Completion completion) = 0;
};
