/*
 * Collects name and value pairs in order and joins them into a URL-encoded request body. Repeated
 * names are kept as separate fields.
 */
#include "Form.h"

#include <QUrl>

Form::Field::Field(QString name, QString value)
    : name(std::move(name))
    , value(std::move(value))
{}

Form::Field::Field(QString name, int value)
    : Field(std::move(name), QString::number(value))
{}

Form::Form(std::initializer_list<Field> fields)
    : m_fields(fields)
{}

Form &Form::add(const Form &more)
{
    m_fields += more.m_fields;
    return *this;
}

Form &Form::addNumbered(const QString &stem, const QStringList &values)
{
    // Raised before use, so numbering starts at 1; an empty list adds nothing.
    int number = 0;
    for (const QString &value : values)
        m_fields.emplace_back(stem + QString::number(++number), value);
    return *this;
}

QByteArray Form::urlEncoded() const
{
    // Not QUrlQuery, which would let "+" and "%2B" through unescaped.
    QByteArrayList pairs;
    // Names and values are escaped before joining, so an "&" or "=" inside one cannot split a
    // field. A value "%2B" goes out as "%252B".
    for (const Field &field : m_fields)
        pairs.append(QUrl::toPercentEncoding(field.name) + '=' + QUrl::toPercentEncoding(field.value));
    return pairs.join('&');
}
