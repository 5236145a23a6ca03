/*
 * Writes small pictures and scenes into the fixture's content folder, draws them offscreen, and
 * checks either the colour at chosen points or how many pictures and glyphs had to be rasterised.
 * A test puts its files first, loads a scene that names them, then calls Draw before it reads
 * colours, or Record where the count is enough. That count belongs to the painter inside an
 * Offscreen and adds up over its frames, so a test that compares counts between cases needs an
 * Offscreen for each. Points are in screen pixels with y going up.
 */
#include "engine/EngineTest.h"
#include "engine/core/Resources.h"
#include "engine/draw/Offscreen.h"

namespace Vellmor::Testing {
namespace {

constexpr Color kRed = Color::Rgb(0xFF0000);
constexpr Color kBlue = Color::Rgb(0x0000FF);

class DrawingTest : public EngineTest {
protected:
    // Red, with a blue upper left quarter.
    DrawingTest() {
        Put("Flag.svg", R"(<svg width="100" height="100" viewBox="0 0 100 100">
            <rect width="100" height="100" fill="#FF0000"/><rect width="50" height="50" fill="#0000FF"/></svg>)");
    }
    Offscreen screen;
};

TEST_F(DrawingTest, PicturesAreUprightMirroredRecolouredAndClipped) {
    // A recolour file names its source picture, then one pair of colours a line. Both pairs apply
    // at once: one after the other would turn the swapped part back and leave a single colour.
    Put("Swapped.recolor", "Flag\n#ff0000 #0000FF\n#0000FF #FF0000\n");
    const std::pair<std::string, std::vector<Color>> cases[] = {
        {R"("Image": {"sprite": "Flag"})", {kBlue, kRed, kRed}},
        {R"("Image": {"sprite": "Flag"}, "scale": [-1, 1])", {kRed, kBlue, kRed}},
        {R"("Image": {"sprite": "Swapped"})", {kRed, kBlue, kBlue}},
        {R"("Image": {"color": "#0000FF"}, "children": [{"name": "Hole", "rect": {"anchors": [0, 0, 0.5, 0.5]}, "Clip": {},
            "children": [{"name": "Big", "rect": {"width": 5000, "height": 5000}, "Image": {"color": "red"}}]}])",
         {kBlue, kBlue, kRed}},
    };
    for (const auto& [keys, colors] : cases) {
        LoadUi(R"({"name": "A", )" + keys + "}");
        screen.Draw();
        // The picture fills the screen of 1242 x 2688, so these points lie in its upper left,
        // upper right and lower left quarters. The clip in the last case is the lower left
        // quarter, so its red child of 5000 x 5000 shows at the third point alone.
        const std::vector drawn{screen.ColorAt({300, 2000}), screen.ColorAt({900, 2000}), screen.ColorAt({300, 600})};
        EXPECT_EQ(drawn, colors) << keys;
    }
}

TEST_F(DrawingTest, PicturesAndGlyphsAreRasterisedOnce) {
    LoadUi(R"({"name": "A", "rect": {"width": 200, "height": 200}, "Image": {"sprite": "Flag"}},
              {"name": "Label", "Text": {"text": "金金11"}},
              {"name": "Hidden", "shown": false, "Text": {"text": "unseen"}})");
    screen.Record();
    // Three: the flag, 金 and 1. Repeated characters share a glyph, and the hidden label adds
    // nothing.
    EXPECT_EQ(screen.GetPainter().RasterisedCount(), 3);

    Instantiate(At("A"), &At("UI")).SetAnchoredPosition({33, 33});
    // The tag changes only the colour, and the copy above has the flag's size, so the count stays.
    The<Text>("Label").SetText("1<color=red>金</color>");
    screen.Record();
    EXPECT_EQ(screen.GetPainter().RasterisedCount(), 3);

    // The flag grows from 200 pixels to 398 in small steps; beyond the three already made, two
    // more sizes may be rasterised.
    for (int frame = 0; frame < 100; ++frame) {
        At("A").SetScale(Lerp(1.0f, 2.0f, static_cast<float>(frame) / 100));
        screen.Record();
    }
    EXPECT_LE(screen.GetPainter().RasterisedCount(), 5) << "a zoom takes a few sizes, not one a frame";
}

// The pictures that a frame shows for the first time are made together; each must still land in its own place in
// that very frame.
TEST_F(DrawingTest, PicturesNewToAFrameAreAllDrawnInIt) {
    struct Kind {
        std::string name, fill, anchors;
        Color color;
    };
    const Kind kinds[] = {{"Red", "#FF0000", "0, 0, 0.3, 1", kRed},
                          {"Green", "#00FF00", "0.3, 0, 0.6, 1", Color::Rgb(0x00FF00)},
                          {"Blue", "#0000FF", "0.6, 0, 1, 1", kBlue}};
    std::string nodes;
    for (const Kind& kind : kinds) {
        Put(kind.name + ".svg",
            R"(<svg width="10" height="10"><rect width="10" height="10" fill=")" + kind.fill + R"("/></svg>)");
        nodes += std::string(nodes.empty() ? "" : ", ") + R"({"name": ")" + kind.name + R"(", "rect": {"anchors": [)" +
                 kind.anchors + R"(]}, "Image": {"sprite": ")" + kind.name + R"("}})";
    }
    LoadUi(nodes);
    screen.Draw();
    // The columns meet at 0.3 * 1242 = 372.6 and 0.6 * 1242 = 745.2, so each point falls in a
    // different one.
    const std::vector drawn{screen.ColorAt({200, 1000}), screen.ColorAt({560, 1000}), screen.ColorAt({1000, 1000})};
    EXPECT_EQ(drawn, (std::vector{kinds[0].color, kinds[1].color, kinds[2].color}));
    EXPECT_EQ(screen.GetPainter().RasterisedCount(), 3);
}

// The loading page covers the pages that are built beneath it; their pictures wait until they are seen.
TEST_F(DrawingTest, WhatAnOpaquePictureCoversIsNotRasterised) {
    Put("Behind.svg", R"(<svg width="10" height="10"><rect width="10" height="10" fill="#00FF00"/></svg>)");
    Put("Holed.svg", R"(<svg width="100" height="100"><rect width="100" height="90" fill="#FF0000"/></svg>)");
    // "Behind" is counted only where the cover lets it show: through the clear strip along the
    // bottom of "Holed", through a half transparent colour, or past a height short of the
    // screen's. A plain colour needs no rasterising, hence 0.
    const std::pair<std::string, int> cases[] = {
        {R"("Image": {"sprite": "Flag"})", 1},
        {R"("Image": {"sprite": "Holed"})", 2},
        {R"("Image": {"sprite": "Flag", "color": "#FFFFFF80"})", 2},
        {R"("rect": {"width": 1242, "height": 2000}, "Image": {"sprite": "Flag"})", 2},
        {R"("Image": {"color": "#0000FF"})", 0},
    };
    for (const auto& [keys, rasterised] : cases) {
        LoadUi(R"({"name": "Under", "Image": {"sprite": "Behind"}}, {"name": "Cover", )" + keys + "}");
        Offscreen own;
        own.Record();
        EXPECT_EQ(own.GetPainter().RasterisedCount(), rasterised) << keys;
    }
}

// Text from outside the game keeps its <size> tags to its own size and shows nothing beyond its box, however much of it
// there is; the game's own texts may draw larger.
TEST_F(DrawingTest, OutsideTextNeverDrawsBeyondItsBox) {
    std::string words = "<size=300>";
    for (int i = 0; i < 30; ++i) words += "Word ";
    const Bounds box{{321, 1294}, {921, 1394}}; // 600 x 100 in the middle of the screen, from the top left
    for (const bool outside : {false, true}) {
        SCOPED_TRACE(outside ? "outside text" : "the game's own");
        LoadUi(R"({"name": "Back", "rect": {}, "Image": {"color": "#000000"}, "children": [{"name": "Label",
            "rect": {"width": 600, "height": 100}, "Text": {"size": 50, "minSize": 30, "color": "#FFFFFF"}}]})");
        Text& label = The<Text>("Label");
        const auto show = [&](const std::string& text) { outside ? label.SetOutsideText(text) : label.SetText(text); };
        show("<size=300>Word");
        // A word at 300 is too tall for a box of 100, while outside text holds it at 50, where it
        // fits.
        EXPECT_EQ(label.Overflows(), !outside);
        show(words);
        screen.Draw();
        int litBeyond = 0;
        for (float y = 2; y < kScreenSize.y; y += 8) {
            for (float x = 2; x < kScreenSize.x; x += 8) {
                const bool inside = x > box.min.x - 2 && x < box.max.x + 2 && y > box.min.y - 2 && y < box.max.y + 2;
                if (!inside && screen.ColorAt({x, y}).r > 0.2f) ++litBeyond;
            }
        }
        // The game's own text must be found outside the box, which also proves that the grid of
        // points is fine enough to catch it.
        EXPECT_EQ(litBeyond > 0, !outside) << litBeyond;
    }
}

TEST_F(DrawingTest, AMalformedPictureIsNamed) {
    for (const char* text :
         {"", "plain words", "<", "<>", "<svg/>", R"(<svg width="-5" height="9"/>)",
          R"(<svg width="9" height="9"><g data-pivot="1 1">)", R"(<svg width="9" height="9"><!-- )"}) {
        Put("Bad.svg", text);
        EXPECT_THAT([] { Sprite::Load("Bad"); }, testing::ThrowsMessage<ContentError>(HasSubstr("Bad.svg"))) << text;
    }
    // A recolour of a picture that does not exist throws and names the recolour file, yet loading
    // the missing picture itself gives an empty sprite, with no throw and no log line.
    Put("Orphan.recolor", "Nothing\n");
    EXPECT_THAT([] { Sprite::Load("Orphan"); }, testing::ThrowsMessage<ContentError>(HasSubstr("Orphan.recolor")));
    EXPECT_FALSE(Sprite::Load("Nothing"));
}

} // namespace
} // namespace Vellmor::Testing
