#include "app/components/Components.h"
#include "foundation/LocalizationManager.h"
#include "foundation/TimeSyncTest.h"
#include "foundation/boot/GameManager.h"
#include "foundation/save/SaveListManager.h"

namespace Vellmor {

void AddFoundationComponents(ComponentRegistry& registry) {
    registry.Add<GameManager, LocalizationManager, Managers::SaveListManager, TimeSyncTest>();
}

} // namespace Vellmor
