#pragma once

#include <QStringList>

#include <optional>

/// A reply of the service: a list in `var1`, read by position from 0, or a status in `success`.
/// Whatever is missing reads as the empty text.
class ReplyList
{
public:
    /// No layout reaches further than the gap report's 648 positions. Those after them are never read, so
    /// they are not kept either: a list of millions of empty positions costs no more than one of 648.
    static constexpr int Positions = 648;
    /// Bytes of a position beyond these are not kept. No screen shows as much, and it is more than the
    /// longest text that a student can type (8,000 characters) once the codec has turned each of them into
    /// fourteen pound signs.
    static constexpr qsizetype LongestPosition = 256 * 1024;

    explicit ReplyList(const QByteArray &body);

    bool hasList() const { return !m_var1.isEmpty(); }
    /// How many positions the list has, counting no further than `Positions`.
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
