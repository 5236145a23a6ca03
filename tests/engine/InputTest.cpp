/*
 * Feeds finger, wheel, text and key events to the engine and checks which control answers. Send
 * pushes one event and runs one frame; taps and drags are built from it, and clicks come back as
 * lines in Probe's shared list, which Take reads and empties. Listeners sit on the buttons of the
 * loaded scene, so NoteClicks has to follow a load and come before the first tap. A frame lasts
 * 0.02 seconds, which makes the pauses between taps part of what is tested. Points are in screen
 * pixels with y going up.
 */
#include "engine/EngineTest.h"

namespace Vellmor::Testing {
namespace {

using enum InputEvent::Kind;

constexpr Vec2 kMiddle{621, 1344};

class InputTest : public EngineTest {
protected:
    void Send(InputEvent event) {
        Input::Push(std::move(event));
        Frames();
    }
    // As a player taps: after a look at what is there, so that nothing is still settling under the finger.
    void Tap(Vec2 point) {
        // 15 frames are 0.3 seconds, past the time in which a second tap on a changed spot is
        // ignored.
        Frames(15);
        QuickTap(point);
    }
    void QuickTap(Vec2 point) {
        Send({Down, point});
        Send({Up, point});
    }
    // Leaves the finger down.
    void Drag(Vec2 from, Vec2 by) {
        Send({Down, from});
        // Four moves in four frames give a list a speed to glide with: 200 pixels come as 50 a
        // frame.
        for (const float share : {0.25f, 0.5f, 0.75f, 1.0f}) Send({Move, from + by * share});
    }
    static void NoteClicks() {
        // True takes in hidden nodes too, so that a button in a window that opens later is noted.
        for (Button* button : Scene::Root().GetAllInChildren<Button>(true)) {
            button->onClick.Add([button] { Probe::Note(button->Name()); });
        }
    }
    // A list 3000 high, all one button, in a view 1000 high in the middle of the screen.
    ScrollView& LoadList() {
        LoadUi(R"({"name": "View", "rect": {"height": 1000}, "Clip": {}, "ScrollView": {"content": "List"},
                   "children": [{"name": "List", "rect": {"top": 0, "height": 3000}, "Button": {}}]})");
        NoteClicks();
        Frames();
        return The<ScrollView>("View");
    }
    // Zero with the list's top at the view's top, growing as the list moves up; it can reach 3000
    // - 1000 = 2000.
    static float Scrolled() { return At("List").AnchoredPosition().y; }
};

TEST_F(InputTest, ATapGoesToWhatIsSeenOnTop) {
    // "Over" comes later in the scene and so lies on top of "Under". An image takes the tap even
    // with no button to click, unless blocksTaps is off; a label lets it through. At scale 3 the
    // button 100 wide spans 571 to 871 around its centre at 721, and so contains 621. "Wide" spans
    // -995.5 to 1004.5, far beyond its parent of 9 pixels, until Clip cuts it there.
    const std::pair<std::string, Lines> cases[] = {
        {R"("Button": {})", {"Over"}},
        {R"("Button": {}, "children": [{"name": "Icon", "Image": {}}])", {"Over"}},
        {R"("Button": {}, "children": [{"name": "Gauge", "Image": {}, "Slider": {"interactable": false}}])", {"Over"}},
        {R"("Button": {"interactable": false})", {}},
        {R"("Image": {})", {}},
        {R"("Image": {"blocksTaps": false})", {"Under"}},
        {R"("Text": {"text": "label"})", {"Under"}},
        {R"("Button": {}, "shown": false)", {"Under"}},
        {R"("Button": {}, "scale": 0)", {"Under"}},
        {R"("Button": {}, "rect": {"width": 100, "x": 100}, "scale": 3)", {"Over"}},
        {R"("rect": {"left": 0, "width": 9}, "children": [{"name": "Wide", "rect": {"width": 2000}, "Button": {}}])",
         {"Wide"}},
        {R"("rect": {"left": 0, "width": 9}, "Clip": {}, "children": [{"name": "Wide", "rect": {"width": 2000}, "Button": {}}])",
         {"Under"}},
    };
    for (const auto& [over, clicked] : cases) {
        LoadUi(R"({"name": "Under", "Button": {}}, {"name": "Over", )" + over + "}");
        NoteClicks();
        Tap(kMiddle);
        EXPECT_EQ(Probe::Take(), clicked) << over;
    }
}

TEST_F(InputTest, AHigherCanvasComesFirstAndTheWorldLast) {
    Load(R"({"name": "High", "rect": {}, "Canvas": {"order": 1}, "Button": {"onClick": [".:Destroy"]}},
            {"name": "Low", "rect": {}, "Canvas": {}, "Button": {"onClick": [".:Hide"]}},
            {"name": "Camera", "position": [50, 50], "Camera": {}},
            {"name": "Coin", "position": [50, 50], "CircleCollider": {"isTrigger": true}, "Button": {}})");
    NoteClicks();
    // High destroys itself when clicked and Low hides itself, so each tap in the middle that hits
    // reaches one layer deeper. Camera and coin share a position, which puts the coin in the
    // middle; the tap at 10, 10 misses it.
    for (const Vec2 point : {kMiddle, kMiddle, Vec2{10, 10}, kMiddle}) Tap(point);
    EXPECT_THAT(Probe::Take(), ElementsAre("High", "Low", "Coin"));
}

TEST_F(InputTest, AnInterruptedPressIsNoClickAndTheNextTapIs) {
    // Each function runs while a finger holds the button down. Where the release is lost, the next
    // tap begins with another Down of the same finger and must still click once.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"slid off",
         [&] {
             Send({Up, {10, 10}});
         }},
        {"background",
         [&] {
             run->GoToBackground(), run->ComeBack(1), Send({Up, kMiddle});
         }},
        {"second finger",
         [&] {
             Send({Down, kMiddle, 1}), Send({Up, kMiddle, 1}), Send({Up, kMiddle});
         }},
        {"release lost", [] {}},
    };
    for (const auto& [name, interrupt] : cases) {
        LoadUi(R"({"name": "Ok", "rect": {"width": 200, "height": 200}, "Button": {}})");
        NoteClicks();
        Send({Down, kMiddle});
        interrupt();
        EXPECT_THAT(Probe::Take(), IsEmpty()) << name;
        Tap(kMiddle);
        EXPECT_THAT(Probe::Take(), ElementsAre("Ok")) << name;
    }
}

// Each case is one window or control that a click changes. Two quick taps in one spot reach only what was there at
// the first; a tap a quarter of a second later, or one aimed elsewhere, is taken as it comes.
TEST_F(InputTest, ASecondTapLandsOnlyWhereThePlayerAimed) {
    struct Case {
        const char* name;
        const char* over; // at the middle, over "Under", which notes its clicks too; "Far" is away to the left
        std::function<void()> setUp;
        // What is noted after two quick taps in the middle, after a further tap 15 frames later,
        // and after a tap on "Far" with no wait.
        Lines twice, later, farAtOnce;
    };
    const Vec2 far{100, 1344};
    const auto changesOnClick = [](const char* name) {
        Button& button = The<Button>(name);
        // This sets "Link" apart from "LevelUp": after the mark, a second quick tap is not taken.
        button.onClick.Add([&button] { button.MarkChanged(); });
    };
    // The opened window's image covers the whole screen, "Far" included, so that case ends with
    // nothing. The switch is no Button, so NoteClicks passes it by and it notes its own changes.
    const Case cases[] = {
        {"a window opens under the finger",
         R"({"name": "Open", "Button": {"onClick": ["/UI/Window:Show"]}}, {"name": "Window", "shown": false,
             "Image": {}, "children": [{"name": "Ok", "rect": {"width": 300, "height": 300}, "Button": {}}]})",
         {}, {"Open"}, {"Ok"}, {}},
        {"a window closes and uncovers the page",
         R"({"name": "Close", "Button": {"onClick": [".:Hide"]}})", {}, {"Close"}, {"Under"}, {"Far"}},
        {"a button that keeps its meaning takes both", R"({"name": "LevelUp", "rect": {"width": 300, "height": 300}, "Button": {}})", {},
         {"LevelUp", "LevelUp"}, {"LevelUp"}, {"Far"}},
        {"a button whose meaning changed", R"({"name": "Link", "rect": {"width": 300, "height": 300}, "Button": {}})", [&] { changesOnClick("Link"); },
         {"Link"}, {"Link"}, {"Far"}},
        {"a switch now does the opposite", R"({"name": "Switch", "rect": {"width": 300, "height": 300}, "Toggle": {}})",
         [] { The<Toggle>("Switch").onValueChanged.Add([](bool on) { Probe::Note(on ? "on" : "off"); }); }, {"on"},
         {"off"}, {"Far"}},
    };
    for (const Case& test : cases) {
        LoadUi(R"({"name": "Under", "Button": {}}, {"name": "Far", "rect": {"left": 0, "width": 200}, "Button": {}}, )" +
               std::string(test.over));
        NoteClicks();
        if (test.setUp) test.setUp();
        Frames(15);
        QuickTap(kMiddle);
        // A quick tap takes two frames, so with this one the second press comes 3 frames, or 0.06
        // seconds, after the first.
        Frames(1);
        QuickTap(kMiddle);
        EXPECT_EQ(Probe::Take(), test.twice) << test.name << ": twice 3 frames apart";
        Tap(kMiddle);
        EXPECT_EQ(Probe::Take(), test.later) << test.name << ": once more, a moment later";
        QuickTap(far);
        EXPECT_EQ(Probe::Take(), test.farAtOnce) << test.name << ": at once, far from it";
    }
    // A control that code makes usable again, as when a purchase ends, does not take the press already on its way.
    LoadUi(R"({"name": "Buy", "Button": {"interactable": false}})");
    NoteClicks();
    // The wait comes before the change, so that the tap below is refused because of the change and
    // not because the scene is new.
    Frames(15);
    The<Button>("Buy").SetInteractable(true);
    QuickTap(kMiddle);
    EXPECT_THAT(Probe::Take(), IsEmpty());
    Tap(kMiddle);
    EXPECT_THAT(Probe::Take(), ElementsAre("Buy"));
}

TEST_F(InputTest, TheToggleGoingOffReportsFirst) {
    LoadUi(
        R"({"name": "Page", "shown": false}, {"name": "Tabs", "Row": {"justify": "Stretch"}, "ToggleGroup": {}, "children": [
        {"name": "A", "Toggle": {"group": "..", "shows": ["/UI/Page"]}}, {"name": "B", "Toggle": {"group": "..", "isOn": true}}]})");
    for (const std::string name : {"A", "B"}) {
        The<Toggle>(name).onValueChanged.Add([name](bool on) { Probe::Note(name + (on ? " on" : " off")); });
    }
    // The row gives each toggle half the width, so x = 100 is on A.
    Tap({100, 100});
    Tap({100, 100});
    EXPECT_TRUE(At("Page").IsShown());
    // Silent for B alone: A still reports that it goes off, and the page that A shows is hidden
    // with it.
    The<Toggle>("B").SetOnSilently(true);
    EXPECT_FALSE(At("Page").IsShown());
    EXPECT_THAT(Probe::Take(), ElementsAre("B off", "A on", "A off")) << "a second tap on A changes nothing";
}

TEST_F(InputTest, AListFollowsTheFingerGlidesOnAndClicksNothing) {
    LoadList();
    Drag(kMiddle, {0, 200});
    EXPECT_NEAR(Scrolled(), 200, 0.1);
    Send({Up, kMiddle + Vec2{0, 200}});
    // 150 frames are 3 seconds, enough for the glide to die out; it must carry the list further
    // than the drag's own 200.
    Frames(150);
    const float rest = Scrolled();
    EXPECT_GT(rest, 400);
    Frames(10);
    EXPECT_EQ(Scrolled(), rest);
    EXPECT_THAT(Probe::Take(), IsEmpty());

    Drag(kMiddle, {5, 5});
    Send({Up, kMiddle});
    EXPECT_THAT(Probe::Take(), ElementsAre("List")) << "a trembling finger still taps";
}

TEST_F(InputTest, AListStaysWithinItsEnds) {
    ScrollView& view = LoadList();
    Send({Wheel, kMiddle, 0, {0, -300}});
    EXPECT_EQ(Scrolled(), 0);
    Send({Wheel, kMiddle, 0, {0, 9000}});
    EXPECT_EQ(Scrolled(), 2000);
    // Position 1 is the top and 0 the bottom, so 0.75 lies (1 - 0.75) * 2000 = 500 down the list.
    view.SetVerticalPosition(0.75f);
    EXPECT_EQ(Scrolled(), 500);
    EXPECT_EQ(view.VerticalPosition(), 0.75f);
    // Now shorter than its view, the list has nowhere to scroll and must sit at the view's top
    // edge.
    At("List").SetSize({1242, 400});
    Frames();
    EXPECT_EQ(At("List").WorldBounds().max.y, At("View").WorldBounds().max.y);
}

// Cards 300 wide, 20 apart and 20 from the strip's ends, in a view that holds three of them whole.
TEST_F(InputTest, AStripThatSnapsComesToRestWithACardAtItsStart) {
    std::string cards;
    for (int i = 0; i < 10; ++i) cards += std::string(i ? "," : "") + R"({"name": "Card", "rect": {"width": 300}})";
    LoadUi(R"({"name": "View", "rect": {"width": 980, "height": 300}, "Clip": {},
               "ScrollView": {"content": "Strip", "horizontal": true, "vertical": false, "snapToItems": true},
               "children": [{"name": "Strip", "rect": {"left": 0, "width": 0}, "Row": {"padding": 20, "spacing": 20},
                             "LayoutElement": {"fitWidth": true}, "children": [)" +
           cards + "]}]}");
    Frames();
    const float start = At("View").WorldBounds().min.x;
    // A card and its gap take 320. The strip is 20 + 10 * 300 + 9 * 20 + 20 = 3220 long, which
    // leaves 3220 - 980 = 2240 to scroll, exactly 7 cards, so its far end is a resting place too.
    // Each drag starts from where the one before came to rest; the last two overshoot the ends.
    for (const float by : {-500.0f, -130.0f, 170.0f, -2600.0f, 4000.0f}) {
        Drag(kMiddle, {by, 0});
        Send({Up, kMiddle + Vec2{by, 0}});
        Frames(180);
        float nearest = 1e9f;
        for (const Node* card : At("Strip").Children()) {
            nearest = std::min(nearest, std::abs(card->WorldBounds().min.x - (start + 20)));
        }
        EXPECT_LT(nearest, 0.6f) << by;
    }
    // At rest it comes to a card again after code moves the strip, resizes its cards or takes one away.
    const auto restsOnACard = [&](const char* change) {
        Frames(180);
        float nearest = 1e9f;
        for (const Node* card : At("Strip").Children()) {
            // A hidden card is passed over, as the place it had could count as a match.
            if (card->IsShown()) nearest = std::min(nearest, std::abs(card->WorldBounds().min.x - (start + 20)));
        }
        EXPECT_LT(nearest, 0.6f) << change;
    };
    Node& strip = At("Strip");
    strip.SetAnchoredPosition(strip.AnchoredPosition() + Vec2{-130, 0});
    restsOnACard("moved");
    for (Node* card : strip.Children()) card->SetSize({410, card->Size().y});
    strip.SetAnchoredPosition(strip.AnchoredPosition() + Vec2{-10, 0});
    restsOnACard("cards resized");
    for (Node* card : strip.Children()) card->SetSize({300, card->Size().y});
    restsOnACard("cards resized back");
    strip.Children()[0]->Hide();
    restsOnACard("a card hidden");
}

TEST_F(InputTest, APinchReportsBothFingersAndScrollsNothing) {
    LoadList();
    Send({Down, {600, 1300}, 7});
    Send({Down, {600, 1400}, 8});
    // Pushed without a frame of its own, so that both fingers move in the same frame. Their
    // distance grows from 100 to 1600 - 1100 = 500, and a move of 200 by one finger alone would
    // scroll the list.
    Input::Push({Move, {600, 1100}, 7});
    Send({Move, {600, 1600}, 8});
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::Touches()[1].position - Input::Touches()[0].position, (Vec2{0, 500}));
    Send({Up, {600, 1100}, 7});
    EXPECT_EQ(Input::Touches()[0].phase, Touch::Phase::Ended);
    Send({Up, {600, 1600}, 8});
    Frames();
    EXPECT_THAT(Input::Touches(), IsEmpty());
    EXPECT_EQ(Scrolled(), 0);
    EXPECT_THAT(Probe::Take(), IsEmpty());
}

TEST_F(InputTest, ASliderTakesWholeStepsWithinItsRange) {
    LoadUi(R"({"name": "Bar", "rect": {"left": 0, "width": 1000}, "children": [{"name": "Fill"}],
               "Slider": {"maxValue": 10, "wholeNumbers": true, "fill": "Fill"}})");
    // 320 of 1000 is 3.2 on a range of 10, which becomes 3; the fill follows the whole step and is
    // 300 wide, not 320.
    Tap({320, 100});
    EXPECT_EQ(The<Slider>("Bar").Value(), 3);
    EXPECT_NEAR(At("Fill").Size().x, 300, 0.1);
    Drag({320, 100}, {900, 0});
    EXPECT_EQ(The<Slider>("Bar").Value(), 10);
}

TEST_F(InputTest, AFieldEditsWholeCharactersWhileItHasTheKeyboard) {
    LoadUi(R"({"name": "Field", "Text": {}, "InputField": {"label": ".", "characterLimit": 3}})");
    The<InputField>("Field").onEndEdit.Add(Probe::Note);
    // The field does not have the keyboard yet, so this text is dropped. After the tap, the limit
    // cuts the four characters to "a塔姆", counting characters and not bytes, and Backspace takes
    // off the whole of 姆.
    Send({.kind = InputEvent::Kind::Text, .text = "early"});
    Tap(kMiddle);
    Send({.kind = InputEvent::Kind::Text, .text = "a塔姆b"});
    Send({.kind = KeyDown, .text = "Backspace"});
    Send({.kind = KeyDown, .text = "Return"});
    EXPECT_THAT(Probe::Take(), ElementsAre("a塔"));
}

} // namespace
} // namespace Vellmor::Testing
