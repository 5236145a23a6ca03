#include "app/components/Components.h"
#include "stages/BattlePageUiController.h"
#include "stages/LoopStage.h"
#include "stages/StageManager.h"
#include "stages/older/LevelCreator.h"

namespace Vellmor {

void AddStageComponents(ComponentRegistry& registry) {
    registry.Add<Core::StageManager, Modules::Map::LoopStage, Controllers::BattlePageUiController, LevelCreator>();
}

} // namespace Vellmor
