/*
 * Checks the arithmetic of spirits, their fusion, their making and loading, and the pop-ups that
 * hand them out. Most tests put spirits of a chosen level and status into the hero's possession
 * and compare the results with numbers worked out by hand. Fusion first returns a preview and its
 * cost, and a separate call turns the preview into the owned spirit. Where chance decides, the
 * draw is scripted or the result is checked against its range.
 */
#include "village/VillageTest.h"

#include "platform/Format.h"

namespace Vellmor::Testing {
namespace {

using SpiritTest = VillageTest;

TEST_F(SpiritTest, TheNumbersFollowTheLevelAndTheStatusesBaseExperience) {
    struct Case {
        int lv;
        std::vector<std::string> status; // basic experience: S 30, A 22, C 11
        // With base b: maxExp is 5 x lv x lv + b x (lv + 3), beMixedExp 25 x lv x lv + 3 x b x lv,
        // connectSpend lv x lv + b x lv / 6, and beMixedSpend b x lv / 15 + lv x lv / 2. Each
        // division is cut to a whole number before adding: at level 1 with 11, 11/15 and 1/2 both
        // give 0, where their sum, 1.2, would give 1.
        int maxExp, beMixedExp, connectSpend, beMixedSpend;
    };
    const Case cases[] = {
        {1, {"Atk-C"}, 49, 58, 2, 0},   // 5 + 11 x 4; 25 + 33; 1 + 11/6; 11/15 + 1/2
        {5, {"Atk-S"}, 365, 1075, 50, 22},
        {20, {"Atk-S"}, 2690, 11800, 500, 240},
        {3, {"Def-A"}, 177, 423, 20, 8}, // 45 + 22 x 6; 225 + 198; 9 + 66/6; 66/15 + 9/2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Format("level {0}", c.lv));
        const SpiritModel& spirit = OwnSpirit(Format("s{0}", c.lv), c.lv, c.status);
        EXPECT_EQ(spirit.MaxExp(), c.maxExp);
        EXPECT_EQ(spirit.BeMixedExp(), c.beMixedExp);
        EXPECT_EQ(spirit.connectSpend, c.connectSpend);
        EXPECT_EQ(spirit.BeMixedSpend(), c.beMixedSpend);
        // Taking part as the target costs as much as being fed.
        EXPECT_EQ(spirit.MixSpend(), c.beMixedSpend);
    }
}

TEST_F(SpiritTest, ExperienceStopsAtTheTopLevel) {
    // Level 19 needs 2465 with a base of 30, level 20 then 2690.
    const std::pair<int, int> gains[] = {{2465 + 2690 + 5, 5}, {2465 + 5, 5}, {100, 100}};
    for (const auto& [gain, left] : gains) {
        // A key for each gain, so that every case starts from a spirit of its own.
        SpiritModel& spirit = OwnSpirit(Format("g{0}", gain), 19, {"Atk-S"});
        spirit.GetExp(gain);
        EXPECT_EQ(spirit.Lv(), gain > 2465 ? 20 : 19);
        // Of 5160, level 19 takes 2465 and the top level another 2690 without a further level,
        // which leaves 5. A gain of 2470 also ends at 5, and 100 does not fill level 19.
        EXPECT_EQ(spirit.Exp(), left);
        EXPECT_EQ(spirit.MaxExp(), gain > 2465 ? 2690 : 2465);
    }
}

TEST_F(SpiritTest, FusionPreviewsPriceAndGrowAsTheRulesSay) {
    SpiritModel& target = OwnSpirit("target", 3, {"Def-A"}); // mix 8
    SpiritModel& fed = OwnSpirit("fed", 5, {"Atk-S"});      // spend 22, gives 1075
    int cost = 0;
    const SpiritModel strengthened = target.IntensityWith(fed, cost);
    // Strengthening costs the fed spirit's price alone; the target's 8 is not added.
    EXPECT_EQ(cost, 22);
    // With a base of 22, level 3 needs 45 + 132, level 4 80 + 154, level 5 125 + 176, level 6 180 + 198.
    EXPECT_EQ(strengthened.Lv(), 6);
    // 363 are left, short of the 378 that level 6 asks for.
    EXPECT_EQ(strengthened.Exp(), 1075 - 177 - 234 - 301);

    const SpiritModel evolved = target.EvoluteWith(fed, cost);
    // Three times the two prices together, 8 + 22.
    EXPECT_EQ(cost, 90);
    EXPECT_EQ(evolved.status, (std::vector<std::string>{"Def-A", "Atk-S"}));
    // The last figure of an icon's name is the number of statuses, so the second status changes
    // the icon.
    EXPECT_EQ(evolved.iconId, "Spirit-A1-2");
    // From level 1 with a base of 52: 5 + 208, 20 + 260, 45 + 312, and level 4 would need 80 + 364.
    EXPECT_EQ(evolved.Lv(), 4);
    // 225 are left, short of 444. The base is now the sum of both statuses, 22 + 30, which makes
    // each level dearer.
    EXPECT_EQ(evolved.Exp(), 1075 - 213 - 280 - 357);

    // The preview becomes the owned spirit here, in memory and in its stored record.
    target.SetPreToModel(evolved);
    EXPECT_EQ(target.Lv(), 4);
    EXPECT_EQ(target.BeMixedExp(), 25 * 16 + 3 * 52 * 4); // refreshed at once
    EXPECT_EQ(UserData::data().Load<SpiritModel>("Spirit/target").status.size(), 2u);
}

TEST_F(SpiritTest, AnEvolutionNeedsRoomAndNoSharedType) {
    const SpiritModel& atk = OwnSpirit("atk", 1, {"Atk-S"});
    const SpiritModel& defHit = OwnSpirit("defhit", 1, {"Def-A", "Hit-B"});
    const SpiritModel& atkC = OwnSpirit("atkc", 1, {"Atk-C"});
    const SpiritModel& two = OwnSpirit("two", 1, {"Mag-A", "Crt-B"});
    // Two statuses and one make three, and no type occurs twice.
    EXPECT_TRUE(defHit.CanEvolueCompromiseTo(atk));
    // The type alone counts: Atk-C and Atk-S clash although their ranks differ.
    EXPECT_FALSE(atkC.CanEvolueCompromiseTo(atk));
    // No type is shared, but two and two make four statuses, one more than a spirit holds.
    EXPECT_FALSE(two.CanEvolueCompromiseTo(defHit));
    EXPECT_FALSE(atk.CanEvolueCompromiseTo(atk));
}

TEST_F(SpiritTest, AWeightedDrawTakesOnlyPositiveWeights) {
    // The lowest share is the telling one: it would fall on the first entry if a weight of 0 could
    // be drawn.
    for (const float share : {0.0f, 0.5f, 0.99f}) {
        ScriptedRandom::Use({share});
        EXPECT_EQ(SpiritModel::RandomWithWeight({{"A", 0}, {"B", 5}}), "B");
    }
    ScriptedRandom::Use({0.0f});
    EXPECT_EQ(SpiritModel::RandomWithWeight({{"A", 1}, {"B", 3}}), "A");
    // The weights add up to 4 and A covers the first quarter, so 0.3 already falls to B.
    ScriptedRandom::Use({0.3f});
    EXPECT_EQ(SpiritModel::RandomWithWeight({{"A", 1}, {"B", 3}}), "B");
    // An empty list gives an empty key and does not throw.
    EXPECT_EQ(SpiritModel::RandomWithWeight({}), "");
}

TEST_F(SpiritTest, LoadingMendsTheOldSpellingAndALinkTheItemDenies) {
    // The capital K in the status is the old spelling, and the link points to an item that exists
    // but holds no spirit.
    UserData::data().Save("Spirit/old", Value::Object{{"lv", 2}, {"status", Value::Array{"ItemSKill-A"}}, {"connectId", "wp-zhihu"}});
    SpiritModel loaded;
    loaded.Load("Spirit/old");
    EXPECT_EQ(loaded.status, (std::vector<std::string>{"ItemSkill-A"}));
    EXPECT_EQ(loaded.connectId, ""); // the knuckles name no spirit
    // Read again from the store, to see that the mended values were written back and not just put
    // right in the loaded model.
    const auto stored = UserData::data().Load<SpiritModel>("Spirit/old");
    EXPECT_EQ(stored.status, loaded.status);
    EXPECT_EQ(stored.connectId, "");

    UserData::data().Save("Spirit/far", Value::Object{{"lv", 2}, {"status", Value::Array{"Atk-A"}}, {"connectId", "no-such-item"}});
    SpiritModel far;
    far.Load("Spirit/far");
    // An item that cannot be found cannot deny the link, so the link stays as it is.
    EXPECT_EQ(far.connectId, "no-such-item");
}

TEST_F(SpiritTest, ADropRowMakesASpiritWithinItsRangesAndKeysStayUnique) {
    int created = 0;
    SpiritModel::OnCreateNew.Add(&hero(), [&](int) { ++created; });
    // Forest-1: levels 1 to 3, one or two statuses.
    std::set<std::string> keys;
    for (int i = 0; i < 6; ++i) {
        SpiritModel spirit;
        spirit.Create("Forest-1", "Grove", 0);
        EXPECT_GE(spirit.Lv(), 1);
        EXPECT_LE(spirit.Lv(), 3);
        EXPECT_GE(spirit.status.size(), 1u);
        EXPECT_LE(spirit.status.size(), 2u);
        EXPECT_TRUE(spirit.iconId.ends_with("-" + std::to_string(spirit.status.size())));
        // Create stores the spirit itself; the test makes no call to save it.
        EXPECT_TRUE(UserData::data().KeyExists("Spirit/" + spirit.Key()));
        keys.insert(spirit.Key());
    }
    EXPECT_EQ(keys.size(), 6u); // made within one second
    EXPECT_EQ(created, 6);
    SpiritModel missing;
    // A name without a drop row throws, so no spirit with made-up ranges comes of it.
    EXPECT_THROW(missing.Create("Nowhere-1", "", 0), std::runtime_error);
}

TEST_F(SpiritTest, CapacityFollowsTheTalent) {
    // 20 + 5 x Lv.
    hero()._masteredTalents.Set("tl-spirit-max", 0);
    EXPECT_EQ(SpiritsController::maxAmount(), 20);
    // The limit is worked out from the talent when asked: 20 + 5 x 3 = 35.
    hero()._masteredTalents.Set("tl-spirit-max", 3);
    EXPECT_EQ(SpiritsController::maxAmount(), 35);
    EXPECT_FALSE(SpiritsController::isFull());
}

} // namespace
} // namespace Vellmor::Testing

namespace Vellmor::Testing {
namespace {

TEST_F(SpiritTest, RewardedSpiritsJoinWhenTheirPopUpCloses) {
    int news = 0, goneOn = 0;
    SpiritsController::OnNewSpirit.Add(&hero(), [&] { ++news; });
    SpiritsController::Instance()->OpenGetPop(2, "Forest-1", "Grove", [&] { ++goneOn; });
    Wait(0.1);
    // The two spirits are made and stored when the pop-up opens, but the hero owns them after it
    // closes. The count of stored records below shows the difference.
    EXPECT_EQ(SpiritsController::hasAmount(), 0);
    int stored = 0;
    for (const std::string& key : UserData::data().GetKeys()) stored += key.starts_with("Spirit/");
    EXPECT_EQ(stored, 2);

    const Node& content = At("ExceptionStageWinSpiritUiView.spiritIconContent");
    ASSERT_EQ(content.ChildCount(), 2);
    Tap("ExceptionStageWinSpiritUiView.spiritIconContent/" + content.Child(1).Name());
    // Each icon's first child is its selection mark, and the tap on the second icon leaves the
    // mark there alone.
    EXPECT_FALSE(content.Child(0).Child(0).IsShown());
    EXPECT_TRUE(content.Child(1).Child(0).IsShown());
    Tap("ExceptionStageWinSpiritUiView.closeBtn");
    Wait(0.1);
    EXPECT_EQ(SpiritsController::hasAmount(), 2);
    // One piece of news for the pop-up, not one for each spirit.
    EXPECT_EQ(news, 1);
    EXPECT_EQ(goneOn, 1);

    // A bonus pack's three spirits, level 1 with one to three effects, whatever room there is.
    SpiritsController::Instance()->OpenRandomGetPop(3);
    Wait(0.1);
    Tap("SpiritBonusPopUp.closeBtn");
    Wait(0.1);
    ASSERT_EQ(SpiritsController::hasAmount(), 5);
    // New spirits join at the end, so the first two places still hold the stage's rewards.
    for (int i = 2; i < 5; ++i) {
        EXPECT_EQ(SpiritsController::models()[i]->Lv(), 1);
        EXPECT_GE(SpiritsController::models()[i]->status.size(), 1u);
        EXPECT_LE(SpiritsController::models()[i]->status.size(), 3u);
    }
    EXPECT_EQ(news, 2);
    // The callback belonged to the first pop-up, so closing the bonus pack does not call it again.
    EXPECT_EQ(goneOn, 1);
}

} // namespace
} // namespace Vellmor::Testing
