/*
 * Drives a stage from its monster groups to its cleared record. Prepare builds the groups as child
 * nodes, the first frame selects one through SelectNextEnemyGroup, and each later frame releases
 * the spawners whose delay has passed. A kill is paid and counted, and the last kill of a group
 * leads to the next group or to OnBossDefeated. The set of cleared stages is static, so it is
 * shared by successive stages, and changes to it stay in memory until Save.
 */
#include "stages/BaseStage.h"

#include "combat/creatures/Hero.h"
#include "combat/creatures/Monster.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/Host.h"
#include "foundation/boot/GameManager.h"
#include "foundation/save/MapUserData.h"
#include "foundation/screens/UiManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "stages/MonsterSpawn.h"
#include "stages/MonsterStatistics.h"
#include "stages/StageManager.h"

namespace Vellmor::Modules::Map {

using Battle::MonsterSpawn;
using Book::MonsterStatistics;
using Core::MapUserData;
using Managers::AnalyticsManager;

// The outer dereference reaches the optional and the inner one the set. Callers get the live set,
// so an added id counts at once for IsStageCleared.
OrderedSet<std::string>& BaseStage::ClearedStages() {
    if (!*_tempClearStage) _tempClearStage = MapUserData::LoadClearedStages();
    return **_tempClearStage;
}

void BaseStage::Save() { MapUserData::SaveClearedStages(ClearedStages()); }

// Two records are kept apart: the "ClearTime_" key marks the first real win, the set marks what
// counts as cleared. A stage added by UnlockStage therefore still raises OnNewClearStage on its
// first win, but not OnStageClear.
void BaseStage::SetCurrentStageClear() {
    const std::string id = CurrentStageId();
    if (const std::string key = "ClearTime_" + id; !UserData::data().KeyExists(key)) {
        UserData::data().Save(key, Host::Get().Clock().Now());
        OnNewClearStage(id);
    }
    if (IsStageCleared(id)) return;
    const auto& stage = GameManager::StageDataDict()[id];
    if (stage.soul > 0) UiManager::OpenGo("StageClearInfo");
    ClearedStages().Add(id);
    Save();
    UserData::Save("Clear stage");
    OnStageClear(id);
    // The area is the part before the first underscore: "Forest_3" gives "Forest". An id without
    // one is used whole.
    const auto& area = GameManager::AreaDataDict()[id.substr(0, id.find('_'))];
    AnalyticsManager::Track(AnalyticsManager::AnalyticsEvent::EndPlay,
                            {{"ectype_name", stage.sc}, {"ectype_chapter", area.nameSc}});
}

void BaseStage::UnlockStage(int num1, int num2) {
    constexpr std::pair<const char*, int> kAreas[] = {{"Forest_", 10}, {"Bridge_", 8}, {"Village_", 8},
                                                      {"Mine_", 8},    {"Hill_", 8},   {"Planum_", 8}};
    const auto unlock = [](const char* prefix, int count) {
        for (int number = 1; number <= count; ++number) ClearedStages().Add(prefix + std::to_string(number));
    };
    // A num1 of 2 adds Forest_1 to Forest_10 and Bridge_1 to Bridge_8; values above the table's
    // length stop at its end.
    for (int i = 0; i < num1 && i < std::ssize(kAreas); ++i) unlock(kAreas[i].first, kAreas[i].second);
    unlock("Relic_", num2);
}

void BaseStage::UnlockAllStage() {
    for (const auto& stage : GameManager::StageDataArray()) {
        ClearedStages().Add(stage.key);
        Log::Info(stage.key);
    }
}

Node& BaseStage::MonsterSpawnersTrans() {
    if (!_monsterSpawnersTrans) _monsterSpawnersTrans = Node::Create("Monster Spawners", &GetNode());
    return *_monsterSpawnersTrans;
}

void BaseStage::Prepare() {
    try {
        PrepareEnemy();
        // Empty groups make no node, so a stage whose groups are all empty ends up here with no
        // children.
        if (MonsterSpawnersTrans().ChildCount() == 0)
            throw std::runtime_error("The stage " + Name() + " has no monster group");
    } catch (const std::exception&) {
        SetEnabled(false);
        throw;
    }
}

void BaseStage::PrepareEnemyGroup(std::span<const std::string> group, int splitter, bool isBoss) {
    MonsterSpawn::BuildGroup(MonsterSpawnersTrans(), group, splitter, isBoss);
}

void BaseStage::OnFirstFrame() {
    Hero& hero = *Hero::Instance();
    hero.FillHp();
    hero.OnDie.Add(this, [this] { OnPlayerDie(*Hero::Instance()); });
    // The meter is static and keeps the value of the previous stage. It must be zero before
    // SpawnNextEnemyGroup, because the choice of a group can depend on it.
    SearchPoint = 0;
    hero.dot = 0;
    SpawnNextEnemyGroup();
    OnStageLoaded();
}

void BaseStage::OnDestroy() { OnStageDestroy(); }

void BaseStage::OnQuit() {
    OnStageLoaded.Clear();
    OnStageDestroy.Clear();
}

void BaseStage::SpawnNextEnemyGroup() {
    EnemyResIndex = SelectNextEnemyGroup();
    _enemySpawner.clear();
    _enemiesInCurGrp = _deadEnemiesInCurGrp = 0;
    for (MonsterSpawn* spawner : MonsterSpawnersTrans().Child(EnemyResIndex).GetAllInChildren<MonsterSpawn>(true)) {
        _enemySpawner.emplace_back(spawner);
        // Monsters still to be released are counted too. With spawners of 3 and 2, the group ends
        // at the fifth death, even if the first three die before the second spawner opens.
        _enemiesInCurGrp = SaturatingAdd(_enemiesInCurGrp, spawner->count);
    }
    _enemyGrpActiveTime = Time::Now();
}

void BaseStage::SpawnEnemy() {
    for (Ref<MonsterSpawn>& spawner : _enemySpawner) {
        if (!spawner || Time::Now() - _enemyGrpActiveTime < spawner->appearTime) continue;
        // The slot is emptied before spawning, so a spawner releases once per round. Its node
        // stays, and SpawnNextEnemyGroup lists it again when the group is next chosen.
        for (Monster* monster : std::exchange(spawner, nullptr)->Spawn()) OnEnemySpawn(*monster);
    }
}

void BaseStage::OnEnemySpawn(Monster& monster) {
    AliveEnemies.emplace_back(monster);
    if (MonsterStatistics::GetDefeatedCount(monster.Key()) == -1) MonsterStatistics::AddToDefeatedList(monster.Key());
    monster.OnDie.Add(this, [this, &monster] { OnEnemyDie(monster); });
}

void BaseStage::RemoveAliveEnemies() {
    // The list is taken out first, so the loop does not walk a vector that a handler could change.
    for (Monster* monster : std::exchange(AliveEnemies, {})) {
        if (!monster) continue;
        // Without its handler a removed monster cannot reach OnEnemyDie.
        monster->OnDie.Remove(this);
        monster->GetNode().Destroy();
    }
}

void BaseStage::OnEnemyDie(Monster& monster) {
    std::erase(AliveEnemies, &monster);
    MonsterStatistics::AddToDefeatedList(monster.Key());
    Hero& hero = *Hero::Instance();
    hero.AddExpWithBuff(monster.Exp);
    hero.AddGoldWithBuff(monster.Gold);
    OnEnemyDieAction(monster.Key(), monster.Type);
    // The talent is a percentage on top of the base: 20 on an amount of 50 gives 60, rounded to
    // the nearest whole number.
    const auto earned = [&](std::string_view talent, float amount) {
        return Nearest(hero.GetTalentValue(talent) * amount / 100 + amount);
    };
    Core::StageManager::AddEarn(earned("tl-exp", monster.Exp), earned("tl-gold", monster.Gold));

    if (++_deadEnemiesInCurGrp < _enemiesInCurGrp) return;
    // BuildGroup gave the node this name. EnemyResIndex still points to the finished group, as
    // only SpawnNextEnemyGroup moves it.
    if (MonsterSpawnersTrans().Child(EnemyResIndex).Name() == "Boss") {
        OnBossDefeated();
    } else {
        SpawnNextEnemyGroup();
    }
}

// OnRedPoint comes first, so on a first win its listeners still find the stage uncleared. No group
// is started here; a derived stage has to do that.
void BaseStage::OnBossDefeated() {
    OnRedPoint(CurrentStageId());
    SetCurrentStageClear();
    SearchPoint = 0;
}

} // namespace Vellmor::Modules::Map
