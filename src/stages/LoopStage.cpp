/*
 * Fills in the hooks of BaseStage to make an endless loop. Ordinary groups follow one another
 * until the meter is full and the boss has been requested; his defeat empties the meter and the
 * loop goes on. The hero's death leads to the same fresh start after a short wait. The battle page
 * listens to the events raised here and answers through its isBossBtnBeTouched flag.
 */
#include "stages/LoopStage.h"

#include "combat/creatures/Hero.h"
#include "combat/creatures/Monster.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/boot/GameManager.h"
#include "foundation/save/UserData.h"
#include "foundation/screens/UiManager.h"
#include "platform/Format.h"
#include "stages/BattlePageUiController.h"
#include "stages/StageManager.h"
#include "village/spirits/SpiritsController.h"

namespace Vellmor::Modules::Map {

using Core::StageManager;

namespace {
constexpr float kFullMeter = 100;
constexpr std::string_view kLastStage = "DragonCave_25";
} // namespace

void LoopStage::Enter(const std::string& id) {
    StageManager::EnterStage(GameManager::Config().loopStagePath + "/" + id);
    OnStoryStageIn(id);
    // The first spirit, brought home from a rift, has its own story once the player watches the battle again.
    const SaveFile& save = UserData::data();
    if (!SpiritsController::models().empty() && UiManager::ToggleOf(UiManager::Panel::Battle).IsOn() &&
        save.KeyExists("Story/Exception-1") && !save.KeyExists("Story/Spirit")) {
        OnStoryTutorialSpirit();
    }
    IsStageCleared(CurrentStageId()) ? OnShowAutoBossBtn() : OnHideAutoBossBtn();
}

bool LoopStage::IsPreStagesCleared(std::string_view stageId) {
    const auto* stage = GameManager::StageDataDict().Find(stageId);
    if (!stage) {
        Log::Error(Format("[LoopStage](IsPreStagesCleared) LoopStage spreadsheet has no data of ID {0}", stageId));
        return false;
    }
    // Empty ids count as met, so a stage with no real prerequisite is open from the start.
    return std::ranges::all_of(stage->preStage, [](const std::string& id) { return id.empty() || IsStageCleared(id); });
}

bool LoopStage::IsAreaUnlocked(std::string_view areaId) {
    const auto* area = GameManager::AreaDataDict().Find(areaId);
    return area && !area->stages.empty() && IsPreStagesCleared(area->stages.front());
}

int LoopStage::GetClearedAreas() {
    return static_cast<int>(std::ranges::count_if(GameManager::AreaDataArray(), [](const auto& area) {
        // An area without stages counts as cleared, since all_of holds for an empty list.
        return std::ranges::all_of(area.stages, IsStageCleared);
    }));
}

void LoopStage::PrepareEnemy() {
    const auto& stage = GameManager::StageDataDict()[Name()];
    for (const auto* group : {&stage.monsterGroup1, &stage.monsterGroup2, &stage.monsterGroup3, &stage.monsterGroup4}) {
        PrepareEnemyGroup(*group, 3, false);
    }
    // The boss must be prepared last, because SelectNextEnemyGroup takes the last child for his
    // group. With four filled groups before him his index is 4; each empty one makes no node and
    // lowers it by one.
    PrepareEnemyGroup(stage.bossGroup, 3, true);
}

int LoopStage::SelectNextEnemyGroup() {
    const int bossGroup = MonsterSpawnersTrans().ChildCount() - 1;
    if (*SearchPoint >= kFullMeter) {
        if (StageManager::BattlePage().isBossBtnBeTouched) {
            OnBossGroupStart();
            return bossGroup;
        }
        OnShowBossBtn();
    }
    return Random::Range(0, bossGroup);
}

void LoopStage::OnEnemyDie(Monster& monster) {
    // The group is chosen before the points are added, so the kill that fills the meter never offers the boss itself.
    BaseStage::OnEnemyDie(monster);
    // With 2 points and a talent of 50 this is 3, and the random factor then adds about 2.1 to
    // 3.9. After a boss kill the meter has just been set to zero, so his own points open the next
    // one.
    const float points = monster.SearchPoint + monster.SearchPoint * Hero::Instance()->GetTalentValue("tl-map") / 100;
    SearchPoint = std::min(kFullMeter, *SearchPoint + Random::Range(0.7f, 1.3f) * points);
}

void LoopStage::OnBossDefeated() {
    // This empties the meter, and OnBossGroupEnd makes the battle page drop its request. Both
    // precede the next selection: a request left standing would bring the boss at the next full
    // meter unasked.
    BaseStage::OnBossDefeated();
    OnBossGroupEnd();
    if (Name() == kLastStage) OnStoryStageClear(Name());
    SpawnNextEnemyGroup();
    OnShowAutoBossBtn();
}

void LoopStage::OnPlayerDie(Hero& hero) {
    OnPlayerDieCallback(hero);
    // A level gained from a shot still in flight can raise him before the restart; a second death then waits anew.
    restart.Stop();
    restart = Start(WaitAndRestart());
}

Routine LoopStage::WaitAndRestart() {
    co_await Seconds(2.5f);
    Hero& hero = *Hero::Instance();
    hero.FillHp();
    hero.dot = 0;
    SearchPoint = 0;
    // Survivors must go before the new group starts, or their deaths would count towards it and
    // end it early.
    RemoveAliveEnemies();
    SpawnNextEnemyGroup();
    OnStageRestart();
    // Also clears a request made before the death, so the boss has to be asked for again.
    OnHideBossBtn();
}

void LoopStage::OnQuit() {
    BaseStage::OnQuit();
    OnPlayerDieCallback.Clear();
    OnStageRestart.Clear();
}

} // namespace Vellmor::Modules::Map
