/*
 * Plays the village, and the pages it affects, the way a player would: taps go to named nodes and
 * window fields, simulated time passes, and the shown text is compared with the state of the hero,
 * the items and the spirits. The fixture starts a new game without currency, so a test grants the
 * gold or crystals it needs before it spends them. Two tests relaunch the game midway and so check
 * the stored records too. Order matters within a test, because a tap acts on the tab, item or
 * window that earlier taps left open.
 */
#include "village/VillageTest.h"

#include "foundation/Host.h"
#include "foundation/LocalizationManager.h"
#include "stages/BaseStage.h"
#include "foundation/boot/GameManager.h"
#include "village/scrolls/ScrollManager.h"
#include "village/shop/ShopManager.h"
#include "growth/skill/SkillIcon.h"
#include "rewards/bonus/SubBonusUi.h"

namespace Vellmor::Testing {
namespace {

using VillageJourneyTest = VillageTest;

constexpr std::string_view kPage = "/UI/Contents/4 Village";
// The slash is added here, so callers pass paths without a leading one: "Tabs/Scroll" becomes
// "/UI/Contents/4 Village/Tabs/Scroll".
std::string On(std::string_view path) { return std::string(kPage) + "/" + std::string(path); }

TEST_F(VillageJourneyTest, TheFirstWeaponIsMadeWhileTheGameIsClosedAndThenFights) {
    hero().Gold = 100;
    // Taken before the weapon exists. The later check asks only for more than this, so it holds
    // whatever attack value the weapon is given.
    const int attack = hero().Atk();
    Tap("/UI/Bottom Bar/Tabs/Village");
    EXPECT_EQ(TextOf(On("Showcases/Upper/EquipmentDetails/Buttons/UpgradeSlot/Upgrade/Cost/Value")), "30");
    Tap(On("Showcases/Upper/EquipmentDetails/Buttons/UpgradeSlot/Upgrade"));
    Tap("UpgradeWindow.upgradeButton");
    // The price is taken when the upgrade starts, not when it ends: 100 less the 30 shown on the
    // button.
    EXPECT_EQ(hero().Gold, 70);
    EXPECT_TRUE(IsShown(On("Showcases/Upper/EquipmentDetails/Buttons/AdsSlot/Video")));

    Launch(90); // a minute is what it takes
    Continue();
    // Checked before the village tab is tapped again, so the finished upgrade may not depend on
    // the page being opened. Nothing tapped Equip either: the first weapon is worn as soon as it
    // is made.
    EXPECT_EQ(Item("wp-zhihu").lv, 1);
    EXPECT_TRUE(Item("wp-zhihu").isEquiped);
    EXPECT_GT(hero().Atk(), attack);
    Tap("/UI/Bottom Bar/Tabs/Village");
    EXPECT_EQ(TextOf(On("Showcases/Upper/EquipmentDetails/Buttons/Equip")), "Equipped");
    EXPECT_EQ(TextOf(On("Showcases/Upper/EquipmentDetails/Level/Value")), "1");
}

TEST_F(VillageJourneyTest, AWatchedVideoTakesHalfAnHourOffTheUpgrade) {
    hero().Gold = 100;
    Tap("/UI/Bottom Bar/Tabs/Village");
    Tap(On("Showcases/Upper/EquipmentDetails/Buttons/UpgradeSlot/Upgrade"));
    Tap("UpgradeWindow.upgradeButton");
    Wait(2); // a video loads
    Tap(On("Showcases/Upper/EquipmentDetails/Buttons/AdsSlot/Video"));
    Wait(5.2); // and plays to its end
    // Only 7.2 seconds have passed since the upgrade began, far less than the minute it takes, so
    // level 1 can come only from the video.
    EXPECT_EQ(Item("wp-zhihu").lv, 1);
    EXPECT_TRUE(IsShown(On("Showcases/Upper/EquipmentDetails/Buttons/UpgradeSlot/Upgrade")));
    EXPECT_TRUE(IsShown(On("Showcases/Upper/EquipmentDetails/Buttons/Rebuild/UiHintPoint")));
}

TEST_F(VillageJourneyTest, AGoldShortUpgradeOffersTheMoneyTree) {
    Tap("/UI/Bottom Bar/Tabs/Village");
    Tap(On("Showcases/Upper/EquipmentDetails/Buttons/UpgradeSlot/Upgrade"));
    // No gold was granted, so the price of 30 cannot be paid and the confirmation has to come up
    // instead.
    Tap("UpgradeWindow.upgradeButton");
    EXPECT_TRUE(IsShown("CommonConfirmWindow"));
    // A refused upgrade must leave the item idle while the question is still open, or the weapon
    // would be made for nothing.
    EXPECT_FALSE(Item("wp-zhihu").isUpgrading);
    Tap("CommonConfirmWindow.applyButton");
    EXPECT_TRUE(IsShown("/UI/Bonus/Window"));
    EXPECT_TRUE(IsShown("MoneyTree"));
    EXPECT_EQ(Controllers::SubBonus::SubBonusUi::CurrentEntrance(), "Popup");
}

TEST_F(VillageJourneyTest, AReadScrollUnlocksItsSkill) {
    // Does by hand what winning the stage would do: listeners hear of the clear through the event,
    // and the set of cleared stages is filled separately.
    Modules::Map::BaseStage::OnNewClearStage("Forest_2");
    Modules::Map::BaseStage::ClearedStages().Add("Forest_2");
    hero().Gold = 100;
    Tap("/UI/Bottom Bar/Tabs/Village");
    Tap(On("Tabs/Scroll"));
    EXPECT_TRUE(IsShown(On("Items/Viewport/Scroll/sc-ball1/UiHintPoint")));
    Tap(On("Items/Viewport/Scroll/sc-ball1"));
    EXPECT_EQ(TextOf(On("Showcases/Upper/ScrollDetails/Read")), "Read it");
    Tap(On("Showcases/Upper/ScrollDetails/Read"));
    Wait(0.1);
    EXPECT_EQ(TextOf(On("Showcases/Upper/ScrollDetails/Read")), "Reading");
    // The unlock belongs to the end of the reading. An unlock at its start would pass the later
    // check but fail here.
    EXPECT_FALSE(hero().IsSkillUnlocked("ball1"));
    // With the 0.1 seconds above this gives the scroll 31.1 seconds, which must cover its whole
    // reading time.
    Wait(31);
    EXPECT_TRUE(hero().IsSkillUnlocked("ball1"));
    EXPECT_EQ(TextOf(On("Showcases/Upper/ScrollDetails/Read")), "Read");
    // The skill page showed it as one still to be found, and now as one to learn.
    Tap("/UI/Bottom Bar/Tabs/Skill");
    Wait(0.2);
    EXPECT_EQ(At("SkillManager.battleSkillContent/ball1").Need<UI::SkillIcon>().Stat(), UI::SkillIcon::Status::Learnable);
}

TEST_F(VillageJourneyTest, ASkillWhoseScrollIsUnreadShowsOnTheSkillPageAsOneToFind) {
    Tap("/UI/Bottom Bar/Tabs/Skill");
    Wait(0.2);
    EXPECT_EQ(At("SkillManager.battleSkillContent/ball1").Need<UI::SkillIcon>().Stat(), UI::SkillIcon::Status::Visible);
    // The contrast on the same page: a skill that needs no reading here is already active, so a
    // page that drew all its icons as Visible would fail.
    EXPECT_EQ(At("SkillManager.battleSkillContent/mee1").Need<UI::SkillIcon>().Stat(), UI::SkillIcon::Status::Activated);
}

TEST_F(VillageJourneyTest, SpiritsAreLinkedMovedFusedAndReleasedAndBothSidesAgreeAfterARestart) {
    for (int rarity = 0; rarity < 3; ++rarity) SpiritsController::AddCheatSpirit(rarity, 0);
    // This refers to the live list, which shrinks when a spirit is fused or released. The keys are
    // therefore copied now, and owned is indexed only while all three spirits are still there.
    const auto& owned = SpiritsController::models();
    const std::string first = owned[0]->Key(), second = owned[1]->Key(), third = owned[2]->Key();
    // An item not yet made cannot be linked, so the weapon and the armour are both raised first.
    for (const char* key : {"wp-zhihu", "am-hujia"}) Item(key).CheatLvMax();
    hero().Crystal = 1000;

    Tap("/UI/Bottom Bar/Tabs/Village");
    Tap(On("Showcases/Upper/EquipmentDetails/Buttons/Connect"));
    Tap("SpiritConnectUiView.spiritIconContent/" + first);
    Tap("SpiritConnectUiView.connectBtn");
    // A link is kept on both sides, as the item's spiritKey and the spirit's connectId, and the
    // two must change together.
    EXPECT_EQ(Item("wp-zhihu").spiritKey, first);
    EXPECT_EQ(owned[0]->connectId, "wp-zhihu");
    EXPECT_LT(hero().Crystal, 1000);
    Tap("SpiritConnectUiView.closeBtn");

    // The same spirit taken by the armour leaves the weapon.
    Tap(On("Tabs/Armor"));
    Tap(On("Showcases/Upper/EquipmentDetails/Buttons/Connect"));
    Tap("SpiritConnectUiView.spiritIconContent/" + first);
    Tap("SpiritConnectUiView.connectBtn");
    EXPECT_EQ(Item("wp-zhihu").spiritKey, "");
    EXPECT_EQ(Item("am-hujia").spiritKey, first);
    Tap("SpiritConnectUiView.spiritIconContent/" + second);
    Tap("SpiritConnectUiView.connectBtn"); // the armour's former spirit is let go
    EXPECT_EQ(Item("am-hujia").spiritKey, second);
    Tap("SpiritConnectUiView.closeBtn");

    // Strengthen the first with the linked second: a confirmation, and the armour loses its spirit.
    Tap(On("Tabs/Spirit"));
    Tap(On("Items/Viewport/Spirit/" + first));
    Tap(On("Showcases/Upper/SpiritDetails/Buttons/Intensify"));
    Tap("SpiritCompromiseUiView.spiritIconContent/" + second);
    // Drops the events of the links made above, so that the check below sees only what the fusion
    // reports.
    TakeEvents();
    Tap("SpiritCompromiseUiView.compromiseBtn");
    Tap("SpiritCompromiseUiView.ok");
    // Its crystals are reported as a fusion's, not as an unlinking's.
    EXPECT_THAT(TakeEvents(), testing::Contains(testing::HasSubstr("强化融合")));
    EXPECT_EQ(Item("am-hujia").spiritKey, "");
    // The record has to go along with the spirit, since the restart further down expects a single
    // one to come back.
    EXPECT_FALSE(UserData::data().KeyExists("Spirit/" + second));
    Tap("SpiritCompromiseUiView.closeBtn");

    // Release the third.
    Tap(On("Items/Viewport/Spirit/" + third));
    Tap(On("Showcases/Upper/SpiritDetails/Buttons/Bye"));
    Tap("SpiritByeUiView.ok");
    EXPECT_FALSE(UserData::data().KeyExists("Spirit/" + third));
    // Three were added, one was used up in the fusion and one released, which leaves the first.
    EXPECT_EQ(SpiritsController::hasAmount(), 1);

    // Link the one left to the weapon, and come back.
    Tap(On("Tabs/Weapon"));
    Tap(On("Showcases/Upper/EquipmentDetails/Buttons/Connect"));
    Tap("SpiritConnectUiView.spiritIconContent/" + first);
    Tap("SpiritConnectUiView.connectBtn");
    Tap("SpiritConnectUiView.closeBtn");
    Launch();
    Continue();
    ASSERT_EQ(SpiritsController::hasAmount(), 1);
    // The links are walked from both ends: this loop finds an item whose spirit does not point
    // back, the next one a spirit whose item does not.
    for (EquipItemModel* item : EquipManager::GetAll()) {
        if (item->spiritKey.empty()) continue;
        SCOPED_TRACE(item->key);
        const SpiritModel* spirit = SpiritsController::GetModel(item->spiritKey);
        ASSERT_NE(spirit, nullptr);
        EXPECT_EQ(spirit->connectId, item->key);
    }
    for (const auto& spirit : SpiritsController::models()) {
        if (!spirit->connectId.empty()) {
            EXPECT_EQ(Item(spirit->connectId).spiritKey, spirit->Key());
        }
    }
    // Both loops skip what is unlinked and would pass if the restart had lost the link altogether,
    // so the expected link is named here.
    EXPECT_EQ(Item("wp-zhihu").spiritKey, first);
}

} // namespace
} // namespace Vellmor::Testing

namespace Vellmor::Testing {
namespace {

// While the village is looked at, nothing of it reaches the disk: upgrades run on the clock, not on writes.
TEST_F(VillageJourneyTest, AnIdleVillageFrameTouchesNoFile) {
    hero().Gold = 1000;
    Tap("/UI/Bottom Bar/Tabs/Village");
    Tap(On("Showcases/Upper/EquipmentDetails/Buttons/UpgradeSlot/Upgrade"));
    Tap("UpgradeWindow.upgradeButton");
    // Lets the writes that starting an upgrade may cause finish before counting begins.
    Wait(1);
    int steps = 0;
    // The hook only watches: it answers false in both branches and so asks for no step to fail.
    // Files ending in .jsonl are left out of the count.
    Host::Get().Data().failStep = [&](DataFolder::Step, std::string_view name) {
        if (name.ends_with(".jsonl")) return false; // what the stand-ins of the outside parties record
        ++steps;
        ADD_FAILURE() << name;
        return false;
    };
    for (const char* tab : {"Tabs/Armor", "Tabs/Scroll", "Tabs/Weapon"}) {
        Tap(On(tab));
        Wait(5); // short of the auto-save, and of the upgrade's end
    }
    // The hook holds a reference to the local counter, so it must be removed before the test
    // returns.
    Host::Get().Data().failStep = {};
    EXPECT_EQ(steps, 0);
    // Shows that the upgrade was still running during the watched frames; an idle item would have
    // proved nothing about it.
    EXPECT_TRUE(Item("wp-zhihu").isUpgrading);
}

} // namespace
} // namespace Vellmor::Testing

namespace Vellmor::Testing {
namespace {

TEST_F(VillageJourneyTest, TheScrollDetailsFollowALanguageChange) {
    Tap("/UI/Bottom Bar/Tabs/Village");
    Tap(On("Tabs/Scroll"));
    EXPECT_EQ(TextOf("VillageScrollUiView.scrollState"), "Not read yet");
    const std::string name = TextOf("VillageScrollUiView.itemName");
    // The page stays open and no time passes before the texts are read, so they have to change
    // within this call.
    LocalizationManager::Instance()->SetLanguage(LocalizationManager::SimplifiedChinese);
    EXPECT_EQ(TextOf("VillageScrollUiView.scrollState"), "未解读");
    EXPECT_EQ(TextOf("VillageScrollUiView.scrollTitle"), "卷轴");
    EXPECT_NE(TextOf("VillageScrollUiView.itemName"), name);
}

TEST_F(VillageJourneyTest, ThePageResetsToWeaponsAndTheShopkeeperTalksOfWhatIsBeingMade) {
    int shown = 0, left = 0;
    // The page is opened, left and opened again below, which makes two for shown and one for left.
    Modules::Village::ShopManager::OnEnableTabRed.Add(&hero(), [&] { ++shown; });
    Modules::Village::ShopManager::OnDisableAction.Add(&hero(), [&] { ++left; });
    Tap("/UI/Bottom Bar/Tabs/Village");
    Wait(0.1);
    Tap(On("Tabs/Spirit"));
    Tap("/UI/Bottom Bar/Tabs/Battle");
    EXPECT_EQ(left, 1);
    Tap("/UI/Bottom Bar/Tabs/Village");
    Wait(0.1);
    EXPECT_EQ(shown, 2);
    // The page was left on the Spirit tab, so finding Weapon selected means the return reset it.
    EXPECT_TRUE(At(On("Tabs/Weapon")).Need<Toggle>().IsOn());
    EXPECT_TRUE(IsShown(On("Showcases/Upper/EquipmentDetails")));

    // The keeper may say any of several lines for one action, so the tests ask whether his line is
    // in the set of English lines for weapons and that action.
    const auto lines = [](const char* action) {
        std::set<std::string> said;
        for (const auto& row : GameManager::Config().shopMaster.dataArray) {
            if (row.itemType == ItemType::Weapon && row.action == action) said.insert(row.en);
        }
        return said;
    };
    auto& keeper = At(On("Showcases/Keeper")).Need<Modules::Village::ShopMaster>();
    EXPECT_TRUE(lines("Idle").contains(keeper.Line()));
    hero().Gold = 100;
    Tap(On("Showcases/Upper/EquipmentDetails/Buttons/UpgradeSlot/Upgrade"));
    Tap("UpgradeWindow.upgradeButton");
    // The line is looked at again only after switching away and back, when the weapon tab is shown
    // with its upgrade running.
    Tap(On("Tabs/Armor"));
    Tap(On("Tabs/Weapon"));
    EXPECT_TRUE(lines("UpgradeOrUnlock").contains(keeper.Line()));
}

} // namespace
} // namespace Vellmor::Testing
