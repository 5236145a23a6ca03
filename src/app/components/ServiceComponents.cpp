/*
 * Registers the components declared under services, both the managers and the screens of
 * services/standins.
 */
#include "app/components/Components.h"
#include "services/LeanCloudManager.h"
#include "services/NotificationManager.h"
#include "services/ServiceManager.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/pay/PayManager.h"
#include "services/standins/SandboxPaymentSheet.h"
#include "services/standins/StandInReel.h"
#include "services/standins/StandInScreens.h"
#include "services/web/WebServerManager.h"

namespace Vellmor {

void AddServiceComponents(ComponentRegistry& registry) {
    registry.Add<Managers::AnalyticsManager>();
    registry.Add<Managers::ServiceManager, Managers::AdsManager, Managers::NotificationManager, Managers::PayManager>();
    registry.Add<Managers::WebServerManager, Managers::LeanCloudManager>();
    // These are registered whether or not --services names a file, because the options do not
    // reach this list. Which of them a scene holds is not decided here.
    registry.Add<StandInScreens, StandInReel, SandboxPaymentSheet>();
}

} // namespace Vellmor
