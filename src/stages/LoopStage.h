#pragma once

#include "stages/BaseStage.h"

namespace Vellmor::Modules::Map {

// A normal stage: random groups for as long as the player stays. Kills fill the search meter, a full meter offers the
// boss, and the hero's death starts it all over.
class LoopStage : public BaseStage {
public:
    static void Enter(const std::string& id);

    static bool IsPreStagesCleared(std::string_view stageId);
    // An area is open when its first stage is.
    static bool IsAreaUnlocked(std::string_view areaId);
    static int GetClearedAreas();

    inline static StaticEvent<Hero&> OnPlayerDieCallback;
    inline static StaticEvent<> OnStageRestart;
    inline static StaticEvent<const std::string&> OnStoryStageIn, OnStoryStageClear;
    inline static StaticEvent<> OnStoryTutorialSpirit;
    inline static StaticEvent<> OnShowBossBtn, OnBossGroupStart, OnBossGroupEnd, OnHideBossBtn;
    inline static StaticEvent<> OnShowAutoBossBtn, OnHideAutoBossBtn;

private:
    void PrepareEnemy() override;
    int SelectNextEnemyGroup() override;
    void OnEnemyDie(Monster& monster) override;
    void OnBossDefeated() override;
    void OnPlayerDie(Hero& hero) override;
    void OnQuit() override;
    Routine WaitAndRestart();

    Task restart;
};

} // namespace Vellmor::Modules::Map
