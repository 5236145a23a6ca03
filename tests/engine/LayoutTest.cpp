/*
 * Loads small trees of rectangles and compares where the layout puts them with bounds worked out
 * by hand. The box that LoadBox makes shares its lower left corner with the screen, so expected
 * values read as positions within 1000 x 600, with y going up. Bounds are read straight after a
 * load or a change, with no frame in between, so the layout has to be current whenever it is asked
 * for.
 */
#include "engine/EngineTest.h"

namespace Vellmor::Testing {
namespace {

class LayoutTest : public EngineTest {
protected:
    // A box of 1000 x 600 in the screen's lower left corner.
    void LoadBox(const std::string& keys) {
        LoadUi(R"({"name": "Box", "rect": {"left": 0, "bottom": 0, "width": 1000, "height": 600}, )" + keys + "}");
    }
};

TEST_F(LayoutTest, ARectangleSitsWhereItsKeysSay) {
    // A side left out counts as 0 when no size is given. With only a size, the rectangle is
    // centred and then shifted by x and y: 500 + 5 - 50 = 455. The pivot does not move a rectangle
    // that its sides place.
    const std::pair<std::string, Bounds> cases[] = {
        {R"({"left": 10, "right": 20, "top": 30})", {{10, 0}, {980, 570}}},
        {R"({"width": 100, "height": 50, "x": 5, "y": -5})", {{455, 270}, {555, 320}}},
        {R"({"right": 10, "width": 100, "top": 10, "height": 50})", {{890, 540}, {990, 590}}},
        {R"({"anchors": [0.5, 0, 1, 0.5], "left": 10})", {{510, 0}, {1000, 300}}},
        {R"({"left": 10, "width": 100, "top": 40, "pivot": [1, 0]})", {{10, 0}, {110, 560}}},
    };
    for (const auto& [rect, bounds] : cases) {
        LoadBox(R"("children": [{"name": "A", "rect": )" + rect + "}]");
        EXPECT_EQ(At("A").WorldBounds(), bounds) << rect;
    }
}

TEST_F(LayoutTest, LayoutsPlaceTheirShownChildren) {
    struct Case {
        std::string layout;
        std::string second;
        Bounds bounds;
    };
    // "Hidden" takes neither room nor spacing: in the first row "Second" starts at 20 + 100 + 10 =
    // 130. A grid centres its columns: two of 400 with a gap of 20 begin at 90, which puts the
    // second at 510. Two of 600 do not fit in 1000, so "Second" drops to the next row.
    const Case cases[] = {
        {R"("Row": {"spacing": 10, "padding": 20})",
         R"("LayoutElement": {"flexibleWidth": 1})",
         {{130, 20}, {980, 580}}},
        {R"("Row": {"justify": "End", "align": "Start"})",
         R"("rect": {"width": 50, "height": 50})",
         {{950, 550}, {1000, 600}}},
        {R"("Row": {"justify": "Stretch"})", R"("rect": {"height": 50})", {{500, 275}, {1000, 325}}},
        {R"("Column": {"spacing": 10})", R"("LayoutElement": {"preferredHeight": 90})", {{0, 400}, {1000, 490}}},
        {R"("Column": {})", R"("LayoutElement": {"ignoreLayout": true})", {{0, 0}, {1000, 600}}},
        {R"("Grid": {"cell": [400, 100], "spacing": 20})", R"("Image": {})", {{510, 500}, {910, 600}}},
        {R"("Grid": {"cell": [600, 100], "spacing": 20})", R"("Image": {})", {{200, 380}, {800, 480}}},
    };
    for (const auto& [layout, second, bounds] : cases) {
        LoadBox(layout + R"(, "children": [{"name": "First", "rect": {"width": 100, "height": 100}},
            {"name": "Hidden", "shown": false, "rect": {"width": 70, "height": 70}}, {"name": "Second", )" +
                second + "}]");
        EXPECT_EQ(At("Second").WorldBounds(), bounds) << layout << second;
    }
}

TEST_F(LayoutTest, AFittedListFollowsEveryChangeAtOnce) {
    LoadBox(R"("children": [{"name": "List", "rect": {"top": 0, "height": 0}, "Column": {},
        "LayoutElement": {"fitHeight": true},
        "children": [{"name": "Label", "Text": {"text": "字", "size": 400}}, {"name": "Row", "rect": {"height": 100}}]}])");
    const auto height = [] { return At("List").Size().y; };
    const float line = height() - 100;
    EXPECT_GE(line, 400);
    // At size 400 two characters fit into the width of 1000, so three take two lines.
    The<Text>("Label").SetText("字字字");
    EXPECT_EQ(height(), 2 * line + 100);
    At("Label").Hide();
    EXPECT_EQ(height(), 100);
    Node& copy = Instantiate(At("Row"), &At("List"));
    EXPECT_EQ(height(), 200);
    // The copy takes the top 100; At("Row") still finds the original, pushed down to 500.
    copy.SetAsFirstSibling();
    EXPECT_EQ(At("Row").WorldBounds().max.y, 500);
    copy.DestroyNow();
    EXPECT_EQ(At("Row").WorldBounds().max.y, 600);
}

} // namespace
} // namespace Vellmor::Testing
