/*
 * Checks how JSON templates become nodes: how faults are reported, how one template extends
 * another, and how a live node is copied. The tests put files into the content or load a UI,
 * instantiate, then look at the tree or at the error. A failed load must raise a ContentError that
 * tells where the fault is, and must leave no node behind.
 */
#include "engine/EngineTest.h"
#include "engine/core/Resources.h"

namespace Vellmor::Testing {
namespace {

using TemplateTest = EngineTest;

TEST_F(TemplateTest, AFaultNamesTheFileAndTheNodeAndLeavesNothingBehind) {
    // The first text is pasted into the node Inner and the second must appear in the error. A path
    // that finds a node can still be a fault: ".." leads to the parent, which lacks the component
    // that the label needs.
    const std::pair<std::string, std::string> cases[] = {
        {R"("Nonsense": {})", "unknown component \"Nonsense\""},
        {R"("Probe": {"numbre": 1})", "unknown field \"numbre\""},
        {R"("Probe": {"number": "one"})", "field \"number\""},
        {R"("Probe": {"target": "../Nobody"})", "unknown target \"../Nobody\""},
        {R"("ScrollView": {})", "\"content\" is not wired"},
        {R"("InputField": {"label": ".."})", "lacks the component"},
        {R"("Image": {"sprite": "NoPicture"})", "missing resource \"NoPicture\""},
        {R"("Text": {"align": "Sideways"})", "Sideways"},
        {R"("Button": {"onClick": ["..:Explode"]})", "unknown action"},
        {R"("Animator": {"clips": "NoClips"})", "NoClips.json"},
        {R"("BoxCollider": {"meets": ["Air"]})", "unknown layer \"Air\""},
        {R"("rect": {"wide": 3})", "\"wide\""},
    };
    for (const auto& [keys, fault] : cases) {
        Restart();
        Put("Bad.json", R"({"children": [{"name": "Inner", )" + keys + "}]}");
        EXPECT_THAT([] { Instantiate("Bad"); }, testing::ThrowsMessage<ContentError>(AllOf(
                                                    HasSubstr("Bad.json"), HasSubstr("/Bad/Inner"), HasSubstr(fault))));
        EXPECT_EQ(Scene::NodeCount(), 0) << keys;
    }
}

TEST_F(TemplateTest, AMalformedFileIsNamed) {
    // A template that extends itself has to end in an error and not in endless recursion. Where
    // the base does not exist, the error must still name the file that asks for it.
    for (const char* text :
         {"", "{", "[]", R"({"extends": "Bad"})", R"({"extends": "Nothing"})", R"({"children": [{}]})",
          R"({"children": [{"name": 5}]})", R"({"children": 5})", R"({"set": {"Nobody": {}}})"}) {
        Restart();
        Put("Bad.json", text);
        EXPECT_THAT([] { Instantiate("Bad"); }, testing::ThrowsMessage<ContentError>(HasSubstr("Bad.json"))) << text;
        EXPECT_EQ(Scene::NodeCount(), 0) << text;
    }
}

TEST_F(TemplateTest, ExtendingChangesFieldsOneByOneAndLeavesTheBaseAlone) {
    Put("Base.json", R"({"rect": {"left": 10, "width": 100, "height": 100}, "Image": {},
        "Probe": {"number": 1, "target": "**/Label"},
        "children": [{"name": "Body", "children": [{"name": "Label", "Text": {"text": "old", "size": 50}}]}]})");
    Put("Derived.json", R"({"extends": "Base", "rect": {"width": 200}, "Image": null, "Probe": {"number": 2},
        "children": [{"name": "Body", "opacity": 0.5}, {"extends": "Base"}],
        "set": {"Body/Label": {"Text": {"text": "new"}}}})");
    const Node& node = Instantiate("Derived");
    EXPECT_EQ(node.Name(), "Derived(Clone)");
    // The rect is replaced as a whole: 200 wide about the screen's middle at 621 gives 521 to 721,
    // and neither the base's left of 10 nor its height of 100 remains. Probe is merged by field
    // and keeps its target.
    EXPECT_EQ(node.WorldBounds(), (Bounds{{521, 0}, {721, 2688}}));
    EXPECT_FALSE(node.Get<Image>());
    EXPECT_EQ(node.Need<Probe>().number, 2);
    // Two labels match the pattern, this one and the one below the added Base child; the one in
    // Body is taken.
    EXPECT_EQ(node.Need<Probe>().target.Get(), &node.At("Body/Label"));
    // Body has a name that the base knows, so it changes that child; the other entry is added and
    // goes by its template's name.
    EXPECT_EQ(node.ChildCount(), 2);
    EXPECT_EQ(node.At("Body").Opacity(), 0.5f);
    EXPECT_EQ(node.Need<Text>("Body/Label").GetText(), "new");
    EXPECT_EQ(node.Need<Text>("Body/Label").FontSize(), 50);
    EXPECT_EQ(node.Need<Text>("Base/Body/Label").GetText(), "old");
}

TEST_F(TemplateTest, ACopyPointsAtItsOwnChildrenAndAtTheSameOutsiders) {
    LoadUi(R"({"name": "Outside"}, {"name": "Cell", "Probe": {"target": "Label"}, "Button": {"onClick": [".:Hide"]},
               "children": [{"name": "Label", "Text": {}, "Probe": {"target": "/UI/Outside"}}]})");
    The<Text>("Label").SetText("changed");
    const Node& copy = Instantiate(At("Cell"), &At("UI"));
    // A reference into the copied tree moves to the copy, while one that leads out of it keeps its
    // node.
    EXPECT_EQ(copy.Need<Probe>().target.Get(), &copy.At("Label"));
    EXPECT_EQ(copy.Need<Probe>("Label").target.Get(), &At("Outside"));
    EXPECT_EQ(copy.Need<Text>("Label").GetText(), "changed");
    // The dot in the action means the node that holds the button, so a click on the copy must hide
    // the copy and not the original.
    static_cast<PointerTarget&>(copy.Need<Button>()).OnClick();
    EXPECT_TRUE(!copy.IsShown() && At("Cell").IsShown());
}

} // namespace
} // namespace Vellmor::Testing
