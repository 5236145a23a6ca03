#include "app/components/Components.h"
#include "services/analytics/AnalyticsManager.h"

namespace Vellmor {

void AddServiceComponents(ComponentRegistry& registry) { registry.Add<Managers::AnalyticsManager>(); }

} // namespace Vellmor
