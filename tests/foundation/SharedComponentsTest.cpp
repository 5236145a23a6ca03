/*
 * Checks helpers that components share: singletons, the text component that swaps spaces, and the
 * copying of components. The tests hold a Ref to what they create, since it turns false once its
 * target is destroyed. Singletons are followed through creation, duplicates, destruction and scene
 * changes.
 */
#include "BareRun.h"
#include "engine/ui/Image.h"
#include "foundation/MiscUtil.h"
#include "foundation/Singleton.h"
#include "foundation/screens/NoBreakingSpaceTextComponent.h"

namespace Vellmor::Testing {
namespace {

class Lonely : public Singleton<Lonely> {};
using SharedComponents = BareRun;

TEST_F(SharedComponents, ASingletonIsMadeOnDemandAndALaterOneRemovesItself) {
    const Ref first = &Lonely::Instance();
    EXPECT_EQ(&first->GetNode(), SingletonGameObject::Get("Singletons"));
    const Ref second = &Create<Lonely>();
    const Ref secondHost = &Node::Create("Singletons").Add<SingletonGameObject>();
    // The later singleton and host are gone only after some time has passed, so the references are
    // read after this wait.
    Wait(0.01);
    EXPECT_FALSE(second || secondHost);
    EXPECT_EQ(&Lonely::Instance(), first);

    first->GetNode().DestroyNow();
    EXPECT_EQ(Lonely::Instance().GetNode().Path(), "/Singletons");
}

TEST_F(SharedComponents, OnlyASingletonAtTheTopSurvivesASceneChange) {
    content.Put("scenes/Empty.json", R"({"children": [{"name": "Nothing"}]})");
    // Below another node the singleton belongs to the scene and goes with it.
    const Ref inner = &Node::Create("Inner", &Node::Create("Outer")).Add<Lonely>();
    Scene::Load("Empty");
    EXPECT_FALSE(inner);
    const Ref top = &Create<Lonely>();
    Scene::Load("Empty");
    EXPECT_TRUE(top);
}

TEST_F(SharedComponents, SpacesStopBreakingAndACopyNeedsTheSameClass) {
    Text& text = Create<Text>();
    text.GetNode().Add<NoBreakingSpaceTextComponent>();
    text.SetText("a b c");
    EXPECT_EQ(text.GetText(), "a\u00A0b\u00A0c");
    EXPECT_EQ(MiscUtil::AddComponent(Node::Create("Copy"), text)->GetText(), text.GetText());
    EXPECT_EQ(MiscUtil::GetCopyOf(Create<Image>(), text), nullptr);
}

} // namespace
} // namespace Vellmor::Testing
