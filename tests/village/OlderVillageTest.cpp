/*
 * Drives the quality reroll window, the shop with its pay button, and the older spirit fusion, and
 * checks texts, statuses and balances after each step. The first two tests go through the running
 * game: they set the hero's gold and crystals, tap, and wait for the screen to follow. The third
 * builds its spirits by hand and calls the manager directly. Prices are met exactly or missed by
 * one, because the comparison at that edge differs between the screens.
 */
#include "village/VillageTest.h"

#include "foundation/boot/GameManager.h"
#include "foundation/screens/Modal.h"
#include "combat/creatures/Monster.h"
#include "stages/BaseStage.h"
#include "village/equipment/ReRareWindow.h"
#include "village/equipment/VillageEquipUiView.h"
#include "village/shop/ShopManager.h"
#include "village/shop/older/PayButton.h"
#include "village/shop/older/ShopItem.h"
#include "village/shop/older/SpiritManager.h"

namespace Vellmor::Testing {
namespace {

using namespace Modules::Village;
using OlderVillageTest = VillageTest;
using UI::PayButton;

constexpr std::string_view kPage = "/UI/Contents/4 Village";

// Nothing opens these; a test opens them as their opener would.
ReRareWindow& OpenReRare(EquipItemModel& item) {
    // The window opens blank and is told its item afterwards. The rank sets come from the
    // village's equipment view, which must therefore exist by now.
    auto& window = Modal::Open("Prefabs/UI/Village/ReRareWindow", true, true).Need<ReRareWindow>();
    window.EquipmentInitial(item, item.Name(), VillageEquipUiView::Instance()->RankSets());
    return window;
}

TEST_F(OlderVillageTest, TheQualityRerollWindowPaysAndShowsTheRank) {
    // So that no fight takes the scripted draws.
    Modules::Map::BaseStage::Current()->SetEnabled(false);
    // Switching the stage off does not remove the monsters already on it, so they are destroyed as
    // well.
    for (auto* monster : Scene::Root().GetAllInChildren<Core::Creatures::Monster>()) monster->GetNode().DestroyNow();
    Tap("/UI/Bottom Bar/Tabs/Village");
    OpenReRare(ItemAt("wp-zhihu", 0));
    Wait(0.1);
    // An item at level 0 has no limit yet, so the preview shows the next level's range: 8.8 rounds
    // to 9, and its half, 4.5, goes to the even 4.
    EXPECT_EQ(TextOf("ReRareWindow.itemEf1Limit"), "+ 0");
    EXPECT_EQ(TextOf("ReRareWindow.itemEf1LimitPreview"), "+ 4~9"); // 8.8 at level 1
    EXPECT_EQ(TextOf("ReRareWindow.itemLevel"), "");
    Tap("ReRareWindow.closeButton");
    Wait(0.1);

    // Level 5 at rank 0; the gold price 5, the crystal price 2.
    EquipItemModel& item = ItemAt("wp-zhihu", 5, {9, 9, 4});
    hero().Gold = 5;
    hero().Crystal = 1;
    OpenReRare(item);
    Wait(0.1);
    // One crystal against a price of 2.
    EXPECT_FALSE(At("ReRareWindow.rerareCrystalButton").Get<Button>()->IsInteractable());
    hero().Crystal = 2;
    hero().Gold = 6; // a change of gold refreshes the prices
    Wait(0.05);
    // Back to exactly the gold price, so that the second reroll has to accept a balance equal to
    // it.
    hero().Gold = 5;
    Wait(0.3); // the crystal price has just become payable
    ScriptedRandom::Use(std::deque<float>(20, 0.1f)); // low draws succeed, whoever else draws meanwhile
    Tap("ReRareWindow.rerareCrystalButton");
    EXPECT_EQ(item.EfsRank(), 1);
    EXPECT_EQ(hero().Crystal, 0);
    EXPECT_NE(TextOf("ReRareWindow.itemName").find("Fine"), std::string::npos);
    Wait(0.3);
    // Scripted afresh, since other draws in between may have used up the list, and an empty list
    // gives 0.5.
    ScriptedRandom::Use(std::deque<float>(20, 0.1f));
    Tap("ReRareWindow.rerareButton"); // exactly the price: it proceeds and closes
    EXPECT_EQ(hero().Gold, 0);
    EXPECT_EQ(item.EfsRank(), 2);
}

TEST_F(OlderVillageTest, ThePayButtonFollowsTheCellAndTheBalance) {
    EXPECT_TRUE(PayButton::CheckExpression(3, 3, PayButton::Condition::Equal));
    EXPECT_TRUE(PayButton::CheckExpression(2, 3, PayButton::Condition::LessThan));
    EXPECT_FALSE(PayButton::CheckExpression(3, 3, PayButton::Condition::GreaterThan));
    EXPECT_TRUE(PayButton::CheckExpression(3, 3, PayButton::Condition::GreaterThanOrEqual));
    // A value outside the enumeration throws and does not pass for a failed comparison.
    EXPECT_THROW(PayButton::CheckExpression(1, 1, static_cast<PayButton::Condition>(9)), std::out_of_range);

    // The scroll opens after Forest_2, so the stage counts as cleared before the shop loads its
    // items.
    Modules::Map::BaseStage::ClearedStages().Add("Forest_2");
    Tap("/UI/Bottom Bar/Tabs/Village");
    Node& older = At(std::string(kPage) + "/Older");
    older.Show();
    auto& shop = At(std::string(kPage)).Need<ShopManager>();
    shop.LoadItems({&GameManager::ItemsDataDict()["sc-ball1"], &GameManager::ItemsDataDict()["sc-mee2"]});
    Wait(0.1);
    auto& button = older.Need<PayButton>("Details/Scroll/Read");
    ShopItem& scroll = *ShopManager::GetShopItem->at("sc-ball1");
    // A reading that has not begun carries the latest possible date as its beginning.
    EXPECT_EQ(Core::ItemUserData::LoadShopItem("sc-ball1").beginTime, DateTime::MaxValue());
    EXPECT_EQ(scroll.GetStatus(), ShopItem::ItemStatus::Undeveloped);

    hero().Gold = 40; // the price
    button.UpdateStatus(scroll);
    EXPECT_EQ(button.CurrentStatus(), PayButton::Status::Unlock);
    // One coin short. A falling balance withdraws the offer without a call, but a rising one does
    // not restore it, so UpdateStatus has to come before the tap.
    hero().Gold = 39;
    Wait(0.05);
    EXPECT_EQ(button.CurrentStatus(), PayButton::Status::LackOfRes);
    hero().Gold = 100;
    Wait(0.05);
    EXPECT_EQ(button.CurrentStatus(), PayButton::Status::LackOfRes); // until the next update
    button.UpdateStatus(scroll);
    Tap(std::string(kPage) + "/Older/Details/Scroll/Read");
    EXPECT_EQ(button.CurrentStatus(), PayButton::Status::Action);
    // The tap takes the price, 100 - 40, and starts the countdown at once.
    EXPECT_EQ(hero().Gold, 60);
    EXPECT_TRUE(scroll.IsCounting());

    Wait(32); // half a minute, one tick a second
    EXPECT_TRUE(scroll.saveData.isFinished);
    EXPECT_TRUE(Core::ItemUserData::LoadShopItem("sc-ball1").isFinished);
    // The button is told of the finished scroll here, and then shows it as read and takes no more
    // taps.
    button.UpdateStatus(scroll);
    EXPECT_EQ(button.CurrentStatus(), PayButton::Status::Interpreted);
    EXPECT_EQ(TextOf(std::string(kPage) + "/Older/Details/Scroll/Read/Action/Text"), "Read"); // in the player's language
    EXPECT_FALSE(older.Need<Button>("Details/Scroll/Read").IsInteractable());
    EXPECT_EQ(ShopItem::GetRandEfValue(1), 0);
}

TEST_F(OlderVillageTest, TheOlderInventoryFusesByItsOwnPrices) {
    Node& holder = Node::Create("Inventory");
    auto& main = holder.Add<SpiritData>();
    auto& payment = Node::Create("Payment").Add<SpiritData>();
    main.lv = 3;
    main.maxLv = 9;
    main.baseExp = 10;
    // 5 x 3 x 3 + 10 x (3 + 3) = 105.
    EXPECT_EQ(main.currentLevelMaxExp(), 105);
    payment.lv = 1;
    payment.baseExp = 12;
    payment.status_1 = "Hp-B";
    // A status is its type and its rank around a hyphen. An empty one has no type, a blank as its
    // rank and the value 0.
    EXPECT_EQ(payment.Status1Type(), "Hp");
    EXPECT_EQ(payment.Status1Rank(), 'B');
    EXPECT_FALSE(payment.Status2Type());
    EXPECT_EQ(payment.Status2Rank(), ' ');
    EXPECT_EQ(payment.Status2Value(), 0);
    // The rule for SpiritModel would give 25 + 3 x 12 = 61 here, so the two must not be exchanged.
    EXPECT_EQ(payment.expForSynthesis(), 56);

    SpiritManager::SpiritInventory->emplace_back(&main);
    SpiritManager::SpiritInventory->emplace_back(&payment);
    auto& manager = holder.Add<SpiritManager>();
    hero().Crystal = 3; // a price of 12/6 + 1 = 3 is not below it
    manager.ReinforceSynthesis(main, payment);
    // The refused fusion leaves the experience as it was.
    EXPECT_EQ(main.exp, 0);
    hero().Crystal = 4;
    manager.ReinforceSynthesis(main, payment);
    EXPECT_EQ(hero().Crystal, 1);
    // 56 is short of the 105 that level 3 asks for, so it stays as experience and brings no level.
    EXPECT_EQ(main.exp, 56);
    EXPECT_EQ(SpiritManager::SpiritInventory->size(), 1u);

    // Into three effects: the third is replaced and the icon stays.
    main.status_1 = "Atk-S";
    main.status_2 = "Def-A";
    main.status_3 = "Crt-B";
    main.iconId = "Spirit-B2-3";
    // Plenty, so that the price does not decide this part.
    hero().Crystal = 1000;
    manager.EvolveSynthesis(main, payment);
    EXPECT_EQ(main.status_3, "Hp-B");
    EXPECT_EQ(main.iconId, "Spirit-B2-3");
    EXPECT_EQ(main.lv, 2); // from level 1 with 56: level 1 needs 5 + 40
    // 56 - 45. The 56 gained by the fusion before are dropped, or 67 would be left.
    EXPECT_EQ(main.exp, 11);
}

} // namespace
} // namespace Vellmor::Testing
