#include "toolkit/RoundBox.h"
#include "toolkit/Fonts.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A card with an edge, a translucent pill and a turned one on a white ground, in a stage of 280 by 120 units
// scaled evenly to the window as the app's is, and a large icon beside them.
const QByteArray Scene = R"(
import QtQuick
import Planner.Toolkit

Rectangle {
    color: "white"
    Item {
        width: 280
        height: 120
        scale: parent.width / 280
        transformOrigin: Item.TopLeft

        RoundBox {
            objectName: "card"
            x: 10.3; y: 10.6; width: 120; height: 90
            radius: 16
            color: "#3f3dbc"
            border.color: "#1b1f33"
            border.width: 1
        }
        RoundBox {
            objectName: "pill"
            x: 140; y: 10; width: 50; height: 100
            radius: width / 2
            color: "#80ff0000"
        }
        RoundBox {
            x: 250; y: 95; width: 20; height: 20
            radius: 4
            rotation: 30
            color: "#1a7548"
        }
        IconPicture {
            objectName: "shield"
            x: 205; y: 20
            name: "shield"
            size: 64
            color: "#d5d8e5"
        }
        Icon {
            objectName: "shieldText"
            x: 205; y: 20
            name: "shield"
            size: 64
            color: "#d5d8e5"
            visible: false
        }
    }
}
)";

class RoundBoxTest : public testing::Test
{
protected:
    void SetUp() override
    {
        loadFonts();
        m_engine.addImportPath(":/qt/qml");
    }
    void TearDown() override { RoundBox::paintOnSoftwareRenderer(true); }

    /// The scene in a window of this width, and the picture of it.
    QImage show(int width, const QByteArray &scene = Scene)
    {
        m_scene.reset();
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(width, width * 120 / 280);
        QQmlComponent component(&m_engine);
        component.setData(scene, QUrl("qrc:/RoundBoxScene.qml"));
        m_scene.reset(qobject_cast<QQuickItem *>(component.create()));
        EXPECT_TRUE(m_scene) << component.errorString().toStdString();
        m_scene->setSize(m_window->size());
        m_scene->setParentItem(m_window->contentItem());
        m_window->show();
        return picture();
    }

    QImage picture() const { return m_window->grabWindow().convertToFormat(QImage::Format_ARGB32); }

    QQuickItem *item(const char *name) const { return m_scene->findChild<QQuickItem *>(name); }

    QRect deviceBounds(const char *name) const
    {
        const QQuickItem *shown = item(name);
        return shown->mapRectToScene(shown->boundingRect()).toAlignedRect();
    }

    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QQuickItem> m_scene;
};

const QColor Fill("#3f3dbc");
const QColor Edge("#1b1f33");

TEST_F(RoundBoxTest, IsOneColourInsideItsEdgeAtEveryScaleWithTheEdgeInWholePixels)
{
    // At the stage's own size, shown smaller as on a small phone, and larger as on a tablet.
    for (const int width : {280, 186, 620, 932}) {
        SCOPED_TRACE(width);
        const QImage picture = show(width);
        const qreal scale = width / 280.0;
        const QRect card = deviceBounds("card").adjusted(1, 1, -1, -1);
        const int edge = std::max(1, qRound(scale));
        const int corner = qRound(16 * scale);
        // Along a row and a column through the middle, and along rows just inside the corners' reach: the
        // pieces meet without a seam of the white beneath.
        for (const int y : {card.center().y(), card.top() + corner + 1, card.bottom() - corner - 1}) {
            for (int x = card.left() + edge + 1; x < card.right() - edge; ++x)
                ASSERT_EQ(picture.pixelColor(x, y), Fill) << x << ", " << y;
        }
        for (const int x : {card.center().x(), card.left() + corner + 1, card.right() - corner - 1}) {
            for (int y = card.top() + edge + 1; y < card.bottom() - edge; ++y)
                ASSERT_EQ(picture.pixelColor(x, y), Fill) << x << ", " << y;
        }
        // The straight edges are the edge's colour, as wide as the stage's line rounded to whole pixels.
        const QRect outer = deviceBounds("card");
        int edgeRows = 0;
        for (int y = outer.top() - 1; y < outer.center().y(); ++y)
            edgeRows += picture.pixelColor(outer.center().x(), y) == Edge;
        EXPECT_EQ(edgeRows, edge);
        // The corners are round: white at the very corner, and the fill a little way in.
        EXPECT_EQ(picture.pixelColor(outer.topLeft() + QPoint(1, 1)), QColor(Qt::white));
        EXPECT_EQ(picture.pixelColor(outer.bottomRight() - QPoint(1, 1)), QColor(Qt::white));
        EXPECT_EQ(picture.pixelColor(outer.topLeft() + QPoint(corner, corner) / 2), Fill);
    }
}

TEST_F(RoundBoxTest, ATranslucentBoxIsCoveredOnceEverywhere)
{
    const QImage picture = show(620);
    const QRect pill = deviceBounds("pill");
    const QColor once = picture.pixelColor(pill.center());
    EXPECT_NE(once, QColor(Qt::white));
    EXPECT_NE(once, QColor(Qt::red));
    // Where the pieces would overlap, the colour would be laid on twice.
    const int round = pill.width() / 2;
    for (int y = pill.top() + round / 2; y < pill.bottom() - round / 2; ++y)
        ASSERT_EQ(picture.pixelColor(pill.center().x(), y), once) << y;
    for (int x = pill.left() + 2; x < pill.right() - 2; ++x)
        ASSERT_EQ(picture.pixelColor(x, pill.center().y()), once) << x;
}

TEST_F(RoundBoxTest, PaintedBoxesLookAsTheNodesOfOtherRenderersDraw)
{
    // The software renderer shows nodes that meet between pixels with a seam, which the graphics card's do
    // not, so the boxes stand on whole pixels here.
    const auto drawn = [this](bool painted) {
        RoundBox::paintOnSoftwareRenderer(painted);
        show(280);
        item("card")->setPosition({10, 10});
        return picture();
    };
    const QImage painted = drawn(true);
    const QImage composed = drawn(false);
    for (const char *name : {"card", "pill"}) {
        SCOPED_TRACE(name);
        const QRect box = deviceBounds(name).adjusted(-1, -1, 1, 1);
        int differing = 0;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                const QColor one = painted.pixelColor(x, y);
                const QColor other = composed.pixelColor(x, y);
                // The nodes smooth the corners a little as they scale them.
                differing += std::abs(one.red() - other.red()) + std::abs(one.green() - other.green()) +
                                 std::abs(one.blue() - other.blue()) >
                             48;
            }
        }
        EXPECT_LT(differing, 8);
    }
}

// A list that clips its rows, as a scrolled list or the stage does: one row lies wholly above it, one wholly
// beside it, and one reaches out of its foot.
const QByteArray ClippedScene = R"(
import QtQuick
import Planner.Toolkit

Rectangle {
    color: "white"
    Item {
        width: 280
        height: 120
        scale: parent.width / 280
        transformOrigin: Item.TopLeft

        Item {
            objectName: "list"
            x: 60; y: 30; width: 120; height: 60
            clip: true

            RoundBox { y: -50; width: 120; height: 40; radius: 8; color: "#3f3dbc" }
            RoundBox { x: 130; y: 10; width: 60; height: 40; radius: 8; color: "#3f3dbc" }
            RoundBox {
                objectName: "row"
                y: 30; width: 120; height: 50; radius: 8
                color: "#3f3dbc"; border.color: "#1b1f33"; border.width: 1
            }
        }
    }
}
)";

TEST_F(RoundBoxTest, NothingOfABoxShowsOutsideWhatClipsIt)
{
    for (const bool painted : {true, false}) {
        RoundBox::paintOnSoftwareRenderer(painted);
        for (const int width : {280, 620}) {
            SCOPED_TRACE(testing::Message() << (painted ? "painted" : "composed") << " at " << width);
            const QImage picture = show(width, ClippedScene);
            const QRect list = deviceBounds("list");
            int outside = 0;
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = 0; x < picture.width(); ++x)
                    outside += !list.contains(x, y) && picture.pixelColor(x, y) != QColor(Qt::white);
            }
            EXPECT_EQ(outside, 0);
            // What lies inside shows.
            const QRect row = deviceBounds("row").intersected(list);
            EXPECT_EQ(picture.pixelColor(row.center()), Fill);
        }
    }
}

TEST_F(RoundBoxTest, AnIconPictureShowsTheIconThatItsTextWould)
{
    for (const int width : {280, 620}) {
        SCOPED_TRACE(width);
        const QImage shown = show(width);
        const auto inked = [](const QImage &image) {
            int count = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x)
                    count += image.pixelColor(x, y) != QColor(Qt::white);
            }
            return count;
        };
        const QRect shield = deviceBounds("shield");
        const int asPicture = inked(shown.copy(shield));
        item("shield")->setVisible(false);
        item("shieldText")->setVisible(true);
        const int asText = inked(picture().copy(shield));
        // The icon font's ligature, not the letters of its name, and as large and sharp as the text's.
        EXPECT_GT(asText, shield.width() * shield.height() / 3);
        EXPECT_NEAR(asPicture, asText, asText / 50);
    }
}

} // namespace
