#include "driver/Journey.h"
#include "support/GameTest.h"
#include "village/shop/ShopManager.h"

namespace Vellmor::Testing {
namespace {

using Modules::Village::ShopMaster;

class PageVisit : public GameTest {
protected:
    void Settle() {
        ReadStory();
        if (IsShown("/UI/Bonus/Window")) Tap("SubBonusUi.closeBtn");
        Wait(0.3);
    }
};

// The shopkeeper talks from the first visit on, after the page comes back, and at once after a tab changed during her
// pause between lines.
TEST_F(PageVisit, TheShopkeeperTalksOnEveryVisit) {
    StartNewGame();
    Journey::SkipAhead(*driver, 0.2f);
    Time::SetSpeed(0.01f); // no stage is won, and no story page comes, while she talks
    Settle();
    const std::string bubble = "/UI/Contents/4 Village/Showcases/Keeper/Scene/Bubble";
    const auto talks = [&] { return IsShown(bubble) && !TextOf(bubble + "/Text").empty(); };
    Tap("/UI/Bottom Bar/Tabs/Village");
    Wait(0.5);
    EXPECT_TRUE(talks()) << "the first visit";
    Tap("/UI/Bottom Bar/Tabs/Battle");
    Wait(1);
    Settle();
    Tap("/UI/Bottom Bar/Tabs/Village");
    Wait(0.5);
    EXPECT_TRUE(talks()) << "back on the weapons tab";
    // Her pause comes after her line: a tab chosen then has her speak at once.
    WaitUntil([&] { return !IsShown(bubble); }, 30);
    Tap("/UI/Contents/4 Village/Tabs/Armor");
    Wait(0.5);
    EXPECT_TRUE(talks()) << "a tab chosen in her pause";
}

} // namespace
} // namespace Vellmor::Testing
