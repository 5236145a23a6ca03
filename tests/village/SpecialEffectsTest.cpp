#include <filesystem>

#include "combat/CombatTest.h"
#include "village/equipment/EquipManager.h"

namespace Vellmor::Testing {
namespace {

using SpecialEffectsTest = CombatTest;

EquipItemModel& Made(std::string_view key) {
    EquipItemModel& item = *EquipManager::Instance().GetModels(key);
    item.CheatLvMax();
    return item;
}

// Each special effect comes as the third effect of its item, and reaches the hero's fight on the frame after it is
// equipped. What each does to a fight is the combat's own rule.
TEST_F(SpecialEffectsTest, EachItemsThirdEffectReachesTheFight) {
    const std::tuple<const char*, ItemType, EfType> items[] = {
        {"wp-firecracker", ItemType::Weapon, EfType::HuoYao},  {"wp-candle-staff", ItemType::Weapon, EfType::ShenTou},
        {"wp-scorpion", ItemType::Weapon, EfType::DianXue},    {"wp-rune-fan", ItemType::Weapon, EfType::FuWen},
        {"am-toadstool", ItemType::Armor, EfType::TuDu},       {"am-gong", ItemType::Armor, EfType::KangZhen},
        {"am-bramble", ItemType::Armor, EfType::JianCi},       {"am-guardian", ItemType::Armor, EfType::BaoHu},
        {"as-claw", ItemType::Accessory, EfType::ShouZHua},    {"as-mirror", ItemType::Accessory, EfType::FanGuang},
        {"as-compass", ItemType::Accessory, EfType::ZhuiZong}, {"as-lotus", ItemType::Accessory, EfType::JiZhong},
    };
    for (const auto& [key, slot, type] : items) {
        SCOPED_TRACE(key);
        EquipItemModel& item = Made(key);
        EXPECT_FALSE(hero().SpecialValue(slot, type));
        hero().EquipItem(item);
        Wait(Driver::kFrameSeconds);
        ASSERT_GT(item.Ef3Value(), 0);
        EXPECT_EQ(hero().SpecialValue(slot, type), item.Ef3Value());
        EXPECT_EQ(hero().ValueFromWeapon[static_cast<int>(EfType::Atk)] > 0, slot == ItemType::Weapon && item.Ef1Type() == EfType::Atk);
    }
}

// The firecracker glove's powder adds a second blow to every punch of a real fight.
TEST_F(SpecialEffectsTest, ThePowderGloveHitsHarderInAFight) {
    const auto fight = [this](int powder) {
        EquipItemModel& glove = Made("wp-firecracker");
        glove.efs[2] = powder;
        hero().EquipItem(glove);
        Monster& monster = Spawn();
        ScriptedRandom::Use();
        Modules::Map::BaseStage::Current()->SetEnabled(false);
        Wait(4);
        const int lost = 100'000 - monster.Hp();
        monster.GetNode().DestroyNow();
        return lost;
    };
    const int plain = fight(0);
    const int powdered = fight(500);
    EXPECT_GT(plain, 0);
    EXPECT_GT(powdered, plain);
}

} // namespace
} // namespace Vellmor::Testing

namespace Vellmor::Testing {
namespace {

// Fights from a new game each, on the same seed, which differ only in the item's third effect.
class EffectFightTest : public CombatTest {
protected:
    struct Case {
        const char* key;
        const char* nodes; // learned, besides the fist
        bool melee, magic; // the hero's skills in automatic use
        bool shooter;      // the monster's kind
        void (*setup)(Monster&) = nullptr;
        double seconds = 10;
    };
    struct Outcome {
        int monsterHp, heroHp, monsterDot, heroDot, monsterAvd, monsterCrt, monsterDef;
        bool operator==(const Outcome&) const = default;
    };

    Outcome Fight(const Case& c, bool withEffect) {
        Kill();
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path())) std::filesystem::remove_all(entry);
        StartNewGame();
        Modules::Map::BaseStage::Current()->SetEnabled(false);
        for (Monster* monster : Scene::Root().GetAllInChildren<Monster>()) monster->GetNode().DestroyNow();
        ResetHero(c.nodes);
        Hero& h = hero();
        h.isAutoSkillMee1 = h.isAutoSkillMee2 = c.melee;
        h.isAutoSkillBall1 = h.isAutoSkillBall2 = c.magic;
        EquipItemModel& item = Made(c.key);
        if (!withEffect) item.efs[2] = 0;
        h.EquipItem(item);
        Monster& monster = Spawn(c.shooter);
        monster.Atk = 400;
        monster.Mag = 300;
        monster.Crt = 40;
        monster._hit = 40;
        monster.MAvd = 40;
        monster.Def = 50;
        monster.TakeHp = 20;
        monster.DotAtk = 10;
        if (c.setup) c.setup(monster);
        Wait(c.seconds);
        return {monster.Hp(), h.Hp(), monster.dot, h.dot, monster.MAvd, monster.Crt, monster.Def};
    }
};

TEST_F(EffectFightTest, EachSpecialEffectChangesARealFight) {
    const Case cases[] = {
        {"wp-firecracker", "mee2", true, false, false},
        {"wp-candle-staff", "ball1 ball2 ball2-crt-1 ball2-def-1", false, true, false,
         [](Monster& m) { m.MRes = 100; }, 20},                             // seeps through its resistance
        {"wp-scorpion", "mee2 ball2 ball2-up-1", true, true, false},        // on a monster that burns
        {"wp-rune-fan", "ball1 ball2", false, true, false},
        {"am-toadstool", "mee2", true, false, false},
        {"am-gong", "mee2", true, false, false, [](Monster& m) { m.DizzyDuration = 5; }, 40},
        {"am-bramble", "mee2", true, false, false},
        {"am-guardian", "mee2", true, false, false, [](Monster& m) { m.Crt = 100; }, 20}, // against critical hits
        {"as-claw", "mee2", true, false, false},
        {"as-mirror", "mee2", true, false, true, [](Monster& m) { m._hit = -60; }, 240}, // against many shots that may miss
        {"as-compass", "mee2", true, false, false, [](Monster& m) { m.MAvd = 80; }, 20}, // against a dodging monster
        {"as-lotus", "ball1 ball2", false, true, true, [](Monster& m) { m._hit = -60; }, 40}, // a dodge readies a shot
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const Outcome without = Fight(c, false);
        ASSERT_EQ(Fight(c, false), without) << "the fights must start alike";
        EXPECT_NE(Fight(c, true), without);
    }
}

} // namespace
} // namespace Vellmor::Testing
