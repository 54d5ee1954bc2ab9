/*
 * Lets GoogleTest print Qt's strings and byte arrays as readable text in failure messages, instead
 * of as raw objects or lists of elements.
 */
#pragma once

#include <QStringList>
#include <gmock/gmock.h>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray &bytes, std::ostream *out)
{
    *out << testing::PrintToString(bytes.toStdString());
}

/// For SCOPED_TRACE and for notes on a failure.
inline std::ostream &operator<<(std::ostream &out, const QString &text)
{
    return out << text.toStdString();
}
