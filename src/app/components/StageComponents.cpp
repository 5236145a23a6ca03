/*
 * Registers the components declared under stages, from the running stage to its popups and the
 * map.
 */
#include "app/components/Components.h"
#include "stages/BattlePageUiController.h"
#include "stages/LoopStage.h"
#include "stages/StageManager.h"
#include "stages/exception/ExStage.h"
#include "stages/exception/ExStageEndPopup.h"
#include "stages/exception/ExStageInfo.h"
#include "stages/exception/ExStageSpiritPopup.h"
#include "stages/map/Map.h"
#include "stages/offline/OfflineBonusPopup.h"
#include "stages/older/LevelCreator.h"

namespace Vellmor {

void AddStageComponents(ComponentRegistry& registry) {
    registry.Add<Core::StageManager, Modules::Map::LoopStage, Controllers::BattlePageUiController, LevelCreator>();
    // UI::Map is a component, whereas Modules::Map is the namespace of LoopStage and ExStage. The
    // prefixes keep the two apart.
    registry.Add<Modules::Map::ExStage, UI::ExStageInfo, UI::LeafPopup, UI::ExStageEndPopupWithBonus,
                 UI::ExStageEndPopupWithoutBonus, UI::Popup, UI::Map, UI::OfflineBonusPopup>();
    registry.Add<UI::ExStageSpiritPopup>();
}

} // namespace Vellmor
