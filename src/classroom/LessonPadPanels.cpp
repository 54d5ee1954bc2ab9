/*
 * Turns taps on the two pads into one answer string handed to the caller's handler. The letter
 * buttons send at once, while the mood buttons only fill in a comment that the student can still
 * edit before savesubject sends it.
 */
#include "LessonPadPanels.h"

#include "app/FieldTextCodec.h"

void LessonPad::disarm()
{
    // The search takes in nested children too, so a button added to a pad is disarmed without
    // being listed here.
    for (Button *button : findChildren<Button *>())
        button->disarm();
}

void MultipleChoicePad::arm(const Send &send)
{
    buttona.arm([send] { send("A"); });
    buttonb.arm([send] { send("B"); });
    buttonc.arm([send] { send("C"); });
    buttond.arm([send] { send("D"); });
}

void WrittenPad::arm(const Send &send)
{
    happy.arm([this] { feedbackcomment.setText("I am really happy with this"); });
    confused.arm([this] { feedbackcomment.setText("I am a little confused"); });
    unhappy.arm([this] { feedbackcomment.setText("I am really not happy with this"); });
    savesubject.arm([this, send] { savefeedbackbuttonpress(send); });
}

void WrittenPad::savefeedbackbuttonpress(const Send &send)
{
    // Returning here leaves the pad up and armed, since LessonPads disarms it and slides it out
    // only from the handler.
    if (feedbackcomment.isEmpty())
        return;
    // A comment never comes back in a list, so the service takes it free of filler.
    feedbackcomment.setText(FieldTextCodec::decode(feedbackcomment.text()));
    send(feedbackcomment.text());
}
