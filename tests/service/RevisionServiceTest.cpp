/*
 * Checks the revision cards and mind map pictures that the students of a class share. The first
 * test adds, edits and deletes cards, which are known by their number in a set. The other two
 * follow a map from its title to the stem that the service issues and on to the upload, then see
 * who can still download it after a restart, a deletion or a block on its author.
 */
#include "SchoolFile.h"

#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>

namespace {

Fields inMaths(Fields more = {})
{
    more.insert({{"subject", "MATHS"}, {"yeargroup", "10"}, {"classname", "10M1"}});
    return more;
}

/// Noise, which is the most that a JPEG of its size can weigh.
QByteArray noisyJpeg(int width = 430)
{
    // RGB32 takes four bytes a pixel, so width * 666 words fill the picture exactly.
    QImage picture(width, 666, QImage::Format_RGB32);
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(picture.bits()), width * 666);
    QBuffer jpeg;
    // A picture wider than 430 is saved at quality 1, which keeps it light, so that its width is
    // what sets it apart.
    picture.save(&jpeg, "jpeg", width > 430 ? 1 : 100);
    return jpeg.data();
}

HttpResult upload(ServiceClient &client, const QString &stem, const QByteArray &bytes)
{
    return client.send({HttpRequest::Method::Post,
                        "/save_img.php?name=" + QUrl::toPercentEncoding(stem + ".jpeg"),
                        "application/octet-stream", bytes});
}

HttpResult download(ServiceClient &client, const QString &stem)
{
    return client.send({HttpRequest::Method::Get, '/' + stem.toUtf8() + ".jpeg"});
}

struct RevisionServiceTest : testing::Test
{
    static QStringList cardCounts(ServiceClient &client)
    {
        QStringList counts;
        for (const char *set : {"1", "2", "3"})
            counts << client.post("/revisioncount.php", inMaths({{"cardchoice", set}})).status();
        return counts;
    }

    LocalService service;
    ServiceClient demo{service, "DEMO"};
    ServiceClient amira{service, "AMIRA"};
};

TEST_F(RevisionServiceTest, SharesCardsWithTheClassAndTheYearGroupButOnlyTheAuthorChangesThem)
{
    demo.post("/revisionadda.php", inMaths({{"revisionqu", "One, two"}, {"revisionans", "Three"}}));
    demo.post("/revisionadda.php", inMaths({{"revisionqu", ""}, {"revisionans", "Not ready to share"}}));
    EXPECT_TRUE(
        demo.post("/revisionadda.php", inMaths({{"revisionqu", ""}, {"revisionans", ""}})).isAccepted());
    EXPECT_EQ(cardCounts(demo), QStringList({"9", "12", "14"}));
    ServiceClient erin(service, "ERIN", "54321");
    EXPECT_EQ(cardCounts(erin), QStringList({"2", "2", "14"})) << "Another school's 10M1 is another class";
    EXPECT_EQ(
        amira.post("/revisionmycard6.php", inMaths({{"cardchoice", "2"}, {"cardnumber", "12"}})).decoded(0),
        "One, two");

    EXPECT_FALSE(amira.post("/revisiondelete.php", inMaths({{"delnumber", "8"}})).isAccepted());
    EXPECT_FALSE(
        amira.post("/revisiondelete.php", inMaths({{"userid", "1"}, {"delnumber", "8"}})).isAccepted());
    // The edit comes before the deletion, which moves card 8 down to 7. On a page from 6 that is
    // the second card, at entries 2 and 3. Entry 6 would be card 9, which no longer exists, and
    // the 9 cards have become 8.
    demo.post("/revisionedit.php",
              inMaths({{"revisionedit", "8"}, {"revisionqu", "Q"}, {"revisionans", "A"}}));
    demo.post("/revisiondelete.php", inMaths({{"delnumber", "1"}}));
    const ReplyList page = demo.post("/revisionquestiond.php", inMaths({{"revisionnumber", "6"}}));
    EXPECT_EQ(QStringList({page[2], page[3], page[6], page[10]}), QStringList({"Q", "A", "", "8"}));
}

TEST_F(RevisionServiceTest, TakesAPictureOnlyFromItsAuthorAndOnlyAsASensibleJpeg)
{
    const QString stem = demo.post("/savedpicturea.php", inMaths({{"titletext", "Surds"}})).status();
    EXPECT_TRUE(download(demo, stem).failure);
    EXPECT_EQ(amira.post("/mindmaptotal2a.php", inMaths()).status(), "7") << "Not shared without a picture";

    const QByteArray jpeg = noisyJpeg();
    ASSERT_FALSE(upload(demo, stem, noisyJpeg()).failure);
    ASSERT_FALSE(upload(demo, stem, jpeg).failure);

    // Keeps the start and the two-byte end marker of a JPEG around 2,100,000 bytes of filler, so
    // that its weight is what is wrong, not its ends.
    const QByteArray padded = jpeg.chopped(2) + QByteArray(2'100'000, 'x') + jpeg.right(2);
    for (const QByteArray &bad : {QByteArray("<html>"), jpeg.left(5000), noisyJpeg(2100), padded})
        EXPECT_TRUE(upload(demo, stem, bad).failure) << bad.size();
    EXPECT_TRUE(upload(demo, "maps/unissued", jpeg).failure);
    // The noise is new at each call, so a picture wrongly replaced here would not equal `jpeg`
    // below.
    EXPECT_TRUE(upload(amira, stem, noisyJpeg()).failure);

    service.restart();
    EXPECT_EQ(amira.post("/mindmapfilename2a.php", inMaths({{"mindmapnumber", "8"}})).status(), stem);
    EXPECT_TRUE(download(amira, stem).body == jpeg);
    ServiceClient stranger(service);
    EXPECT_TRUE(download(stranger, stem).failure);
    EXPECT_TRUE(download(demo, "../sample/maps/cells").failure);

    EXPECT_TRUE(amira.post("/mindmapreport.php", inMaths({{"revisionqu", stem}})).isAccepted());
    // The same map is number 6 to its author and was number 8 in the list that AMIRA read.
    EXPECT_TRUE(demo.post("/mindmapdelete.php", inMaths({{"mindmapnumber", "6"}})).isAccepted());
    EXPECT_TRUE(download(amira, stem).failure);
}

TEST_F(RevisionServiceTest, ABlockedAuthorsMapIsNoLongerServedToOthers)
{
    const QString stem = demo.post("/savedpicturea.php", inMaths({{"titletext", "Surds"}})).status();
    ASSERT_FALSE(upload(demo, stem, noisyJpeg()).failure);
    ASSERT_FALSE(download(amira, stem).failure);

    // Written straight to the database while the service runs. The returned query is the later
    // temporary, so it is destroyed before the SchoolFile whose connection it uses.
    SchoolFile(service, false).run("UPDATE students SET blocked = 1 WHERE name = 'DEMO'");
    EXPECT_TRUE(download(amira, stem).failure);
    EXPECT_FALSE(amira.post("/mindmapreport.php", inMaths({{"revisionqu", stem}})).isAccepted());
}

} // namespace
