#pragma once

#include "combat/creatures/Hero.h"
#include "combat/creatures/Monster.h"
#include "combat/skills/BaseSkill.h"
#include "foundation/boot/GameManager.h"
#include "platform/Strings.h"
#include "stages/BaseStage.h"
#include "stages/StageManager.h"
#include "support/GameTest.h"
#include "support/ScriptedRandom.h"

namespace Vellmor::Testing {

using Core::Creatures::Hero;
using Core::Creatures::Monster;
using Modules::Skill::BaseSkill;
using Modules::Skill::EfType;
using Spreadsheets::ItemType;

// A started game whose stage is empty and releases nothing, with a hero of round numbers.
class CombatTest : public GameTest {
protected:
    CombatTest() {
        StartNewGame();
        Modules::Map::BaseStage::Current()->SetEnabled(false);
        for (Monster* monster : Scene::Root().GetAllInChildren<Monster>()) monster->GetNode().DestroyNow();
        ResetHero();
    }

    static Hero& hero() { return *Hero::Instance(); }

    // Level 100 with Str 300, Com 200, Dex 100 and Int 150, hence 3600 hit points, and the given nodes learned.
    static void ResetHero(std::string_view nodes = "") {
        Hero& h = hero();
        h.Level = 100;
        h.strRate = 3;
        h.comRate = 2;
        h.dexRate = 1;
        h.intRate = 1.5f;
        h.dot = 0;
        h._masteredSkills = {"mee1"};
        for (const std::string& node : SplitNonEmpty(nodes, ' ')) h._masteredSkills.Add(node);
        for (const ItemType slot : {ItemType::Weapon, ItemType::Armor, ItemType::Accessory})
            h.SetEquipment(slot, {}, {});
        h.FillHp();
    }

    static void Wear(ItemType slot, EfType effect, int value) { hero().SetEquipment(slot, {}, {{effect, value}}); }

    // Of the first kind in the table that attacks in that way, made plain: 100,000 hit points and no other stat.
    Monster& Spawn(bool shooting = false) {
        for (const auto& row : GameManager::MonsterDataArray()) {
            const Prefab prefab = Prefab::Load(GameManager::Config().monsterPath + "/" + row.key);
            if ((prefab.Prototype().Find("Skill/MagicBullet") != nullptr) != shooting) continue;
            Monster& m = Instantiate(prefab, &Core::StageManager::StageRoot()).Need<Monster>();
            m.GetNode().SetLocalPosition({-0.6f, -0.36f});
            Wait(Driver::kFrameSeconds);
            m._hpRec = m._hit = m.MAvd = m.MRes = m.Atk = m.Mag = m.Def = m.Mad = m.Crt = m.Amr = m.Pen = 0;
            m.TakeHp = m.DotAtk = m.DizzyProbability = m.HurtReturn = 0;
            m.HpCannotTaken = m.IsDirect = false;
            m.AttackNum = 1;
            m.SetHp(m._maxHp = 100'000);
            return m;
        }
        throw std::runtime_error("The table has no such monster");
    }

    static BaseSkill& SkillOf(Monster& monster) { return monster.GetNode().Need<BaseSkill>("Skill"); }
};

} // namespace Vellmor::Testing
