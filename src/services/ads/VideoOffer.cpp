/*
 * Ties a screen to the shared ads manager: opening subscribes to its two events and requests a
 * load, and showing hands over the grant. Both subscriptions are keyed by the address of
 * `listener`, so closing removes just this offer's.
 */
#include "services/ads/VideoOffer.h"

#include "engine/core/Log.h"
#include "platform/Format.h"
#include "services/ServiceManager.h"
#include "services/ads/AdsManager.h"

namespace Vellmor {

using Managers::ServiceManager;

void VideoOffer::Open(const Object* owner, std::string adScene, std::function<void()> onWatched,
                      std::function<void()> onReady) {
    // Drops the earlier handlers first; otherwise a reopened offer would be subscribed twice under
    // one key.
    Close();
    scene = std::move(adScene);
    alive = RefBase(owner);
    watched = std::move(onWatched);
    const auto ads = ServiceManager::AdsManager();
    ads->onAdsFinish.Add(&listener, [this](const std::string& finished) {
        if (logsFinishes) Log::Info(Format("{0}: {1}, {2}", scene, finished, finished == scene));
    });
    ads->onAdsReady.Add(&listener, [alive = alive, onReady] {
        if (onReady && !alive.IsStale()) onReady();
    });
    ads->StartLoadAndTimer(scene);
}

void VideoOffer::Close() {
    const auto ads = ServiceManager::AdsManager();
    if (!ads) return;
    ads->onAdsFinish.Remove(&listener);
    ads->onAdsReady.Remove(&listener);
}

bool VideoOffer::IsReady() { return ServiceManager::AdsManager()->IsAdsReady(); }

void VideoOffer::Show() const {
    // Captures copies, so reopening the offer during playback does not change what this video
    // pays.
    Show([alive = alive, watched = watched] {
        if (watched && !alive.IsStale()) watched();
    });
}

void VideoOffer::Show(std::function<void()> pay) const { ServiceManager::AdsManager()->ShowAds(scene, std::move(pay)); }

} // namespace Vellmor
