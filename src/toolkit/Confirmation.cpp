/*
 * Wraps two answers so that one tap uses up both.
 */
#include "Confirmation.h"

void Confirmation::armAnswers(const Handler &yes, const Handler &no)
{
    armAnswer(yesbutton, yes);
    armAnswer(nobutton, no);
}

void Confirmation::armAnswer(Button &button, const Handler &answer)
{
    button.arm([this, answer] {
        // This drops the handler now running, which works because Button::tap() calls a copy.
        yesbutton.disarm();
        nobutton.disarm();
        answer();
    });
}
