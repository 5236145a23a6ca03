#include "services/standins/StandInScreens.h"

#include "foundation/Host.h"
#include "services/standins/SandboxPaymentSheet.h"

namespace Vellmor {

void StandInScreens::OnCreate() {
    GetNode().KeepAcrossScenes();
    const Ref<StandInScreens> self = this;
    Host::Get().StandInAds().onOpen = [self] { Instantiate(self->reel, &self->GetNode()); };
    Host::Get().StandInAndroid().onPaymentAsked = [self](const LocalAndroidBridge::Payment& payment) {
        Instantiate(self->paymentSheet, &self->GetNode()).Need<SandboxPaymentSheet>().Ask(payment);
    };
}

} // namespace Vellmor
