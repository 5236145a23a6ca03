#pragma once

#include "engine/core/RunStatic.h"
#include "engine/scene/Component.h"

namespace Vellmor::Managers {

class AdsManager;
class LoginBonusManager;
class BuildPlanManager;
class NotificationManager;
class PayManager;

// The hub ("Prefabs/Service Hub") that carries the service managers and publishes them. It is created with the game
// scene, so its managers read the save that is really being played; on the title page they all read as none.
class ServiceManager : public Component {
public:
    static Ref<Managers::AdsManager> AdsManager() { return Published(&ServiceManager::adsManager); }
    static Ref<Managers::NotificationManager> NotificationManager() {
        return Published(&ServiceManager::notificationManager);
    }
    static Ref<Managers::PayManager> PayManager() { return Published(&ServiceManager::payManager); }
    static Ref<Managers::LoginBonusManager> LoginBonusManager() {
        return Published(&ServiceManager::loginBonusManager);
    }
    static Ref<Managers::BuildPlanManager> BuildPlanManager() { return Published(&ServiceManager::buildPlanManager); }

    void Wire(Fields& fields) override;

private:
    void OnCreate() override;

    template <class T>
    static Ref<T> Published(Ref<T> ServiceManager::*field) {
        const ServiceManager* hub = *instance;
        return hub ? hub->*field : Ref<T>();
    }

    inline static RunStatic<Ref<ServiceManager>> instance;

    Ref<Managers::AdsManager> adsManager;
    Ref<Managers::NotificationManager> notificationManager;
    Ref<Managers::PayManager> payManager;
    Ref<Managers::LoginBonusManager> loginBonusManager;
    Ref<Managers::BuildPlanManager> buildPlanManager;
};

} // namespace Vellmor::Managers
