/*
 * Turns the panel's current notice into the heading and the explanation that the student reads.
 * Both are worked out afresh from the one stored notice at each call, so they cannot disagree, and
 * noticeChanged tells QML to read them again.
 */
#include "ConnectionErrorPanel.h"

QString ConnectionErrorPanel::title() const
{
    // Unsent and NotSaved share a heading because the outcome for the student is the same; only
    // message() tells a lost connection from a refusal. With no default case, the compiler can
    // warn when a new notice is left out.
    switch (m_notice) {
    case Notice::Unsent:
    case Notice::NotSaved:
        return tr("Not saved");
    case Notice::NotDeleted:
        return tr("Not deleted");
    case Notice::NotShown:
        return tr("Not available");
    case Notice::SignInEnded:
        return tr("Signed out");
    case Notice::Unreadable:
        return tr("Not understood");
    case Notice::Unreached:
        break;
    }
    return tr("No connection");
}

QString ConnectionErrorPanel::message() const
{
    switch (m_notice) {
    case Notice::NotSaved:
        return tr(
            "Your school didn’t accept this, so it hasn’t been saved. Try again later, or ask your teacher.");
    case Notice::NotDeleted:
        return tr("Your school didn’t accept this, so nothing has been deleted. Try again later, or ask your "
                  "teacher.");
    case Notice::NotShown:
        return tr("Your school turned this down for now, so it can’t be shown. Try again later, or ask your "
                  "teacher.");
    case Notice::Unsent:
        return tr("We couldn’t reach your school, so this hasn’t been saved. Check your internet connection, "
                  "then try again.");
    case Notice::SignInEnded:
        return tr(
            "Your school has ended this sign-in, so what was being sent hasn’t been saved. Sign in again "
            "to carry on.");
    case Notice::Unreadable:
        return tr(
            "Your school’s answer made no sense to the app, so nothing has changed. Try again later, or "
            "ask your teacher.");
    // Unreached leaves the switch for the text below it, which also gives the function a result on
    // every path.
    case Notice::Unreached:
        break;
    }
    return tr("We couldn’t reach your school. Check your internet connection, then try again.");
}
