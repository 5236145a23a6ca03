#include "app/components/Components.h"

namespace Vellmor {

void AddVillageComponents(ComponentRegistry&) {}

} // namespace Vellmor
