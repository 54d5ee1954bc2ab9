#pragma once

#include <QDir>

namespace school {

/// Stands in for a mail server: each mail becomes a file in a folder that only its owner can read.
class Outbox
{
public:
    explicit Outbox(const QString &folder);

    /// Throws if the mail cannot be written.
    void send(const QString &address, const QString &subject, const QString &text) const;

private:
    QDir m_folder;
};

} // namespace school
