/*
 * Compares an edited string with the one shown to isolate what was entered, filters and shortens
 * only that part, and reports the cursor position after it.
 */
#include "TextField.h"

#include <algorithm>

TextField::TextField(QObject *parent, const QString &name, const QString &restriction)
    : Label(parent, name)
    , m_restriction(restriction)
{}

int TextField::edit(const QString &edited, int cursor)
{
    // What the edit entered lies between the start and the end that it left alone.
    const QString before = shownText();
    const qsizetype sameAtEnd =
        std::mismatch(before.rbegin(), before.rend(), edited.rbegin(), edited.rend()).first - before.rbegin();
    // The tail may not reach back past the cursor, since repeated letters are ambiguous: "aa"
    // edited to "aaa" with the cursor at 3 gets an empty tail, so the last letter is the new one
    // and 3 is returned.
    const QString tail = edited.right(std::min(sameAtEnd, edited.size() - cursor));
    const auto enteredEnd = edited.end() - tail.size();
    const auto enteredStart =
        std::mismatch(edited.begin(), enteredEnd, before.begin(), before.end() - tail.size()).first;

    QString head = QStringView(edited.begin(), enteredStart).toString();
    // Never negative, because left() would then keep everything. Text already over the limit can
    // still be shortened.
    const qsizetype room = std::max<qsizetype>(0, m_maximumLength - head.size() - tail.size());
    head += admitted({enteredStart, enteredEnd}).left(room);

    if (head + tail == text())
        emit textChanged(); // The art still shows the refused characters.
    else
        setText(head + tail);
    return int(head.size());
}

bool TextField::admits(QChar character) const
{
    for (qsizetype i = 0; i < m_restriction.size(); ++i) {
        const QChar first = m_restriction[i];
        // In "0-9A-Z" this jumps from 0 to 9. A hyphen that ends the restriction stands for
        // itself.
        if (i + 2 < m_restriction.size() && m_restriction[i + 1] == u'-')
            i += 2;
        if (first <= character && character <= m_restriction[i])
            return true;
    }
    return m_restriction.isEmpty();
}

QString TextField::admitted(QStringView entered) const
{
    QString result;
    for (const QChar typed : entered) {
        const QChar character = typed.isSpace() ? QChar(u' ') : typed;
        if (admits(character))
            result += character;
        else if (admits(character.toUpper()))
            result += character.toUpper();
    }
    return result;
}
