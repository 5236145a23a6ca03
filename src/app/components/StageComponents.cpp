#include "app/components/Components.h"

namespace Vellmor {

void AddStageComponents(ComponentRegistry&) {}

} // namespace Vellmor
