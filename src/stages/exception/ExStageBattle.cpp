// A visit to a rift: its one group, the result and its rewards, and the way back.

#include "combat/creatures/Hero.h"
#include "combat/creatures/Monster.h"
#include "engine/core/Random.h"
#include "foundation/boot/GameManager.h"
#include "foundation/screens/Modal.h"
#include "services/analytics/AnalyticsManager.h"
#include "stages/LoopStage.h"
#include "stages/StageManager.h"
#include "stages/exception/ExStage.h"
#include "stages/exception/ExStageEndPopup.h"
#include "village/spirits/SpiritsController.h"

namespace Vellmor::Modules::Map {

using Spreadsheets::ExceptionLevelData;
using UI::ExStageEndPopupWithBonus;
using UI::ExStageEndPopupWithoutBonus;

namespace {

constexpr const char* kReason = "异常地区战斗";
constexpr const char* kWindows = "Prefabs/UI/Exception Stage/Exception Stage ";

// Draws a random part of the amount and drops the fraction: 200 at a drawn 0.6275 is 125.5 and
// becomes 125.
int Share(int amount, float least, float most) {
    return Trunc(static_cast<float>(amount) * Random::Range(least, most));
}

// Throws when the area has no unfinished record or its next level has no row, so the battle code
// can use the result without a check.
const ExceptionLevelData& LevelOf(const ExStage::Progress* record) {
    const ExceptionLevelData* level = record ? record->CurrentLevelData() : nullptr;
    if (!level) throw std::runtime_error("The rift of " + *ExStage::AreaId + " has no level to play");
    return *level;
}

} // namespace

bool ExStage::CanEnter(const std::string& areaId) {
    const Progress* record = GetProgress(areaId);
    const ExceptionLevelData* level = record && !record->Cleared() ? record->CurrentLevelData() : nullptr;
    // Monster lists are read in threes, as PrepareEnemy does: six entries pass, while seven or
    // none do not.
    return level && !level->monster.empty() && level->monster.size() % 3 == 0;
}

void ExStage::Enter(const std::string& areaId) {
    // Set before the stage is entered, because GetProgress falls back on this area when the visit
    // looks up its level.
    AreaId = areaId;
    // Remembered only when coming from outside. Entering a rift from within a rift must not
    // replace the way back with a rift stage.
    if (!IsInExStage()) _normalStageBeforeEnter = CurrentStageId();
    Core::StageManager::EnterStage(GameManager::Config().exStagePath + "/" + GetStagePrefabName(areaId));
    OnExStageEnter();
    Managers::AnalyticsManager::CustomEvent("ex_stage", {{"name", areaId}, {"leaf", Hero::Instance()->Leaf}});
}

void ExStage::ReturnToNormalStage() { LoopStage::Enter(*_normalStageBeforeEnter); }

// Area "A" with number "1-2" gives "A_Ex_1_2".
std::string ExStage::GetExceptionLevelKey(const std::string& areaID, std::string investNo) {
    std::ranges::replace(investNo, '-', '_');
    return areaID + "_Ex_" + investNo;
}

void ExStage::PrepareEnemy() {
    PrepareEnemyGroup(LevelOf(GetProgress()).monster, 3, true);
    // This flag is static and outlives the stage, so each visit has to clear it; resultShown
    // starts fresh with the component.
    isLose = false;
}

void ExStage::OnEnemySpawn(Monster& monster) {
    monster.ApplyLevelBonus(LevelOf(GetProgress()));
    BaseStage::OnEnemySpawn(monster);
}

// Each sum draws its own share from the range for a win or a loss, so the three need not shrink
// alike.
void ExStage::RollBonus(const ExceptionLevelData& level, bool isWin) {
    const float least = isWin ? level.minOfSuccess : level.minOfFailure;
    const float most = isWin ? level.maxOfSuccess : level.maxOfFailure;
    BonusCrystal = Share(level.crystal, least, most);
    BonusGold = Share(level.gold, least, most);
    BonusSoul = Share(level.soul, least, most);
}

void ExStage::OnBossDefeated() {
    // One result a visit: a hero who died first has lost, and a win is not taken back by a later death.
    if (*isLose || resultShown) return;
    resultShown = true;
    const ExceptionLevelData& level = LevelOf(GetProgress());
    // The amounts are stored before the window opens, because the window reads them from these
    // static fields when it is shown.
    RollBonus(level, true);
    BonusSpiritNum = Share(level.spiritNum, level.minOfSuccess, level.maxOfSuccess);
    BonusSpiritDrop = level.spiritDrop;
    if (const auto* row = GetProgress()->CurrentStageData()) BonusSpiritPlace = row->exceptionStageName;
    Node& window = Modal::Open(std::string(kWindows) + "Win", false, true);
    window.Need<ExStageEndPopupWithBonus>().InitUi(true, false);
    OnExStageWin(level.key);
}

void ExStage::OnPlayerDie(Hero&) {
    if (*isLose || resultShown) return;
    resultShown = true;
    const ExceptionLevelData& level = LevelOf(GetProgress());
    RollBonus(level, false);
    // The fields still hold the spirits of an earlier win, and a loss pays none.
    BonusSpiritNum = 0;
    BonusSpiritDrop = "";
    Node& window = Modal::Open(std::string(kWindows) + "Lose", false, true);
    window.Need<ExStageEndPopupWithBonus>().InitUi(false, false);
    isLose = true;
    OnExStageLose();
}

// The sums go to the hero here, with the hero's buffs on top. Spirits are only counted, and the
// caller passes the number on to the spirit window.
void ExStage::ObtainBonus(bool isDouble) {
    const int times = isDouble ? 2 : 1;
    Hero& hero = *Hero::Instance();
    hero.AddCrystalWithBuff(SaturatingMultiply(*BonusCrystal, times), kReason);
    hero.AddGoldWithBuff(SaturatingMultiply(*BonusGold, times));
    hero.AddSoulWithBuff(SaturatingMultiply(*BonusSoul, times), kReason);
    if (isDouble) BonusSpiritNum = SaturatingMultiply(*BonusSpiritNum, 2);
    // Capped after doubling: 3 spirits doubled are 6, and with four free places 4 remain.
    BonusSpiritNum = std::min(*BonusSpiritNum, FreeSpiritPlaces());
}

int ExStage::FreeSpiritPlaces() {
    // Never negative, even if the collection holds more than its maximum.
    return std::max(0, SpiritsController::maxAmount() - SpiritsController::hasAmount());
}

void ExStage::StageLevelUp() {
    if (Progress* record = GetProgress()) ++record->clearedLevel;
    SaveStages();
}

void ExStage::PopupWinNextOrComplete() {
    // Has to come first. Winning the last level finishes the record, GetProgress then passes over
    // it, and the completion window opens; a rift whose time ran out during the visit ends there
    // too.
    StageLevelUp();
    if (HasException(*AreaId)) return ReturnToNormalStage();
    Node& window = Modal::Open(std::string(kWindows) + "Win Complete", false, true);
    window.Need<ExStageEndPopupWithoutBonus>().InitUi(false);
}

} // namespace Vellmor::Modules::Map
