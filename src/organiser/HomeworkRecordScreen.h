#pragma once

#include "app/Screen.h"
#include "toolkit/TextField.h"

/// A grade for each of eight pieces of homework in each half term.
class HomeworkGradeGrid : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    static constexpr int HalfTerms = 6;
    static constexpr int Columns = 8;

    HomeworkGradeGrid(QObject *parent, const QString &name);

    QStringList grades() const;

    CONTROL(Label, recordfocus)
    CONTROL_FAMILY(TextField, cells, (HalfTerms * Columns), nameOfCell)
    CONTROL(ButtonPanel, savesubjectprofile, "saveprofile") // Saves the grid.
    CONTROL(Button, addhomework)                            // Opens the homework list.

private:
    static QString nameOfCell(const QString &stem, int number);
};

/// The student's homework grades in the subject in focus, for the year group that the student is in.
class HomeworkRecordScreen : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    explicit HomeworkRecordScreen(AppStage &stage);

private:
    void setUp() override;
    void park() override;

    void onLoginCompletehomeworkrecord(const ReplyList &reply);
    void savehomeworkrecordbuttonpress();
    void addhomeworkrecordbuttonpress();
    void leaveFor(Frame frame, Side side);

    CONTROL(HomeworkGradeGrid, record)
    CONTROL(Button, backbuttonhomework)
};
