/*
 * Moves the parts of the subject list on and off the screen. Rows and entries slide between fixed
 * places on x, through glide, while the arrows fade. Going on, rows leave to the left and come in
 * from the right; going back a page, the other way round. Two steps must pair up: giveWayToForm
 * turns taps off for the whole list, and slideRowsIn turns them on again.
 */
#include "SubjectList.h"

namespace {

/// The places on x of one part of the list.
struct Track
{
    qreal left;
    qreal shown;
    qreal right;
};

// The sides lie 800 from the resting place: 7.15 - 800 = -792.85 and 7.15 + 800 = 807.15. The add
// entry keeps the same distance around 8.
constexpr Track Row{-792.85, 7.15, 807.15};
constexpr Track AddEntry{-792, 8, 808};
constexpr Track ProfileEntry{-792, 6, 808};
constexpr Track Extras{-669.6, 102, 930.4};

// Going back a page, the rows and the add entry keep in line.
constexpr qreal BackOut = 808;
constexpr qreal BackIn = -807.15;

} // namespace

// Run from the constructor, so that no row or arrow is seen before the first reply brings it in.
void SubjectList::placeOutOfSight()
{
    tutor1.setX(Row.right);
    for (SubjectRow &row : subject)
        row.setX(Row.right);
    addtolist.setX(AddEntry.right);
    logout.hide();
    forward.hide();
    yearGroupNotice.hide();
}

Tween &SubjectList::leave()
{
    glide(edityourprofile, ProfileEntry.shown, ProfileEntry.left);
    glide(editprofileextras, Extras.shown, Extras.left);
    fadeOut(forward).from(1);
    return slideRowsOut(Side::Left);
}

void SubjectList::giveWayToForm()
{
    // No dimming layer lies between a form and the list, which could else be tapped on its way out.
    touchLayer.setTakesTaps(false);
    leave();
    fadeArrowsOut();
}

void SubjectList::giveWayToEditor()
{
    // Starts from where the entry stands now, so one that is still sliding in does not jump.
    glide(edityourprofile, edityourprofile.x(), Place::Left);
    glide(editprofileextras, editprofileextras.x(), Place::Left);
    slideRowsOut(Side::Left);
}

// Leaves out the profile and extras entries, which the caller brings back with slideEntriesIn.
void SubjectList::comeBackFromForm()
{
    slideRowsIn(Even);
    fadeArrowsIn();
}

Tween &SubjectList::glide(Element &element, qreal from, qreal to)
{
    element.setAlpha(1); // The slide ends any fade that is still running.
    return slide(element, to).from(from);
}

Tween &SubjectList::slideRowsOut(Side to)
{
    const bool back = to == Side::Right;
    const auto slideRow = [&](SubjectRow &row) -> Tween & {
        return glide(row, Row.shown, back ? BackOut : Row.left);
    };
    glide(addtolist, AddEntry.shown, back ? BackOut : AddEntry.left);
    slideRow(tutor1);
    for (int number = 1; number < Rows; ++number)
        slideRow(subject[number]);
    // Kept out of the loop so that its tween can be returned, for callers to chain a load or a
    // change of screen on.
    return slideRow(subject[Rows]);
}

void SubjectList::slideRowsIn(const Pace &pace, Side from)
{
    const bool back = from == Side::Left;
    touchLayer.setTakesTaps(true);
    // The add entry, tutor1 and the first subject row share the first time. With Brisk that is 600
    // ms, and the fifth row takes 900 ms.
    glide(addtolist, back ? BackIn : AddEntry.right, AddEntry.shown).lasting(pace.front());
    glide(tutor1, back ? BackIn : Row.right, Row.shown).lasting(pace.front());
    for (int number = 1; number <= Rows; ++number)
        glide(subject[number], back ? BackIn : Row.right, Row.shown).lasting(pace.at(number - 1));
}

void SubjectList::slideEntriesIn()
{
    glide(edityourprofile, ProfileEntry.right, ProfileEntry.shown);
    glide(editprofileextras, Extras.right, Extras.shown);
    editprofileextras.setVisible(user().hasYearGroup());
}

void SubjectList::fadeEntriesIn()
{
    edityourprofile.setX(ProfileEntry.shown);
    fadeIn(edityourprofile);
    editprofileextras.setX(Extras.shown);
    fadeIn(editprofileextras);
    editprofileextras.setVisible(user().hasYearGroup());
}

void SubjectList::fadeArrowsOut()
{
    fadeOut(logout).from(1);
    fadeOut(forward).from(1);
}

void SubjectList::fadeArrowsIn()
{
    fadeIn(logout);
    // Rests on the total, which the reply must have set by now.
    offerNextPage(forward, screennumber.hasNextPage(), [this] { forwardbuttonpress(); });
}
