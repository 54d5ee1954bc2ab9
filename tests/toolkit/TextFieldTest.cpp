/*
 * Hands whole edited texts to a text field and checks the text and the cursor that come out, once
 * for the characters a restriction lets in and once for the maximum length.
 */
#include "toolkit/TextField.h"
#include "support/Printers.h"

TEST(TextField, RestrictsOnlyWhatIsEntered)
{
    struct Case
    {
        QString restriction, before, edited;
        // Counted in the edited text, while cursorAfter counts in the sifted one: 6 in "A1 b-2B"
        // becomes 4, as the space and the hyphen before it go.
        int cursor;
        QString text;
        int cursorAfter;
    };
    const Case cases[] = {
        {"0-9A-Z", "AB", "AxB", 2, "AXB", 2},       // A small letter enters as its capital.
        {"0-9A-Z", "AB", "A1 b-2B", 6, "A1B2B", 4}, // Pasted text is sifted.
        {"A-Z", "PAT7", "PAT77", 5, "PAT7", 4},     // The digit that the code set stays.
        {"A-Z", "PAT77", "PAT7", 3, "PAT7", 3},        {"a-z A-Z", "", "Read, p.4", 9, "Read p", 6},
        {"0-9A-GU.*MIRPS", "", "a*h.u", 5, "A*.U", 4}, {"", "", "two\nlines, £", 12, "two lines, £", 12},
    };
    for (const Case &edit : cases) {
        SCOPED_TRACE(edit.edited);
        TextField field(nullptr, "field", edit.restriction);
        field.setText(edit.before);
        EXPECT_EQ(field.edit(edit.edited, edit.cursor), edit.cursorAfter);
        EXPECT_EQ(field.text(), edit.text);
    }
}

TEST(TextField, StopsAtItsMaximumLength)
{
    TextField field(nullptr, "field");
    field.setMaximumLength(3);
    field.setText("AZ");
    // Three characters typed between A and Z have room for one, so the 1 enters and the Z behind
    // it is kept.
    field.edit("A123Z", 4);
    EXPECT_EQ(field.text(), "A1Z");
}
