#pragma once

#include <QString>

/// Keeps free text clear of the characters that would break the service's lists, by trading each for filler.
namespace FieldTextCodec {

QString encode(QString text);
/// Undoes encode(), except that a double quote comes back as an apostrophe.
QString decode(QString text);
/// Like decode(), but leaves the fillers for "+" and "&" as they are.
QString decodeFourSteps(QString text);

} // namespace FieldTextCodec
