/*
 * Checks the text commands by which a running game is steered and questioned. Each test starts the
 * game on a copy of its content with one extra sheet of widgets, sends command lines through Ask
 * and compares the JSON that comes back. The commands share the state of that game, so a line in a
 * dialogue often depends on the ones before it. Refusals are tested as closely as successes: a
 * command that cannot be carried out must say why.
 */
#include <filesystem>

#include "support/GameTest.h"

namespace Vellmor::Testing {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// The real game, with a sheet of known widgets laid over its title page.
class DriverTest : public GameTest {
protected:
    DriverTest() {
        // The copy comes first, and the sheet and the folder option are set before Launch, so the
        // game finds the sheet among its own resources and the real content folder is left alone.
        std::filesystem::copy(MakeRunOptions(options).contentFolder, content.Path(),
                              std::filesystem::copy_options::recursive);
        // The high canvas order lays the sheet over the title page. Some widgets are there to be
        // unreachable: Clipped lies at x 300 in a slot 100 wide, Outside ends left of the screen,
        // and Window starts hidden but, having no rect of its own, covers everything when shown.
        content.Put("resources/Sheet.json", R"({"rect": {}, "Canvas": {"order": 9999}, "Image": {}, "children": [
            {"name": "Big Switch", "rect": {"left": 10, "top": 20, "width": 300, "height": 100}, "Toggle": {},
             "children": [{"name": "Label", "Text": {"text": "On air"}}]},
            {"name": "Field", "rect": {"bottom": 0, "height": 100}, "Text": {}, "InputField": {"label": "."}},
            {"name": "View", "rect": {"top": 200, "height": 400}, "Clip": {}, "ScrollView": {"content": "List"}, "children": [
                {"name": "List", "rect": {"top": 0, "height": 2000}, "children": [
                    {"name": "Last", "rect": {"bottom": 0, "height": 100}, "Toggle": {}}]}]},
            {"name": "Slot", "rect": {"width": 100, "height": 100}, "Clip": {}, "children": [
                {"name": "Clipped", "rect": {"x": 300}, "Toggle": {}}]},
            {"name": "Outside", "rect": {"left": -500, "width": 100}, "Toggle": {}},
            {"name": "Caption", "scale": 0.5, "rect": {"left": 0, "top": 700, "width": 400, "height": 100},
             "Text": {"text": "一二三四五", "size": 100, "minSize": 60}},
            {"name": "Window", "shown": false, "Image": {}}]})");
        options.contentFolder = content.Path();
        Launch();
        Instantiate("Sheet").SetName("Sheet");
    }
    std::string Ask(const std::string& line) { return driver->Execute(line).ToJson(); }

    TempFolder content;
};

TEST_F(DriverTest, CommandsActAndAnswer) {
    const std::string ok = R"({"ok":true})";
    // Order matters. The tap on Label reaches the switch above it, and tap-at 20 30, inside its
    // rect, turns it off again. The drag moves the list up by 200, from the view's top at 200 to
    // 0. Last then lies at 1900, far below the view, so the tap must scroll to it by itself.
    // Backspace removes the "!" just typed. Caption's five characters need 500 at size 100 but fit
    // its width of 400 at 80.
    const std::pair<std::string, std::string> dialogue[] = {
        {"read /Sheet/Big Switch", R"({"ok":true,"path":"/Sheet/Big Switch","shown":true,"rect":[10,20,300,100],)"
                                   R"("text":"On air","overflow":false,"size":44.0,"interactable":true,"on":false})"},
        {"read /Sheet/Caption", R"("overflow":false,"size":40.0)"}, // shrunk to 80 to fit one line, at half scale
        {"tap /Sheet/Big Switch/Label", ok},
        {"read /Sheet/Big Switch", R"("on":true)"},
        {"wait 0.3", ok}, // a switch that has just flipped takes no press at once
        {"tap-at 20 30", ok},
        {"tree /Sheet/Big Switch", R"("on":false,"components":["Toggle"])"},
        {"drag 600 500 600 300", ok},
        {"read ScrollView.content", R"("rect":[0,0,1242,2000])"},
        {"tap ScrollView.content/Last", ok},
        {"read ScrollView/List/Last", R"("on":true)"},
        {"tap InputField", ok},
        {"type two words!", ok},
        {"key Backspace", ok},
        {"read InputField", R"("value":"two words")"},
        {"get no such key", R"("value":null)"},
        {"shot " + content.Path() + "/a shot.png", ok},
    };
    for (const auto& [line, answer] : dialogue) EXPECT_THAT(Ask(line), HasSubstr(answer)) << line;
    // An "ok" alone would not prove that the picture was written, nor that the space in its name
    // was kept.
    EXPECT_TRUE(std::filesystem::exists(content.Path() + "/a shot.png"));
}

TEST_F(DriverTest, WaitingRunsFramesAndTheBackgroundOnlyTheClock) {
    const auto frames = Time::FrameCount();
    const double start = Time::RealNow();
    Ask("wait 0.5");
    // Half a second is 30 frames at 60 a second. The comma after the number keeps a longer one
    // with the same first digits from matching.
    EXPECT_THAT(Ask("stats"), HasSubstr("\"frames\":" + std::to_string(frames + 30) + ","));
    Ask("background 3600");
    EXPECT_NEAR(Time::RealNow() - start, 3600.5, 0.1);
    // Game time has not moved with the hour in the background; only the real clock has.
    EXPECT_LT(Time::Now(), 1);
}

TEST_F(DriverTest, WhatCannotBeDoneIsRefusedWithItsReason) {
    const auto expectRefused = [&](const std::string& line, const std::string& reason) {
        EXPECT_THAT(Ask(line), AllOf(HasSubstr(R"("ok":false)"), HasSubstr(reason))) << line;
    };
    expectRefused("dance", "unknown command dance");
    expectRefused("wait soon", "expected 1 number");
    expectRefused("wait -1", "negative");
    expectRefused("drag 1 2 3", "expected 4 number");
    expectRefused("read /Sheet/Nobody", "Nobody");
    expectRefused("read Nonsense.field", "no component class Nonsense");
    expectRefused("read ScrollView.vertical", "not wired to a node");
    expectRefused("shot /no/such/folder/a.png", "/no/such/folder");
    expectRefused("tap /Sheet/Window", "is hidden");
    expectRefused("tap /Sheet/Slot/Clipped", "out of view");
    expectRefused("tap /Sheet/Outside", "out of view");
    // Shown this late because it would cover the other widgets, and their taps would be refused
    // for that reason instead of their own.
    At("/Sheet/Window").Show();
    expectRefused("tap /Sheet/Big Switch/Label", "covered by /Sheet/Window");
    // A refused tap must have no effect either: the switch is still off.
    EXPECT_FALSE(At("/Sheet/Big Switch").Need<Toggle>().IsOn());
}

} // namespace
} // namespace Vellmor::Testing
