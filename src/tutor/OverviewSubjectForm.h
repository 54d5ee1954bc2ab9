#pragma once

#include "app/NewSubject.h"
#include "toolkit/Button.h"
#include "toolkit/TextField.h"

/// The pop-up that asks for a new subject's name and class.
class OverviewSubjectForm : public Popup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using Popup::Popup;

    NewSubject typed() const { return {subjectadd.text(), classadd.text()}; }

    void clear()
    {
        subjectadd.clear();
        classadd.clear();
    }

    CONTROL(TextField, subjectadd, "0-9A-Z")
    CONTROL(TextField, classadd, "0-9A-Z")
    CONTROL(Button, subjectsubmit2)
};
