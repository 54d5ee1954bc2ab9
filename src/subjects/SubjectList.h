#pragma once

#include "SubjectListPanels.h"
#include "app/Epoch.h"
#include "app/PagedList.h"
#include "app/Presenter.h"
#include "toolkit/Clip.h"

#include <array>

/// The tutor group and the student's subjects, a page at a time, and the ways in which the list gives way to
/// a form and comes back. It moves in three parts: the rows with the add entry, the entries (profile and
/// extras) and the arrows (back and forward).
class SubjectList : public Presenter
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    static constexpr int Rows = 5;

    /// How long each row takes to slide in.
    using Pace = std::array<std::chrono::milliseconds, Rows>;
    static constexpr Pace Brisk{600ms, 700ms, 800ms, 800ms, 900ms};
    static constexpr Pace Even{600ms, 700ms, 800ms, 900ms, 1000ms};

    SubjectList(Presenter *parent, const QString &name);

    void setUp();
    /// Loads the page on show. The reply brings the rows and the arrows in, and lowers the overlay.
    void subjectlistloadall();
    bool isOnFirstPage() const { return screennumber.isFirstPage(); }
    void turnBack();
    void turnToFirst();

    /// Returns the last row's slide.
    Tween &leave();
    void giveWayToForm();
    void giveWayToEditor();
    void comeBackFromForm();

    void slideRowsIn(const Pace &pace, Side from = Side::Right);
    void slideEntriesIn();
    void fadeEntriesIn();
    void fadeArrowsOut();
    void fadeArrowsIn();

    CONTROL(Element, touchLayer) // Holds all the rest.
    CONTROL(SubjectRow, tutor1)  // Stands in for the first row on page 1.
    CONTROL_FAMILY(SubjectRow, subject, Rows)
    CONTROL(ButtonPanel, addtolist, "addsubject")
    CONTROL(Button, edityourprofile)
    CONTROL(SubjectListExtras, editprofileextras)
    CONTROL(ButtonPanel, logout, "logoutbutton") // The back button.
    CONTROL(Clip, signOutLook)                   // Marked on page 1, where going back signs out.
    CONTROL(ButtonPanel, forward, "forwardbutton")
    CONTROL(Label, pagenumber)
    CONTROL(Element, yearGroupNotice)

    bool transback = false;

private:
    void onLoginCompletesubtotal(const ReplyList &reply);
    void buttonremoval();
    void forwardbuttonpress();
    void reloadAfterSlide(Side to);

    void placeOutOfSight();
    Tween &glide(Element &element, qreal from, qreal to);
    Tween &slideRowsOut(Side to);

    PagedList screennumber{Rows, 0};
    /// A reply to any but the latest load would fill the page with another's rows.
    Epoch m_loads;
};
