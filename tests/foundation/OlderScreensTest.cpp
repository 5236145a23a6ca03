/*
 * Builds the older status and story pages by hand from bare nodes and widgets, then checks the
 * texts, frames and pictures that their components produce. The fixture creates a hidden page
 * under the UI node, so that a test can add a component and fill in its references before anything
 * is shown. The last test needs no scene and checks only how large amounts are shortened.
 */
#include "combat/CombatTest.h"
#include "foundation/screens/CameraFade.h"
#include "foundation/screens/bars/TopBar.h"
#include "foundation/screens/older/Status.h"
#include "foundation/screens/older/Story.h"
#include "platform/Format.h"

namespace Vellmor::Testing {
namespace {

using namespace testing;

class OlderScreens : public CombatTest {
protected:
    OlderScreens() { page.Hide(); }

    template <class T>
    static T& Widget(const std::string& name, Node& parent) {
        return Node::Create(name, &parent).Add<T>();
    }

    Node& page = Node::Create("Older", &Scene::At("UI"));
};

TEST_F(OlderScreens, TheStatusPageLinesUpItsColumnsAndWarnsBeforeARebirth) {
    auto& status = page.Add<Status>();
    for (Ref<Text>* text : {&status.rateLeftText, &status.rateRightText, &status.giftText, &status.playerText,
                            &status.abilityLeftText, &status.abilityRightText}) {
        *text = Widget<Text>("Text", page);
    }
    status.rebornButton = Widget<Button>("Reborn", page);
    // The frame and its children are not handed to the status, which finds them by name, so these
    // names have to stay as they are.
    Node& warning = Node::Create("WarningFrame", &page);
    Text& question = Widget<Text>("Text", warning);
    Button* answers[] = {&Widget<Button>("AcceptButton", warning), &Widget<Button>("CancelButton", warning)};
    page.Show();
    Wait(0.05);

    EXPECT_EQ(status.rateRightText->GetText(),
              "<color=#E3CC8C>体魄成长:</color>  2\n<color=#E3CC8C>睿智成长:</color>  1.5\n\n");
    const auto left = Split(status.abilityLeftText->GetText(), '\n');
    const auto right = Split(status.abilityRightText->GetText(), '\n');
    ASSERT_EQ(left.size(), right.size());
    EXPECT_THAT(left[3], EndsWith("生命:</color>  3600 / 3600"));
    // A line without a partner on the right is matched by an empty one, which keeps the rows
    // level.
    EXPECT_EQ(right[3], "");

    hero()._masteredTalents.Set("tl-soul", 3);
    // The talent adds this percentage of the 2735 souls (2000 + 735, fraction dropped), and the
    // bonus is cut to a whole number as well.
    const float percent = hero().GetTalentValue("tl-soul");
    for (Button* answer : answers) {
        EXPECT_FALSE(warning.IsShown());
        status.rebornButton->onClick();
        EXPECT_TRUE(warning.IsShown());
        answer->onClick();
    }
    EXPECT_FALSE(warning.IsShown());
    // Level 100 is worth 100 x 100 / 5 + 50 x 50 x 50 / 170 souls.
    EXPECT_THAT(question.GetText(), AllOf(HasSubstr(Format(">2735 + {0} 斗魂<", Trunc(2735 * percent / 100))),
                                          HasSubstr(Format("获得斗魂+{0}%", percent))));
}

TEST_F(OlderScreens, TheStoryWindowFadesInOnThePictureOfItsPage) {
    auto& story = page.Add<Story>();
    story.showText = Widget<Text>("Text", page);
    story.cg = Widget<Image>("Picture", page);
    story.StoryImage = {{}, Sprite::Load("Title/Logo")};
    // An earlier fade has to be over, or the check below could see that one instead of the fade
    // Show() starts.
    WaitUntil([] { return *CameraFade::FadeInIsDone; }, 2);
    story.Show(1);
    EXPECT_TRUE(*CameraFade::FadeInIsStart && story.cg->sprite);
    EXPECT_EQ(story.showText->GetText(), "文本为空");
    // StoryImage has entries 0 and 1 only, so page 2 is out of range.
    EXPECT_THROW(story.Show(2), std::out_of_range);
}

TEST(OlderAmounts, AreCutToThousandsFromOneHundredThousand) {
    EXPECT_EQ(TopBar::GetValueString(99999), "99999");
    EXPECT_EQ(TopBar::GetValueString(123456), "123 K");
}

} // namespace
} // namespace Vellmor::Testing
