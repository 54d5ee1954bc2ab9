#pragma once

#include <QObject>
#include <QQueue>

#include <functional>
#include <optional>

class ProtectedStorage;

/// The last accepted sign-in, as the device keeps it.
struct RememberedSignIn
{
    QString centre;
    QString userName;
    bool rememberPassword = false;
};

/// Keeps the names in a database file and the password in protected storage. The file is worked on away from
/// the main thread, one operation at a time. A failure is silent: nothing is then remembered.
class SignInStore : public QObject
{
public:
    SignInStore(QString folder, ProtectedStorage &protectedStorage);

    /// The completion runs only if a sign-in is stored. A password that an older version left in the file is
    /// first moved to protected storage, or dropped if it was not meant to be kept.
    void read(std::function<void(const RememberedSignIn &)> completion);
    void readPassword(std::function<void(const QString &)> completion);
    /// Replaces what is stored. The password is kept only if it is to be remembered.
    void addnew(const RememberedSignIn &signIn, const QString &password);
    /// Drops the remembered password and keeps the rest, the wish to remember one included.
    void forgetPassword();

    struct Row
    {
        RememberedSignIn signIn;
        QString plainPassword;
    };

private:
    struct Job
    {
        std::function<std::optional<Row>()> work;
        std::function<void(const Row &)> onRow;
    };

    void enqueue(const Job &job);
    void runNext();

    QString m_folder;
    ProtectedStorage &m_protectedStorage;
    QQueue<Job> m_jobs;
};
