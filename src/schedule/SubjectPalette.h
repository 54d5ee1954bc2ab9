#pragma once

#include "PaletteCode.h"
#include "toolkit/Button.h"
#include "toolkit/Label.h"

class ReplyList;

class PaletteEntry : public Element
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int code MEMBER code CONSTANT)
    Q_PROPERTY(int look MEMBER look CONSTANT)

public:
    using Element::Element;

    CONTROL(Button, schedulesubject)
    CONTROL(Label, scheduletitle)

    PaletteCode code = PlainCode;
    /// The code as a cell that it paints shows it, where the screen shows that code otherwise.
    PaletteCode look = PlainCode;
};

/// The student's subjects, each in its colour, and a last entry for the plain look.
class SubjectPalette : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    static constexpr int Subjects = 15;
    static constexpr int PlainEntry = Subjects + 1;
    /// In a reply, a title for each subject entry is followed by the number of entries in use.
    static constexpr int ReplyPositions = Subjects + 1;

    SubjectPalette(QObject *parent, const QString &name);

    void fill(const ReplyList &reply, int firstPosition);

    CONTROL_FAMILY(PaletteEntry, revsub, PlainEntry)
};
