#include "app/components/Components.h"

namespace Vellmor {

void AddCombatComponents(ComponentRegistry&) {}

} // namespace Vellmor
