#include "app/components/Components.h"
#include "foundation/LocalizationManager.h"
#include "foundation/TimeSyncTest.h"
#include "foundation/boot/GameManager.h"

namespace Vellmor {

void AddFoundationComponents(ComponentRegistry& registry) {
    registry.Add<GameManager, LocalizationManager, TimeSyncTest>();
}

} // namespace Vellmor
