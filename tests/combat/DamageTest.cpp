/*
 * Pins the damage rules by striking a plain monster with the hero's attacks, and the hero with
 * monsters' attacks, while `ScriptedRandom` supplies the draws. `Strike` and `Suffer` load the
 * draws, make one hit and return the hit points lost, so the expected numbers can be worked out
 * from the stats. `ResetHero` between cases takes off nodes and equipment, but the monster keeps
 * the stats and effects a test gave it. Chances are bracketed by a draw just below and one just
 * above.
 */
#include "combat/CombatTest.h"
#include "combat/DamageCounters.h"
#include "combat/screen/SkillDescription.h"
#include "stages/MonsterStatistics.h"

namespace Vellmor::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kFist = "Melee Attack Asl";
constexpr const char* kKick = "Melee Attack Asl 2";
constexpr const char* kSand = "Magic Bullet Asl";
constexpr const char* kPrism = "Magic Bullet Asl 2";
constexpr int kFull = 100'000;

// The hero has Atk 300, Mag 150, Str 300, Com 200, Int 150, Crt 25, Def 100 and Mad 75.
class DamageTest : public CombatTest {
protected:
    // What one landed hit takes from the monster. The draws come in the order of the formula.
    int Strike(const char* skillName, std::deque<float> draws = {}) {
        BaseSkill& skill = *hero().GetBaseSkill(skillName);
        // Cleared so that a cooldown read after the strike comes from this hit alone and not from
        // an earlier one.
        skill.CoolDownRemained = 0;
        skill.IsReady();
        ScriptedRandom::Use(std::move(draws));
        monster.SetHp(kFull);
        skill.Hit(monster);
        EXPECT_FALSE(monster.isOnCriticalDamage || hero().isOnCriticalDamage);
        return kFull - monster.Hp();
    }
    // The hero is not refilled, so a second hit starts from what the first one left;
    // `LastStandNodesLeaveOneHitPoint` builds on this.
    int Suffer(Monster& attacker, std::deque<float> draws = {}) {
        const int before = hero().Hp();
        ScriptedRandom::Use(std::move(draws));
        SkillOf(attacker).Hit(hero());
        return before - hero().Hp();
    }

    // Made after the base constructor has emptied the stage, or it would be destroyed with the
    // stage's own monsters.
    Monster& monster = Spawn();
};

TEST_F(DamageTest, EachNodeAddsItsDamage) {
    // The fist's 200 is Atk 300 less Def 100; mee1-com-1 adds half of Com 200 at 3600 hit points,
    // but nothing at 2500. The plain kick is 1.9 x 300 - 100 = 470, the plain sand shot 1.9 x 150
    // - 50 = 235. The word none is passed like a node and yields these plain values.
    struct Case {
        const char* skill;
        const char* nodes; // each tried alone
        int damage;
        int heroHp = 3600;
    };
    // Against Def 100 and Mad 50.
    const Case cases[] = {
        {kFist, "none", 200},
        {kFist, "mee1-com-1", 300},
        {kFist, "mee1-com-2 mee1-com-3 mee1-com-4", 260},
        {kFist, "mee1-com-1", 200, 2500},
        {kFist, "mee1-mag-1 mee1-mag-2 mee1-mag-4 mee1-mag-5", 230},
        {kFist, "mee1-mag-3", 245},
        {kFist, "soul-atk", 280},
        {kFist, "mee1-week-1", 500},
        {kFist, "mee1-week-2 mee1-week-3", 400},
        {kKick, "none mee2-low-1", 470},
        {kKick, "mee2-up-1 mee2-up-2", 560},
        {kKick, "mee2-low-1", 670, 1000},
        {kKick, "mee2-low-2 mee2-low-3 mee2-low-4", 610, 1000},
        {kKick, "mee2-back-1", 830},
        {kKick, "mee2-back-2 mee2-back-3 mee2-back-4", 740},
        {kSand, "none ball1-2d-1", 235},
        {kSand, "ball1-up-1 ball1-up-2", 280},
        {kSand, "ball1-int-1", 310},
        {kSand, "ball1-int-2 ball1-int-3 ball1-int-4", 280},
        {kSand, "ball1-dot2-1", 535},
        {kSand, "ball1-dot2-2 ball1-dot2-3", 435},
        {kPrism, "none", 220},
        {kPrism, "ball2-up-1 ball2-up-2 ball2-up-3 ball2-up-4", 265},
    };
    monster.Def = 100;
    monster.Mad = 50;
    for (const Case& c : cases) {
        for (const std::string& node : Split(c.nodes, ' ')) {
            ResetHero(node);
            hero().SetHp(std::min(c.heroHp, hero().Hp()));
            // Set anew for each case, since a hit can raise it. ball1-dot2-1 adds 0.3 of it, which
            // lifts 235 to 535.
            monster.dot = 1000;
            EXPECT_EQ(Strike(c.skill), c.damage) << node;
        }
    }
    // With Mag 225 the two attacks are within a level of each other: 1.9 Mag + the node's share - 50, then Atk - 100.
    for (const auto& [node, damage] :
         {std::pair{"ball1-2d-1", 467 + 350}, {"ball1-2d-2", 445 + 200}, {"ball1-2d-3", 445 + 200}}) {
        // At Mag 150 the gap to Atk is 150, more than the level of 100, and ball1-2d-1 adds
        // nothing in the table above; at 225 it is 75. For that node 427.5 + 90 - 50 gives 467,
        // the fraction dropped, and the second part is 1.5 x 300 - 100 = 350.
        ResetHero(node);
        hero().intRate = 2.25f;
        EXPECT_EQ(Strike(kSand), damage) << node;
    }
}

TEST_F(DamageTest, ArmourCriticalsSpreadAndTalents) {
    // The second draw decides the critical: with Crt 25, 0.24 doubles 300 and 0.26 does not. The
    // third sets the spread, and 0 is its low end, 5 % off: 285.
    EXPECT_EQ(Strike(kFist, {0.5f, 0.24f}), 600);
    EXPECT_EQ(Strike(kFist, {0.5f, 0.26f, 0}), 285);
    monster.Amr = 150; // 90 % at most, which leaves a critical chance of 2.5
    // A tenth of 300 is left. The chance is now 0.025, so 0.03 stays at 30 and 0.02 doubles it.
    EXPECT_EQ(Strike(kFist, {0.5f, 0.03f}), 30);
    EXPECT_EQ(Strike(kFist, {0.5f, 0.02f}), 60);
    monster.Def = 1000;
    // Def is far above the attack, yet a landed hit still takes 1.
    EXPECT_EQ(Strike(kFist, {0.5f, 0.5f, 0}), 1);

    monster.Amr = monster.Def = 0;
    monster.Type = "Supernatural";
    Modules::Book::MonsterStatistics::DefeatedList->Set(monster.Key(), 100);
    int expected = 300;
    // Learned as well, but they do not count against this monster, so `expected` leaves them out.
    for (const char* talent : {"tl-dmg-big", "tl-dmg-plant"}) hero()._masteredTalents.Set(talent, 3);
    for (const char* talent : {"tl-dmg-middle", "tl-dmg-small", "tl-dmg-ghost"}) {
        hero()._masteredTalents.Set(talent, 3);
        // Each talent works on the sum so far and drops the fraction. With three values of 10, 300
        // would go to 330, 363 and 399, not to 390.
        expected += Trunc(hero().GetTalentValue(talent) * expected / 100);
    }
    EXPECT_EQ(Strike(kFist), expected);
}

TEST_F(DamageTest, NodesOfChanceWorkJustBelowTheirChance) {
    struct Case {
        const char* skill;
        const char* nodes;
        float chance;
        size_t draw; // which of the hit's draws decides
        int damage;
        float coolDown;
    };
    const Case cases[] = {
        {kFist, "mee1-slow-1", 0.25f, 0, 600, 4.5f},
        {kFist, "mee1-slow-2 mee1-slow-3 mee1-slow-4", 0.15f, 0, 600, 4.5f},
        {kKick, "mee2-slow-1", 0.25f, 0, 1140, 8},
        {kKick, "mee2-slow-2 mee2-slow-3 mee2-slow-4", 0.15f, 0, 1140, 8},
        {kSand, "ball1-dot-1", 0.4f, 0, 285, 0},
        {kSand, "ball1-dot-2 ball1-dot-3", 0.3f, 0, 285, 0},
        {kSand, "ball1-double-1", 0.12f, 3, 142, 0.2f},
        {kSand, "ball1-double-2 ball1-double-3 ball1-double-4", 0.08f, 3, 142, 0.2f},
    };
    // Halves an ordinary hit, as the 142 of the double nodes shows against 1.9 x 150 = 285. The
    // other nodes get past it when they work: 285 in full, and 600 and 1140 as twice 300 and 570.
    monster.Amr = 50;
    for (const Case& c : cases) {
        for (const std::string& node : Split(c.nodes, ' ')) {
            ResetHero(node);
            const auto outcome = [&](float share) {
                std::deque<float> draws(c.draw, 0.5f);
                draws.push_back(share);
                const int damage = Strike(c.skill, draws);
                return std::pair(damage, hero().GetBaseSkill(c.skill)->CoolDownRemained);
            };
            EXPECT_EQ(outcome(c.chance - 0.005f), std::pair(c.damage, c.coolDown)) << node;
            // It is enough that the damage or the cooldown differs.
            EXPECT_NE(outcome(c.chance + 0.005f), std::pair(c.damage, c.coolDown)) << node;
        }
    }
}

TEST_F(DamageTest, LeechRecoilAndHurtReturnChangeTheHero) {
    const auto change = [&](const char* skill, const std::string& nodes, int hp) {
        ResetHero(nodes);
        hero().SetHp(hp);
        Strike(skill);
        return hero().Hp() - hp;
    };
    int absorbed = 0;
    DamageCounters::Count.Add(
        &monster, [&](auto kind, int value) { absorbed += kind == DamageCounters::Kind::HpAbsorb ? value : 0; });
    // Four points below the full 3600, so the leech is cut to 4, and the counter must report that
    // and not the uncut amount.
    EXPECT_EQ(change(kFist, "mee1-blood-1", 3596), 4);
    EXPECT_EQ(absorbed, 4);
    EXPECT_EQ(change(kFist, "mee1-blood-1 mee1-blood-2 mee1-blood-3 mee1-blood-4 mee1-blood-low-1", 2000),
              26); // 0.09f is a hair less
    EXPECT_EQ(change(kFist, "mee1-blood-low-1 mee1-blood-low-2 mee1-blood-low-3", 1000), 33);
    monster.HpCannotTaken = true;
    EXPECT_EQ(change(kFist, "mee1-blood-1", 2000), 0);

    EXPECT_EQ(change(kKick, "mee2-back-1", 2000), -27);
    EXPECT_EQ(change(kKick, "mee2-back-2 mee2-back-3 mee2-back-4", 2000), -82);
    // Recoil stops at 1 hit point, so of 5 only 4 go.
    EXPECT_EQ(change(kKick, "mee2-back-1", 5), -4);

    monster.HurtReturn = 50;
    monster.Atk = 400;
    // Half of Atk 400 is 200, less the hero's Def 100. The shot on the next line brings nothing
    // back.
    EXPECT_EQ(change(kFist, "", 2000), -100);
    EXPECT_EQ(change(kSand, "", 2000), 0);
}

TEST_F(DamageTest, KickAndPrismCarryTheirSideEffects) {
    ResetHero("mee2-push-1 mee2-push-2 mee2-stun-1 mee2-stun-2 mee2-stun-3 mee2-stun-4");
    Strike(kKick);
    BaseSkill& kick = *hero().GetBaseSkill(kKick);
    EXPECT_EQ(kick.knockBackForce, (Vec2{55, 43}));
    monster.MRes = 15;
    // With MRes 15 the chance lies between the two draws; -1 stands for no stun.
    ScriptedRandom::Use({0.44f, 0.46f});
    EXPECT_FLOAT_EQ(kick.GetDizzyDuration(monster), 3.5f);
    EXPECT_EQ(kick.GetDizzyDuration(monster), -1);
    // The next strike must work the values out anew, with no stun left from the nodes just
    // forgotten.
    ResetHero();
    Strike(kKick);
    EXPECT_EQ(kick.DizzyProbability, 0);

    ResetHero(
        "ball2-up-1 ball2-crt-1 ball2-crt-2 ball2-crt-3 ball2-hit-1 ball2-hit-2 ball2-hit-3 ball2-def-1 ball2-def-2 "
        "ball2-def-3 ball2-def-4 ball2-mad-1 ball2-mad-2 ball2-mad-3 ball2-mad-4");
    const auto stats = [&] { return std::vector{monster.dot, monster.Crt, monster.MAvd, monster.Def, monster.Mad}; };
    // MRes 100 keeps off the four stat losses but not the dot. ShenTou 60 then lets them through,
    // and the dot adds up to 224.
    monster.MRes = 100;
    Strike(kPrism);
    EXPECT_THAT(stats(), ElementsAre(112, 0, 0, 0, 0));
    Wear(ItemType::Weapon, EfType::ShenTou, 60);
    Strike(kPrism);
    EXPECT_THAT(stats(), ElementsAre(224, -18, -18, -230, -230));
}

TEST_F(DamageTest, MissesFollowAccuracyAndNeverSpareTheStunned) {
    BaseSkill& fist = *hero().GetBaseSkill(kFist);
    monster.MAvd = 50; // 30 above the hero's accuracy
    Wear(ItemType::Accessory, EfType::ZhuiZong, 5);
    // A hit chance of 0.70 lets 0.69 land and 0.71 miss. After that miss ZhuiZong 5 makes it 0.75,
    // so 0.74 lands. The last draw, 1, would miss but for the stun.
    ScriptedRandom::Use({0.69f, 0.71f, 0.74f, 1});
    EXPECT_FALSE(fist.IsMiss(monster));
    EXPECT_TRUE(fist.IsMiss(monster));
    EXPECT_FALSE(fist.IsMiss(monster));
    monster.isDizzy = true;
    EXPECT_FALSE(fist.IsMiss(monster));
}

TEST_F(DamageTest, MonstersUseTheirLargerAttackAndTheirTraits) {
    monster.Atk = 300;
    EXPECT_EQ(Suffer(monster), 200);
    // With both attacks at 300, the one met by Mad 75 counts: 225, against 200 through Def 100.
    monster.Mag = 300;
    EXPECT_EQ(Suffer(monster), 225);
    monster.Crt = 50;
    Wear(ItemType::Armor, EfType::BaoHu, 50);
    EXPECT_EQ(Suffer(monster, {0.4f}), 225);
    // Takes off the armour with BaoHu too, so a draw of 0.4 under Crt 50 is now critical. The
    // third draw belongs to the node, which cuts the hit to 1 at 0.14 but not at 0.16.
    ResetHero("soul-mag");
    EXPECT_EQ(Suffer(monster, {0.4f, 0.5f, 0.16f}), 430);
    EXPECT_EQ(Suffer(monster, {0.4f, 0.5f, 0.14f}), 1);

    ResetHero();
    monster.AttackNum = 3;
    monster.DotAtk = 10;
    monster.TakeHp = 40;
    monster.SetHp(1000);
    // Three hits of 225 and three doses of dot 10; 40 % of 675, or 270, goes back to the monster.
    EXPECT_EQ(Suffer(monster), 675);
    EXPECT_EQ(hero().dot, 30);
    EXPECT_EQ(monster.Hp(), 1270);
}

TEST_F(DamageTest, ShotsMayBeDirectStunByTheirPercentageAndNeverRaiseTheirDeadShooter) {
    Monster& shooter = Spawn(true);
    shooter.Mag = 80;
    shooter.IsDirect = true;
    shooter.DizzyProbability = 20;
    shooter.DizzyDuration = 2;
    shooter.TakeHp = 50;
    shooter.SetHp(0);
    // Direct damage ignores Mad 75, which would leave 5. The shooter's leech must not lift it from
    // 0.
    EXPECT_EQ(Suffer(shooter), 80);
    EXPECT_TRUE(shooter.IsDead());
    ScriptedRandom::Use({0.19f, 0.21f});
    EXPECT_EQ(SkillOf(shooter).GetDizzyDuration(hero()), 2);
    EXPECT_EQ(SkillOf(shooter).GetDizzyDuration(hero()), -1);
}

TEST_F(DamageTest, LastStandNodesLeaveOneHitPoint) {
    Monster& shooter = Spawn(true);
    monster.Atk = shooter.Atk = 10'000;
    const std::tuple<Monster*, const char*, float> cases[] = {
        {&monster, "survive-ne-1 survive-ne-2 survive-nw-1 survive-nw-2", 0.25f},
        {&shooter, "survive-1", 0.25f},
        {&shooter, "survive-2 survive-3", 0.2f}};
    for (const auto& [attacker, nodes, chance] : cases) {
        for (const std::string& node : Split(nodes, ' ')) {
            ResetHero(node);
            // The third draw is the node's. 3600 less 3599 leaves 1, and the next hit kills from
            // there even at a draw of 0: the node does not work at 1 hit point.
            EXPECT_EQ(Suffer(*attacker, {0.5f, 0.5f, chance - 0.005f}), 3599) << node;
            EXPECT_EQ(Suffer(*attacker, {0.5f, 0.5f, 0}), 1) << node;
            ResetHero(node);
            EXPECT_EQ(Suffer(*attacker, {0.5f, 0.5f, chance + 0.005f}), 3600) << node;
        }
    }
}

TEST_F(DamageTest, TheDescriptionShowsWhatTheRulesDo) {
    const auto describe = [](const char* skill) {
        return Modules::Battle::DescribeSkill(hero(),
                                              dynamic_cast<Modules::Skill::HeroSkill&>(*hero().GetBaseSkill(skill)));
    };
    ResetHero("mee1-mag-3 cd-nw-1 mee2-low-1");
    // The 45 is 0.3 x Mag 150, as mee1-mag-3 adds in the first test; the kick's 200 is the step
    // from 470 to 670 that mee2-low-1 brings there.
    EXPECT_THAT(Split(describe(kFist), '\n'),
                ElementsAre(testing::AllOf(HasSubstr("1.3s"), HasSubstr(">300<")), HasSubstr(">45<")));
    EXPECT_THAT(Split(describe(kKick), '\n'), ElementsAre(HasSubstr("not learned"), HasSubstr(">200<")));
}

} // namespace
} // namespace Vellmor::Testing
