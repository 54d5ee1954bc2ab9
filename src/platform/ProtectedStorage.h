#pragma once

#include <QString>

#include <functional>

/// The platform's store for secrets. Operations finish later, in the order asked. Where the platform has no
/// such store, writes are lost and reads find nothing.
class ProtectedStorage
{
public:
    virtual ~ProtectedStorage() = default;

    /// Hands over the secret, or an empty text if there is none.
    virtual void read(const QString &key, std::function<void(const QString &)> completion) = 0;
    virtual void write(const QString &key, const QString &secret) = 0;
    virtual void remove(const QString &key) = 0;
};
