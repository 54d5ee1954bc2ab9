/*
 * Builds the form-encoded bodies of answers, `success=` or `var1=`, and the answers that carry an
 * error status or deferred work.
 */
#include "Answer.h"

#include <QUrl>

namespace school {

Answer Answer::status(const QString &value)
{
    return {"success=" + QUrl::toPercentEncoding(value)};
}

Answer Answer::list(QStringList positions)
{
    // Comes before the join, so that the commas left unescaped below only separate positions.
    positions.replaceInStrings(",", QString(10, u'@'));
    return {"var1=" + QUrl::toPercentEncoding(positions.join(u','), ",")};
}

Answer Answer::httpError(int httpStatus)
{
    Answer answer = refused();
    answer.httpStatus = httpStatus;
    return answer;
}

Answer Answer::after(std::function<void()> work, std::function<Answer(Call &)> then)
{
    Answer answer;
    answer.work = std::move(work);
    answer.then = std::move(then);
    return answer;
}

} // namespace school
