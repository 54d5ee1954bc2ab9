/*
 * Gives each entry its fixed code once, and takes the titles and the number in use from each
 * reply.
 */
#include "SubjectPalette.h"

#include "app/ReplyList.h"

SubjectPalette::SubjectPalette(QObject *parent, const QString &name)
    : Panel(parent, name, Place::Parked)
{
    for (int number = 1; number <= revsub.size(); ++number) {
        PaletteEntry &entry = revsub[number];
        // Subject 1 has code 2 and subject 15 has code 16, which leaves 1 to the last entry.
        entry.code = number == PlainEntry ? PlainCode : PlainCode + number;
        entry.look = entry.code;
        entry.schedulesubject.setObjectName("schedulesubject" + QString::number(number));
        entry.scheduletitle.setObjectName("scheduletitle" + QString::number(number));
    }
}

void SubjectPalette::fill(const ReplyList &reply, int firstPosition)
{
    // A count that cannot be read hides all the subjects.
    const int inUse = reply.number(firstPosition + Subjects).value_or(0);
    for (int number = 1; number <= Subjects; ++number) {
        revsub[number].scheduletitle.setText(reply[firstPosition + number - 1]);
        revsub[number].setVisible(number <= inUse);
    }
}
