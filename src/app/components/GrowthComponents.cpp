#include "app/components/Components.h"

namespace Vellmor {

void AddGrowthComponents(ComponentRegistry&) {}

} // namespace Vellmor
