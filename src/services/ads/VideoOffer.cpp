#include "services/ads/VideoOffer.h"

#include "engine/core/Log.h"
#include "platform/Format.h"
#include "services/ServiceManager.h"
#include "services/ads/AdsManager.h"

namespace Vellmor {

using Managers::ServiceManager;

void VideoOffer::Open(const Object* owner, std::string adScene, std::function<void()> onWatched,
                      std::function<void()> onReady) {
    Close();
    scene = std::move(adScene);
    const RefBase alive(owner);
    const auto ads = ServiceManager::AdsManager();
    ads->onAdsFinish.Add(&listener, [this, alive, onWatched](const std::string& watched) {
        if (logsFinishes) Log::Info(Format("{0}: {1}, {2}", scene, watched, watched == scene));
        if (watched == scene && !alive.IsStale()) onWatched();
    });
    ads->onAdsReady.Add(&listener, [alive, onReady] {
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

void VideoOffer::Show() const { ServiceManager::AdsManager()->ShowAds(scene); }

} // namespace Vellmor
