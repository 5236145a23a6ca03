#include "village/VillageTest.h"

#include "platform/Format.h"
#include "platform/local/LocalRewardedVideo.h"
#include "services/ads/AdsManager.h"
#include "services/ads/VideoOffer.h"

namespace Vellmor::Testing {
namespace {

using EquipmentTest = VillageTest;

// The brass knuckles: gold 30 x 1.2^Lv, crystals 2 x (Lv + 10), Atk 8 x (1 + Lv/10) from level 1, Mag the same from
// level 3, Crt 3 + Lv/2 from level 5.
TEST_F(EquipmentTest, PricesFollowTheLevelAndTheTalents) {
    struct Case {
        int lv, goldTalent, upgrade;
        bool inCrystals;
        int rebuildGold, rebuildCrystals, link;
    };
    const Case cases[] = {
        {0, 0, 30, false, 3, 2, 1},    // 30 / 1000 x 100; 20 x 100 / 800
        {1, 0, 36, false, 3, 2, 1},    // 36 / 1100; 22 / 880
        {4, 0, 62, false, 4, 2, 2},    // 62.2; 62 / 1400 = 4.4; 28 / 1120
        {5, 0, 30, true, 5, 2, 2},     // crystals 30; 74.6 -> 75 / 1500 = 5; 30 / 1200 = 2.5
        {9, 10, 124, false, 6, 2, 2},  // 155 x 0.8; 12400 / 1900 = 6.5; 3800 / 1520 = 2.5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Format("level {0}", c.lv));
        hero()._masteredTalents.Set("tl-village-gold", c.goldTalent);
        EquipItemModel& item = ItemAt("wp-zhihu", c.lv);
        EXPECT_EQ(item.UgCost(), c.upgrade);
        EXPECT_EQ(item.UgCostCrystal(), c.inCrystals);
        EXPECT_EQ(item.ReCostGold(), c.rebuildGold);
        EXPECT_EQ(item.ReCostCrystal(), c.rebuildCrystals);
        EXPECT_EQ(item.LinkCost(), c.link);
    }
}

TEST_F(EquipmentTest, DevelopingDrawsTheFirstValueBelowTheLimitAndEquipsTheStarter) {
    // Atk's limit at level 1 is 8.8, so 9; the draw is from 4.5 to even, 4, up to 8.
    for (const auto& [share, drawn] : {std::pair{0.0f, 4}, {0.999f, 8}}) {
        ItemAt("wp-zhihu", 0);
        ScriptedRandom::Use({share});
        std::vector<std::string> order;
        EquipItemModel::OnDevelop.Add(&hero(), [&](ItemType) { order.push_back("develop"); });
        EquipItemModel::OnLvUp.Add(&hero(), [&](ItemType) { order.push_back("level"); });
        Item("wp-zhihu").LvUp();
        EquipItemModel::OnDevelop.Remove(&hero());
        EquipItemModel::OnLvUp.Remove(&hero());
        EXPECT_EQ(Item("wp-zhihu").efs, (std::array{drawn, 0, 0}));
        EXPECT_EQ(order, (std::vector<std::string>{"develop", "level"}));
        EXPECT_EQ(EquipManager::EquipedWeapon(), &Item("wp-zhihu"));
    }
    // Another weapon does not equip itself.
    ItemAt("wp-rolling-pin", 0).LvUp();
    EXPECT_EQ(EquipManager::EquipedWeapon(), &Item("wp-zhihu"));
}

TEST_F(EquipmentTest, RebuildsDrawFromTheirShareOfTheLimitAndKeepWhatIsAsked) {
    // Level 5: limits 12, 12 and 5.5, so 6.
    struct Case {
        bool crystal;
        float share;
        std::array<bool, 3> keep;
        std::array<int, 3> after;
    };
    const Case cases[] = {
        {false, 0, {}, {6, 6, 3}},               // halves: 6, 6, 3
        {false, 0.999f, {}, {12, 12, 6}},        // the limit itself can be drawn
        {true, 0, {}, {10, 8, 4}},               // 9.6, 8.4, 4.2
        {true, 0, {true, false, true}, {1, 8, 1}},
        {false, 0, {true, true, true}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        EquipItemModel& item = ItemAt("wp-zhihu", 5, {1, 1, 1});
        int rebuilds = 0;
        EquipItemModel::OnRebuilds.Add(&hero(), [&] { ++rebuilds; });
        ScriptedRandom::Use({c.share, c.share, c.share});
        c.crystal ? item.ReBuildCrystal(c.keep[0], c.keep[1], c.keep[2]) : item.ReBuild(c.keep[0], c.keep[1], c.keep[2]);
        EquipItemModel::OnRebuilds.Remove(&hero());
        EXPECT_EQ(item.efs, c.after);
        EXPECT_EQ(rebuilds, 1);
        EXPECT_EQ(UserData::data().Load<EquipItemModel>("wp-zhihu").efs, c.after);
    }
    // The share is taken in double precision: 0.7 of a limit of 5 is 3.5, which rounds to 4, not 3.
    EquipItemModel& nunchaku = ItemAt("wp-nunchaku", 15, {1, 1, 1});
    ScriptedRandom::Use({0, 0, 0});
    nunchaku.ReBuildCrystal(true, true, false);
    EXPECT_EQ(nunchaku.efs[2], 4);

    // An effect not yet open stays 0.
    EquipItemModel& low = ItemAt("wp-zhihu", 2);
    low.ReBuild(false, false, false);
    EXPECT_EQ(low.efs[1], 0);
    EXPECT_EQ(low.efs[2], 0);
}

TEST_F(EquipmentTest, TheRankCountsValuesNearTheirLimits) {
    // Level 5: limits 12, 12, 6.
    const std::pair<std::array<int, 3>, int> cases[] = {
        {{12, 12, 6}, 4}, {{11, 11, 6}, 4}, {{11, 11, 5}, 3}, {{9, 9, 6}, 1}, {{9, 9, 4}, 0}, {{12, 0, 0}, 1}};
    for (const auto& [values, rank] : cases) EXPECT_EQ(ItemAt("wp-zhihu", 5, values).EfsRank(), rank);
    // Level 1 opens one effect: rank 1 at best.
    EXPECT_EQ(ItemAt("wp-zhihu", 1, {9, 0, 0}).EfsRank(), 1);
}

TEST_F(EquipmentTest, AQualityRerollMovesTheRankByOne) {
    struct Case {
        std::array<int, 3> values; // at level 5
        bool crystal;
        float draw;
        int after;
    };
    const Case cases[] = {
        {{9, 9, 4}, false, 0.49f, 1}, {{9, 9, 4}, false, 0.51f, 0}, {{9, 9, 4}, true, 0.44f, 1},
        {{9, 9, 4}, true, 0.46f, 0},  {{12, 12, 6}, false, 0.2f, 3}, {{12, 12, 6}, true, 0.2f, 4},
        {{12, 12, 6}, false, 0.05f, 4},
    };
    for (const Case& c : cases) {
        EquipItemModel& item = ItemAt("wp-zhihu", 5, c.values);
        ScriptedRandom::Use({c.draw});
        item.ReRare(c.crystal);
        EXPECT_EQ(item.EfsRank(), c.after);
    }
}

TEST_F(EquipmentTest, AnItemGivesTheHeroItsValuesWithItsSpiritsShare) {
    EquipItemModel& knuckles = ItemAt("wp-zhihu", 5, {12, 7, 6});
    EXPECT_EQ(knuckles.Efs29()[static_cast<int>(EfType::Atk)], 12);
    EXPECT_EQ(knuckles.Efs29()[static_cast<int>(EfType::Mag)], 7);

    // Atk-S at level 1 is 14.5 %, Hit-? does not match; 14.5 % of 12 is 1.74.
    knuckles.ConnectSpirit(OwnSpirit("a", 1, {"Atk-S", "Hit-A"}).Key());
    EXPECT_EQ(knuckles.Ef1SpiritValue(), 1);
    EXPECT_EQ(knuckles.Ef2SpiritValue(), 0);
    EXPECT_EQ(knuckles.Efs29()[static_cast<int>(EfType::Atk)], 13);

    // ItemSkill-A at level 10 is 30 %: of a powder value of 7, 2.1; and nothing for an Atk third effect.
    EquipItemModel& glove = ItemAt("wp-firecracker", 6, {40, 5, 7});
    glove.ConnectSpirit(OwnSpirit("b", 10, {"ItemSkill-A"}).Key());
    EXPECT_EQ(glove.Ef3SpiritValue(), 2);
    EXPECT_EQ(glove.Efs29()[static_cast<int>(EfType::HuoYao)], 9);

    // A released spirit leaves its key behind, and gives nothing.
    SpiritsController::models().clear();
    EXPECT_EQ(glove.Spirit(), nullptr);
    EXPECT_EQ(glove.Efs29()[static_cast<int>(EfType::HuoYao)], 7);
}

TEST_F(EquipmentTest, EquippingKeepsOneItemASlotEvenAfterABrokenRecord) {
    ItemAt("wp-zhihu", 1).isEquiped = true;
    Item("wp-rolling-pin").isEquiped = true;
    EXPECT_EQ(EquipManager::EquipedWeapon(), &Item("wp-zhihu"));
    hero().EquipItem(Item("wp-rolling-pin"));
    EXPECT_FALSE(Item("wp-zhihu").isEquiped);
    EXPECT_TRUE(UserData::data().Load<EquipItemModel>("wp-rolling-pin").isEquiped);
    EXPECT_FALSE(UserData::data().Load<EquipItemModel>("wp-zhihu").isEquiped);
    EXPECT_EQ(EquipManager::EquipedModel(ItemType::Scroll), nullptr);
}

TEST_F(EquipmentTest, APrerequisiteBelowItsLevelLocks) {
    // The rolling pin wants the knuckles at 5; the guardian's plate the gong at 8.
    ItemAt("wp-zhihu", 4).Save();
    EXPECT_TRUE(Item("wp-rolling-pin").IsLock());
    ItemAt("wp-zhihu", 5).Save();
    EXPECT_FALSE(Item("wp-rolling-pin").IsLock());
    EXPECT_FALSE(Item("wp-zhihu").IsLock());
    EXPECT_TRUE(Item("am-dragon-scale").IsLock());
    Item("am-dragon-scale").CheatUnlock();
    EXPECT_FALSE(Item("am-dragon-scale").IsLock());
}

TEST_F(EquipmentTest, AnUpgradeCompletesAtTheFirstReadAfterItsTimeAndAVideoShortensIt) {
    EquipItemModel& item = ItemAt("wp-zhihu", 0);
    item.Upgrade();
    EXPECT_EQ(item.RemainTime(), 60);
    Wait(20.5);
    EXPECT_EQ(item.RemainTime(), 40);
    // The village-time talent at 10 (30 %) shortens what is left at once: 42 - 20.
    hero()._masteredTalents.Set("tl-village-time", 10);
    EXPECT_EQ(item.RemainTime(), 22);
    hero()._masteredTalents.Set("tl-village-time", 0);

    const auto watch = [&](EquipItemModel& model) {
        WaitUntil(VideoOffer::IsReady, 16);
        model.ShowAds();
        Wait(LocalRewardedVideo::kReelSeconds + 0.3);
    };
    watch(ItemAt("wp-rolling-pin", 0)); // an item that is not being upgraded
    EXPECT_GT(item.RemainTime(), 30);
    watch(item);
    EXPECT_EQ(UserData::data().Load<EquipItemModel>("wp-zhihu").beginTime, item.beginTime); // written at once
    // The village's hints read the item during the frames after the reel, so the upgrade may have completed already.
    EXPECT_LE(item.RemainTime(), 0);
    EXPECT_EQ(item.lv, 1);
    EXPECT_FALSE(item.isUpgrading);
    EXPECT_TRUE(item.someThingNew);
    EXPECT_EQ(item.RemainTime(), -1);
    // A video after the end changes nothing.
    const DateTime begun = item.beginTime;
    watch(item);
    EXPECT_EQ(item.beginTime, begun);
}

TEST_F(EquipmentTest, AHintQueryCompletesTheFirstDueUpgradeOfItsSlot) {
    for (const char* key : {"am-hujia", "am-apron"}) {
        ItemAt(key, 0).Upgrade();
    }
    Wait(121); // one minute and two

    EXPECT_TRUE(EquipManager::HasArmorSomethingNew());
    EXPECT_EQ(Item("am-hujia").lv, 1);
    EXPECT_TRUE(Item("am-apron").isUpgrading);
    EXPECT_EQ(Item("am-apron").RemainTime(), 0);
    EXPECT_EQ(Item("am-apron").lv, 1);
}

TEST_F(EquipmentTest, ADamagedRecordIsBroughtBackIntoRange) {
    UserData::data().Save("wp-zhihu", Value::Object{{"lv", 100000}, {"efs", Value::Array{-5, 3, 1}}});
    EquipItemModel item("wp-zhihu");
    EXPECT_EQ(item.lv, 20);
    EXPECT_EQ(item.efs, (std::array{0, 3, 1}));
    EXPECT_GT(item.UgCost(), 0);
}

} // namespace
} // namespace Vellmor::Testing
