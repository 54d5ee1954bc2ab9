/*
 * Pins down how texts travel to and from the server: the filler codec for typed text, the escaping
 * of forms, the reading of reply lists and the lenient parsing of numbers.
 */
#include "app/FieldTextCodec.h"
#include "app/Form.h"
#include "app/Numbers.h"
#include "app/ReplyList.h"
#include "support/Printers.h"

TEST(FieldTextCodec, TradesAwkwardCharactersForFillerAndBack)
{
    struct Case
    {
        // What is shown can differ from what was typed, as the codec does not keep every character
        // apart.
        QString typed, sent, shown;
    };
    // Each comma becomes ten @ signs, so two make twenty. A double quote comes back as an
    // apostrophe, and a typed "%2B" comes back as a plus. In ",@" the first ten of eleven signs
    // decode to the comma and the last stays.
    const Case cases[] = {
        {"a,,b", "a" + QString(20, u'@') + "b", "a,,b"},
        {"'\"", "----------~~~~~~~~~~", "''"},
        {"1+1", "1%2B1", "1+1"},
        {"%2B", ">>>>>>>>>>2B", "+"},
        {"R&D", "R££££££££££££££D", "R&D"},
        {",@", QString(11, u'@'), ",@"},
    };
    for (const auto &[typed, sent, shown] : cases) {
        EXPECT_EQ(FieldTextCodec::encode(typed), sent);
        EXPECT_EQ(FieldTextCodec::decode(sent), shown);
    }
}

TEST(Form, EscapesWhatAFormWouldMisread)
{
    // A typed "%2B" has its own percent sign escaped to "%252B", so it cannot be read back as a
    // plus. The empty second value still goes out as "p2=".
    EXPECT_EQ(Form({{"a", "1+1 %2B&£"}, {"n", 7}}).addNumbered("p", {"x", ""}).urlEncoded(),
              "a=1%2B1%20%252B%26%C2%A3&n=7&p1=x&p2=");
}

TEST(ReplyList, ReadsItsVariablesAndTakesWhatIsMissingAsEmpty)
{
    // The name "xvar1" ends in "var1" but must not be taken for it. The fifth value is what
    // follows the last comma.
    const ReplyList list("xvar1=no&var1=a+b,%C2%A3%2B,,12th,\r\n");
    EXPECT_EQ(list.size(), 5);
    EXPECT_EQ(list[0], "a b");
    EXPECT_EQ(list[1], "£+");
    EXPECT_EQ(list.number(2), std::nullopt);
    EXPECT_EQ(list.number(3), 12);
    EXPECT_EQ(list[99], "");
    EXPECT_FALSE(list.hasStatus());

    EXPECT_TRUE(ReplyList("success=true\n").isAccepted());
    EXPECT_TRUE(ReplyList("var1=").hasList());
    EXPECT_FALSE(ReplyList("<html>var1</html>").hasList());
}

TEST(Numbers, AreReadFromTheStartOfAText)
{
    // Reading stops at the first character that does not fit, so "07.9" gives 7 and "5.5.5B" gives
    // 5.5. A number too large for an int is held at the largest int.
    EXPECT_EQ(leadingInteger(" 07.9"), 7);
    EXPECT_EQ(leadingInteger("-3"), -3);
    EXPECT_EQ(leadingInteger("A1"), std::nullopt);
    EXPECT_EQ(leadingInteger("99999999999999"), std::numeric_limits<int>::max());
    EXPECT_EQ(leadingDecimal(" 5.5.5B"), 5.5);
    EXPECT_EQ(leadingDecimal(".5"), 0.5);
    EXPECT_EQ(leadingDecimal("*"), std::nullopt);
}
