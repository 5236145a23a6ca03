#include "app/components/Components.h"

namespace Vellmor {

void AddRewardComponents(ComponentRegistry&) {}

} // namespace Vellmor
