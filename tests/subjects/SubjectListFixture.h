#pragma once

#include "subjects/SubjectsArea.h"
#include "support/ScreenTest.h"

/// Serves a list in which the subject at position 3 is called "SUBJECTC" and has the class "10C3".
struct SubjectListFixture : ScreenTest
{
    SubjectListFixture()
        : ScreenTest(addSubjectsScreens)
    {
        service.allow(List, [this](const Fields &asked) {
            QStringList shownNames, shownClasses;
            for (int row = 1; row <= 5; ++row) {
                const int position = asked.at(QString("subjectnumber%1").arg(row)).toInt();
                shownNames << names.value(position, QString("SUBJECT") + QChar('@' + position));
                shownClasses << classes.value(position, QString("10C%1").arg(position));
            }
            return listReply(shownNames << shownClasses << QString::number(total));
        });
    }

    void openWith(int subjects)
    {
        total = subjects;
        arriveAt(Frame::SubjectList);
    }

    /// The rows in view: "T" for the tutor group's and the number of each other one.
    QString rows()
    {
        QString shown = app.shows("tutor1") ? "T" : "";
        for (const QChar number : QStringView(u"12345")) {
            if (app.shows(QString("subject") + number))
                shown += number;
        }
        return shown;
    }

    void expectListUsable()
    {
        for (const char *control :
             {"subject2.subject", "addsubject", "edityourprofile", "rewards", "logoutbutton"})
            EXPECT_TRUE(app.canTap(control)) << control;
    }

    static inline const QByteArray List = "/subjectnamespeedy.php";

    int total = 0;
    QMap<int, QString> names;
    QMap<int, QString> classes;
};
