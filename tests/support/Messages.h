#pragma once

#include "Printers.h"
#include "platform/HttpClient.h"

#include <map>

/// A request's form, by field name.
using Fields = std::map<QString, QString>;

Fields fieldsOf(const QByteArray &form);
QByteArray formOf(const Fields &fields);
/// `fields` with `stem`1 to `stem``count` added, holding the list positions from `first` on.
Fields withPositions(Fields fields, const QString &stem, int first, int count);

HttpResult statusReply(const QString &status);
HttpResult listReply(const QStringList &positions);
HttpResult accepted();
HttpResult refused();
HttpResult networkFailure();
/// The service's word that the sign-in has ended: HTTP 403, or 401 as some services say it.
HttpResult signInEnded(int status = HttpStatus::Forbidden);
/// HTTP 429: the service asks for a pause before the next try.
HttpResult paused();
/// A status by which the service turns down a request whole, such as 413 for an upload too large.
HttpResult turnedDown(int status);
