/*
 * Checks the hero's rules against numbers worked out by hand: stats, experience, currencies,
 * talents, time spent away, rebirth and saving. The tests act on the hero() that comes with the
 * CombatTest fixture and count on a plain hero of level 100 with 3600 health. They write its
 * fields directly to reach a state, call an operation and read the result, so the order of lines
 * matters within a test. Several expectations ask the hero for a talent's value instead of
 * repeating it, which lets the talent data change without breaking them.
 */
#include "combat/CombatTest.h"
#include "foundation/save/UserData.h"

namespace Vellmor::Testing {
namespace {

using HeroTest = CombatTest;
using testing::ElementsAre;

TEST_F(HeroTest, StatsFollowFromLevelRatesAndEquipment) {
    // Reads the stats afresh at every call, so the same list serves before and after the equipment
    // is put on. Its order is Str, Com, Dex, Int, unlike the equipment array, which has Int
    // second.
    const auto all = [] {
        const Hero& h = hero();
        return std::vector{h.Str(), h.Com(), h.Dex(), h.Int(), h.MaxHp(), h.Atk(), h.Mag(),   h.Def(),  h.Mad(),
                           h.Crt(), h.Amr(), h.Pen(), h.Hit(), h.Avd(),   h.Res(), h.HpRec(), h.CdRed()};
    };
    // The later numbers follow from the first four: Atk is Str 300, Mag is Int 150, Def is half of
    // Com, Mad half of Int, Crt a quarter of Dex, and Hit and Avd a fifth of it.
    EXPECT_THAT(all(), ElementsAre(300, 200, 100, 150, 3600, 300, 150, 100, 75, 25, 0, 0, 20, 20, 0, 0, 0));
    // The terms stand in the order hp, Atk, Mag, Def, Mad, Crt, Hit, Avd: 720 is 3600 / 5, 50 is 2
    // x 25 and each 34 is 1.7 x 20.
    EXPECT_EQ(hero().Power(), 720 + 300 + 150 + 100 + 75 + 50 + 34 + 34);

    // Str 10, Int 20, Com 30, Dex 40, then Atk 1 ... Hp 13.
    hero().SetEquipment(ItemType::Armor, {10, 20, 30, 40, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, {});
    // Equipment counts twice over, through the base stats and directly. Com 230 gives Def 115 and
    // the armor 3 more, so 118; Dex 140 gives Crt 35 + 5 = 40 and Hit 28 + 8 = 36.
    EXPECT_THAT(all(), ElementsAre(310, 230, 140, 170, 3783, 311, 172, 118, 89, 40, 6, 7, 36, 37, 10, 11, 12));
}

// A node may stand in several rows, as it can raise more than one stat: soul-atk adds 50 MaxHp and
// 20 Atk. A row checks its own stat and says nothing of the others.
TEST_F(HeroTest, EveryStatNodeAddsItsOwnAmount) {
    struct Case {
        int (Hero::*stat)() const;
        const char* nodes; // each tried alone
        int gain;
        int hp = 3600; // a node that needs fewer must add nothing at full health
    };
    // Out of 3600 these are about 28 and 3 percent. The exlow-1 row with a gain of 0 at kLow shows
    // that its threshold lies below the one of the "low" nodes.
    constexpr int kLow = 1000, kVeryLow = 100;
    const Case cases[] = {
        {&Hero::Str, "str-e-1 str-n-1 str-w-1 str-w-2", 20},
        {&Hero::Com, "com-n-1 com-ne-1 com-nw-1 com-sw-1", 20},
        {&Hero::Int, "int-ne-1", 30},
        {&Hero::Int, "int-ne-2 int-ne-3", 20},
        {&Hero::Int, "soul-int", 10},
        {&Hero::MaxHp, "soul-atk", 50},
        {&Hero::MaxHp, "str-int-buff-2", 150},
        {&Hero::Atk, "soul-atk", 20},
        {&Hero::Atk, "atk-n-1 atk-n-2 atk-ne-1", 30},
        {&Hero::Atk, "atk-se-1", 60},
        {&Hero::Atk, "atk-low-1", 75, kLow},
        {&Hero::Atk, "atk-low-2 atk-low-3", 45, kLow},
        {&Hero::Atk, "str-int-buff-1", 50},
        {&Hero::Atk, "dex-buff-str-1", 66},
        {&Hero::Atk, "dex-buff-str-2 dex-buff-str-3", 40},
        {&Hero::Atk, "exlow-1", 100, kVeryLow},
        {&Hero::Mag, "exlow-2 exlow-3", 70, kVeryLow},
        {&Hero::Atk, "exlow-1", 0, kLow},
        {&Hero::Mag, "soul-mag", 20},
        {&Hero::Mag, "mag-ne-1 mag-s-1 mag-s-2", 15},
        {&Hero::Mag, "mag-sw-1", 30},
        {&Hero::Mag, "mag-low-1", 37, kLow},
        {&Hero::Mag, "mag-low-2 mag-low-3", 22, kLow},
        {&Hero::Mag, "dex-buff-int-1", 16},
        {&Hero::Mag, "dex-buff-int-2 dex-buff-int-3", 10},
        {&Hero::Def, "def-ne-1 def-s-1 def-se-1 def-sw-1 def-w-1 def-e-1", 20},
        {&Hero::Def, "str-buff-def-1", 45},
        {&Hero::Def, "str-buff-def-2 str-buff-def-3", 30},
        {&Hero::Mad, "soul-mag", 10},
        {&Hero::Mad, "mad-e-1 mad-nw-1 mad-s-1 mad-s-2 mad-se-1", 15},
        {&Hero::Mad, "str-int-buff-4", 30},
        {&Hero::Crt, "soul-crt crt-n-1 crt-n-2 crt-nw-1 crt-w-1", 5},
        {&Hero::Crt, "str-int-buff-3", 3},
        {&Hero::Crt, "crt-low-1", 10, kLow},
        {&Hero::Crt, "crt-low-2 crt-low-3 crt-low-4", 7, kLow},
        {&Hero::Amr, "arm-w-1 arm-nw-1 arm-se-1 arm-se-2 arm-se-3 arm-sw-1", 5},
        {&Hero::Amr, "arm-low-1", 10, kLow},
        {&Hero::Amr, "arm-low-2 arm-low-3 arm-low-4", 7, kLow},
        {&Hero::Pen, "pen-e-1 pen-e-2 pen-n-1 pen-n-2 pen-ne-2 pen-sw-1 pen-w-1", 5},
        {&Hero::Pen, "pen-ne-1", 10},
        {&Hero::Hit, "soul-int hit-e-1 hit-n-1 hit-n-2 hit-nw-1 hit-nw-2 hit-nw-3 hit-se-1 hit-s-1 hit-s-2", 5},
        {&Hero::Hit, "hit-low-1", 10, kLow},
        {&Hero::Hit, "hit-low-2 hit-low-3", 7, kLow},
        {&Hero::Hit, "int-buff-hit-avd-1", 1},
        {&Hero::Avd, "soul-crt avd-ne-1 avd-ne-2 avd-ne-3 avd-se-1 avd-sw-1 avd-s-1", 5},
        {&Hero::Avd, "avd-low-1", 10, kLow},
        {&Hero::Avd, "avd-low-2 avd-low-3", 7, kLow},
        {&Hero::Avd, "int-buff-hit-avd-1", 2},
        {&Hero::Avd, "int-buff-hit-avd-2 int-buff-hit-avd-3 int-buff-hit-avd-4", 1},
        {&Hero::Res, "res-nw-1 res-s-1 res-se-1 res-sw-1 res-sw-2 res-sw-3", 5},
        {&Hero::HpRec, "hp-rec-e-1 hp-rec-n-1 hp-rec-ne-1 hp-rec-nw-1 hp-rec-se-1 hp-rec-w-1 hp-rec-sw-1", 100},
        {&Hero::HpRec, "hp-rec-low-1", 250, kLow},
        {&Hero::HpRec, "hp-rec-low-2 hp-rec-low-3", 150, kLow},
        {&Hero::CdRed, "cd-nw-1", 2},
        {&Hero::CdRed, "cd-ne-1 cd-ne-2 cd-nw-2 cd-nw-3 cd-s-1 cd-se-1 cd-se-2 cd-sw-1 cd-sw-2", 1},
    };
    for (const Case& c : cases) {
        ResetHero();
        // Measured on a hero without nodes, so that the gain is a difference and the rows need not
        // know the plain stats.
        const int plain = (hero().*c.stat)();
        for (const std::string& node : Split(c.nodes, ' ')) {
            ResetHero(node);
            // Must come before SetHp: a node bound to low health has to add nothing yet, or a
            // bonus that ignores health would pass unnoticed.
            EXPECT_EQ((hero().*c.stat)() - plain, c.hp == 3600 ? c.gain : 0) << node << " at full health";
            hero().SetHp(c.hp);
            EXPECT_EQ((hero().*c.stat)() - plain, c.gain) << node;
        }
    }

    // Fractions add up before they are cut: 1.05 + 3 x 0.75 is 3, not 1.
    ResetHero("int-buff-hit-avd-1 int-buff-hit-avd-2 int-buff-hit-avd-3 int-buff-hit-avd-4");
    // The plain hero has 20. The sum 3.3 is cut to 3, which makes 23; cutting each part first
    // would give 21.
    EXPECT_EQ(hero().Hit(), 23);
}

TEST_F(HeroTest, ExperienceAndSoulCurves) {
    for (const auto& [level, needed] :
         {std::pair{1, 4}, {10, 100}, {16, 310}, {21, 630}, {50, 12'800}, {100, 200'000}}) {
        // The last round leaves the hero at level 100, and the soul expectations below the loops
        // rely on that. CalSoul is static and takes its level as an argument, so the second loop
        // changes nothing.
        hero().Level = level;
        EXPECT_EQ(hero().GetExpNextLv(), needed) << level;
    }
    for (const auto& [level, souls] : {std::pair{2, 2}, {50, 23}, {100, 71}, {150, 163}})
        EXPECT_EQ(Hero::CalSoul(level), souls);
    EXPECT_EQ(hero().CalRebornSoulWithBuff(), 710 + 1196);
    EXPECT_EQ(hero().GetSoulForReborn(), 2000 + 735);
    // Too low a level earns no souls at all for a rebirth, not even through the buffs.
    hero().Level = 9;
    EXPECT_EQ(hero().CalRebornSoulWithBuff(), 0);
}

TEST_F(HeroTest, OneGainRaisesSeveralLevelsAndStopsAtTheCap) {
    Hero& h = hero();
    h.Level = 1;
    // The plain hero starts with values of his own, so all three are zeroed to let the sums below
    // be exact.
    h.Exp = h.Skp = h.Soul = 0;
    std::vector<std::string> seen;
    Hero::OnLevelUpInt.Add(&h, [&](int level) { seen.push_back("level " + std::to_string(level)); });
    Hero::OnAddExpInt.Add(&h, [&](int exp) { seen.push_back("exp " + std::to_string(exp)); });
    // Level 1 needs 4 and level 2 needs 5, so 10 pays for two levels and leaves 1.
    h.AddExp(4 + 5 + 1);
    // The levels are announced one by one, and the gain once, afterwards, with its whole amount.
    EXPECT_THAT(seen, ElementsAre("level 2", "level 3", "exp 10"));
    // Two levels bring one skill point each and 4 souls together, and health is filled up to the
    // new maximum.
    EXPECT_THAT((std::vector{h.Exp, h.Skp, h.Soul, h.Hp()}), ElementsAre(1, 2, 4, h.MaxHp()));

    // Added to the 1 already held, this no longer fits in 32 bits. The level must still stop at
    // the talent's cap, with the experience bar exactly full instead of wrapped round.
    h.AddExp(INT32_MAX);
    EXPECT_EQ(h.Level, h.GetTalentValue("tl-level"));
    EXPECT_EQ(h.Exp, h.GetExpNextLv());
}

TEST_F(HeroTest, CurrenciesSaturateAndAreReported) {
    Hero& h = hero();
    h.Gold = INT32_MAX - 1;
    h.AddGold(5);
    EXPECT_EQ(h.Gold, INT32_MAX);
    h.Gold = 30;
    h.AddGold(-1);
    // A negative gain is reported as an error. TakeErrors hands the message over.
    EXPECT_THAT(TakeErrors(), ElementsAre("[Player](AddGold) gold = -1"));
    // Spending more than there is ends at 0, never below.
    h.ReduceGold(50);
    EXPECT_EQ(h.Gold, 0);

    // Drops what was recorded so far, so that the list checked below holds just the events of the
    // crystal calls.
    TakeEvents();
    h._masteredTalents.Set("tl-spirit-crystal", 2);
    const int price = 100 - Nearest(h.GetTalentValue("tl-spirit-crystal"));
    // Holding exactly the reduced price makes "item_left":0 prove that the discount was taken off;
    // the full 100 would not have been covered.
    h.Crystal = price;
    // A gain of nothing must leave no event: ElementsAre below accepts exactly one, the cost.
    h.AddCrystal(0, "nothing");
    h.ReduceCrystalWithBuff(100, "fuse");
    // Guards the test itself. With a talent worth 0 the price would be 100 and the discount would
    // go untested.
    EXPECT_LT(price, 100);
    EXPECT_THAT(TakeEvents(),
                ElementsAre(testing::StartsWith(R"(cost_items{"item_type":"次元碎片","item_num":)" +
                                                std::to_string(price) + R"(,"item_left":0,"method":"fuse")")));
}

TEST_F(HeroTest, ATalentIsBoughtOnlyWithEnoughSoulsAndCountsAtOnce) {
    Hero& h = hero();
    // Read before the purchase, since the cost and value asked for afterwards belong to the level
    // then reached.
    const float next = h.GetTalentValue("tl-basic-str", 1, true);
    // One soul short of the cost, the purchase must change nothing. With that soul added the price
    // is met exactly, and the balance falls to 0.
    h.Soul = h.GetTalentCost("tl-basic-str") - 1;
    h.UpgradeTalentLv("tl-basic-str");
    EXPECT_EQ(h.Str(), 300);
    ++h.Soul;
    h.UpgradeTalentLv("tl-basic-str");
    EXPECT_EQ(h.Soul, 0);
    EXPECT_EQ(h.Str(), 300 + Trunc(next));
    // A level beyond the talent's table throws instead of giving the last value.
    EXPECT_THROW(h.GetTalentValue("tl-exp", 4), std::out_of_range);
}

TEST_F(HeroTest, LeavesGrowWhileTheGameIsClosedUpToTheirLimit) {
    hero()._masteredTalents.Set("tl-leaf-max", hero().GetTalentMaxLv("tl-leaf-max"));
    const double interval = hero().GetTalentValue("tl-leaf-get") * 60;
    // Three and a half intervals pass before the game is opened again. Only whole ones give a
    // leaf, hence 3.
    Launch(3.5 * interval);
    Continue();
    EXPECT_EQ(hero().Leaf, 3);
    // Far more intervals than the limit has room for, so the count must stop at the talent's
    // value.
    driver->Background(1000 * interval);
    EXPECT_EQ(hero().Leaf, hero().GetTalentValue("tl-leaf-max"));

    hero().GetWatchAdToGetLeafTimes();
    hero().ReduceWatchAdToGetLeafTimes();
    EXPECT_EQ(hero().GetWatchAdToGetLeafTimes(), 2);
    // One full day brings the spent try back, from 2 to 3.
    driver->Background(24 * 3600);
    EXPECT_EQ(hero().GetWatchAdToGetLeafTimes(), 3);
}

TEST_F(HeroTest, BirthKeepsAShareOfTheLevelAndForgetsTheSkills) {
    ResetHero("soul-atk no-knock-back");
    Hero& h = hero();
    h.ConflictSkill("soul-int", true);
    // Raised to its maximum so that the new level is well defined by the talent, which has to
    // outlast the rebirth: its value is asked for again after Born.
    h._masteredTalents.Set("tl-defalt-lv", h.GetTalentMaxLv("tl-defalt-lv"));
    h.Gold = 77;
    h.SkillPower = 40; // what the forgotten skills added
    h.Born();
    EXPECT_EQ(h.Level, Trunc(h.GetTalentValue("tl-defalt-lv"))); // percent of level 100
    // The points are those of a hero who rose from level 1, one for each level gained; none spent
    // before the rebirth are owed.
    EXPECT_EQ(h.Skp, h.Level - 1);
    EXPECT_THAT(h._masteredSkills, ElementsAre("mee1"));
    EXPECT_FALSE(h.IsSkillConflicted("soul-int"));
    EXPECT_EQ(h.Gold, 77);
    EXPECT_EQ(h.SkillPower, 0);
}

TEST_F(HeroTest, TheSaveGuardPutsLostProgressBackSoThatTheNextSaveGoesThrough) {
    using Modules::Map::BaseStage;
    hero()._masteredTalents.Set("tl-exp", 2);
    BaseStage::ClearedStages().Add("Forest_1");
    // Cleared stages take two steps to save, BaseStage::Save and then UserData::Save. The talent
    // below is changed on the hero and needs just the second.
    BaseStage::Save();
    UserData::Save("test");
    // Falling from level 2 to 1 is progress that the last save had and this one lacks. The guard
    // answers by putting 2 back into the running game, and the stage gets the same check next.
    hero()._masteredTalents.Set("tl-exp", 1);
    UserData::Save("test");
    EXPECT_EQ(hero().GetTalentLv("tl-exp"), 2);
    BaseStage::ClearedStages().Clear();
    BaseStage::Save();
    UserData::Save("test");
    EXPECT_TRUE(BaseStage::IsStageCleared("Forest_1"));
    TakeErrors();
}

TEST_F(HeroTest, DamageOverTimeShrinksByResistance) {
    Monster& monster = Spawn();
    // The hero's own blows would lower the monster's health too and show up among the ticks.
    hero().isAutoSkillMee1 = false;
    monster.MRes = 30;
    std::vector<int> ticks;
    // The event passes the health before the change, so the difference is the damage of that tick.
    monster.OnHpUpdate.Add([&](auto&, int before) { ticks.push_back(before - monster.Hp()); });
    monster.AddDot(10);
    Wait(2.9);
    EXPECT_TRUE(ticks.empty());
    Wait(17);
    // Each tick keeps 70 percent of the one before, cut to a whole number: 7, then 4.9 to 4, 2.8
    // to 2 and 1.4 to 1. The next would be 0.7, cut to 0, and the effect is over.
    EXPECT_THAT(ticks, ElementsAre(10, 7, 4, 2, 1));
}

} // namespace
} // namespace Vellmor::Testing
