#pragma once

#include <QStringList>

#include <optional>

/// A reply of the service: a list in `var1`, read by position from 0, or a status in `success`.
/// Whatever is missing reads as the empty text.
class ReplyList
{
public:
    explicit ReplyList(const QByteArray &body);

    bool hasList() const { return !m_var1.isEmpty(); }
    int size() const { return int(m_var1.size()); }
    QString operator[](int position) const { return m_var1.value(position); }
    /// The whole number that a position begins with.
    std::optional<int> number(int position) const;
    /// A position after the FieldTextCodec's read-back.
    QString decoded(int position) const;

    bool hasStatus() const { return m_success.has_value(); }
    QString status() const { return m_success.value_or(QString()); }
    bool isAccepted() const { return m_success == "true"; }

private:
    QStringList m_var1;
    std::optional<QString> m_success;
};
