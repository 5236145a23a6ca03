#pragma once

#include <optional>
#include <span>

#include "engine/core/Event.h"
#include "engine/scene/Node.h"
#include "platform/Ordered.h"

namespace Vellmor::Core::Creatures {
class Hero;
class Monster;
} // namespace Vellmor::Core::Creatures
namespace Vellmor::Modules::Battle {
class MonsterSpawn;
}

namespace Vellmor::Modules::Map {

// What looping stages and rifts share: monster groups and their release, the rewards of a kill, and the record of
// cleared stages. One stage exists at a time, and its node has the stage's id as its name.
class BaseStage : public Component {
public:
    using Hero = Core::Creatures::Hero;
    using Monster = Core::Creatures::Monster;

    static Ref<BaseStage> Current() { return *current; }
    // Empty while there is no stage.
    static std::string CurrentStageId() { return Current() ? Current()->Name() : ""; }

    static bool IsStageCleared(std::string_view stageName) { return ClearedStages().Contains(stageName); }
    // Read from the save on first use.
    static OrderedSet<std::string>& ClearedStages();
    static void SetCurrentStageClear();
    static void Save();
    // For developers: the first `num1` areas and `num2` stages of the ruins, or everything. Neither saves.
    static void UnlockStage(int num1, int num2);
    static void UnlockAllStage();

    // Builds the groups, once, right after the stage is made. Throws for a stage that could not be played.
    void Prepare();
    const std::vector<Ref<Monster>>& GetCurAliveEnemies() const { return AliveEnemies; }

    inline static RunStatic<float> SearchPoint; // 0 to 100

    inline static StaticEvent<> OnStageLoaded;
    inline static StaticEvent<> OnStageDestroy;
    inline static StaticEvent<const std::string&, const std::string&> OnEnemyDieAction; // monster key and type
    // Each with the stage's id: every boss defeat; the first one ever; the stage joined the cleared ones.
    inline static StaticEvent<const std::string&> OnRedPoint, OnNewClearStage, OnStageClear;

protected:
    virtual void PrepareEnemy() = 0;
    // The index of a group, in the order of their preparation.
    virtual int SelectNextEnemyGroup() = 0;
    virtual void OnEnemySpawn(Monster& monster);
    virtual void OnEnemyDie(Monster& monster);
    virtual void OnBossDefeated();
    virtual void OnPlayerDie(Hero& hero) = 0;

    void OnCreate() override { current = this; }
    void OnFirstFrame() override;
    void OnFrame() override { SpawnEnemy(); }
    void OnDestroy() override;
    void OnQuit() override;

    void PrepareEnemyGroup(std::span<const std::string> group, int splitter, bool isBoss);
    void SpawnNextEnemyGroup();
    // They do not die: nothing is counted or paid.
    void RemoveAliveEnemies();
    Node& MonsterSpawnersTrans();

private:
    void SpawnEnemy();

    inline static RunStatic<Ref<BaseStage>> current;
    inline static RunStatic<std::optional<OrderedSet<std::string>>> _tempClearStage;

    std::vector<Ref<Monster>> AliveEnemies;
    Ref<Node> _monsterSpawnersTrans;
    int EnemyResIndex = -1;
    std::vector<Ref<Battle::MonsterSpawn>> _enemySpawner; // of the current group; emptied one by one as they release
    double _enemyGrpActiveTime = 0;
    int _enemiesInCurGrp = 0;
    int _deadEnemiesInCurGrp = 0;
};

} // namespace Vellmor::Modules::Map
