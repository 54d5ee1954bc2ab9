#include "ConnectionErrorPanel.h"

QString ConnectionErrorPanel::title() const
{
    switch (m_notice) {
    case Notice::NotSaved:
        return tr("Not saved");
    case Notice::NotDeleted:
        return tr("Not deleted");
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
    case Notice::Unreached:
        break;
    }
    return tr("We couldn’t reach your school. Check your internet connection, then try again.");
}
