/*
 * Publishes the hub as soon as it is created and keeps its node across scene changes, so that the
 * static accessors can hand out the managers wired here; until then they return an empty
 * reference.
 */
#include "services/ServiceManager.h"

#include "engine/scene/Fields.h"
#include "rewards/bonus/LoginBonusManager.h"
#include "growth/plans/BuildPlanManager.h"
#include "services/NotificationManager.h"
#include "services/ads/AdsManager.h"
#include "services/pay/PayManager.h"

namespace Vellmor::Managers {

void ServiceManager::Wire(Fields& fields) {
    fields("adsManager", adsManager);
    fields("notificationManager", notificationManager);
    fields("payManager", payManager);
    fields("loginBonusManager", loginBonusManager);
    fields("buildPlanManager", buildPlanManager);
}

void ServiceManager::OnCreate() {
    instance = this;
    GetNode().KeepAcrossScenes();
}

} // namespace Vellmor::Managers
