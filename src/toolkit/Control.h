#pragma once

#include <QObject>
#include <QVariantList>

#include <deque>
#include <functional>

/// Declares a control as a member of a panel or screen, names it after the member and exposes it to QML as a
/// constant property. Further arguments go to its constructor.
///
///     CONTROL(Button, loginbutton)
///     CONTROL(TextField, loginuserid, "0-9A-Z")
#define CONTROL(Type, name, ...)                                                                             \
    Q_PROPERTY(Type *name READ name##ForQml CONSTANT)                                                        \
    Type *name##ForQml()                                                                                     \
    {                                                                                                        \
        return &name;                                                                                        \
    }                                                                                                        \
    Type name{this, QStringLiteral(#name), __VA_ARGS__};

/// Declares a Family of controls, which QML sees as a list for a Repeater.
///
///     CONTROL_FAMILY(TargetRow, smarttarget, 5) // smarttarget1 to smarttarget5
#define CONTROL_FAMILY(Type, name, ...)                                                                      \
    Q_PROPERTY(QVariantList name READ name##ForQml CONSTANT)                                                 \
    QVariantList name##ForQml()                                                                              \
    {                                                                                                        \
        return name.objects();                                                                               \
    }                                                                                                        \
    Family<Type> name{this, QStringLiteral(#name), __VA_ARGS__};

/// A run of like controls, numbered from 1.
template<typename Member>
class Family
{
public:
    using Namer = std::function<QString(const QString &stem, int number)>;

    Family(QObject *parent, const QString &stem, int count, const Namer &nameOf = numbered)
    {
        for (int number = 1; number <= count; ++number)
            m_members.emplace_back(parent, nameOf(stem, number));
    }

    int size() const { return int(m_members.size()); }
    Member &operator[](int number) { return m_members.at(number - 1); }
    const Member &operator[](int number) const { return m_members.at(number - 1); }

    auto begin() { return m_members.begin(); }
    auto end() { return m_members.end(); }
    auto begin() const { return m_members.begin(); }
    auto end() const { return m_members.end(); }

    QVariantList objects()
    {
        QVariantList objects;
        for (Member &member : m_members)
            objects.append(QVariant::fromValue<QObject *>(&member));
        return objects;
    }

private:
    static QString numbered(const QString &stem, int number) { return stem + QString::number(number); }

    std::deque<Member> m_members;
};
