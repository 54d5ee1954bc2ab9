#pragma once

#include <QList>
#include <QStringList>

/// The fields of a request, in the order in which they are sent.
class Form
{
public:
    struct Field
    {
        Field(QString name, QString value);
        Field(QString name, int value);

        QString name;
        QString value;
    };

    Form(std::initializer_list<Field> fields = {});

    Form &add(const Form &more);
    /// Adds the values as `stem`1, `stem`2 and so on.
    Form &addNumbered(const QString &stem, const QStringList &values);

    QByteArray urlEncoded() const;

private:
    QList<Field> m_fields;
};
