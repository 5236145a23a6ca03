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
