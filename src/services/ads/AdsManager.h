#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "foundation/Singleton.h"
#include "platform/DateTime.h"

namespace Vellmor::Managers {

// Keeps one rewarded video loaded, shows it for an ad scene, and tells the screens when it was watched to the end. An
// ad scene is a head, which names the placement for analytics, and perhaps ":" and a detail. Screens use a
// `VideoOffer`.
class AdsManager : public Singleton<AdsManager> {
public:
    struct AdScene {
        static constexpr const char* OfflineBonus = "OfflineBonus";
        static constexpr const char* LeafBonus = "LeafBonus";
        static constexpr const char* ExBonus = "ExBonus";
    };
    static constexpr int ExpireTime = 30; // minutes
    static constexpr std::string_view IsFirstTimeSaveKey = "Ads/IsFirsTime";

    // Shows the loaded video, or a notice that there is none. `pay` belongs to this one show: it runs once, when the
    // video is watched to its end, whatever the screen that offered it did meanwhile.
    void ShowAds(const std::string& adScene, std::function<void()> pay = {});
    // One video serves every scene, so these two do not look at theirs.
    void StartLoadAndTimer(std::string_view adScene = {});
    bool IsAdsReady(std::string_view /*sceneId*/ = {}) const { return rewardVideoAdLoadSuccess; }

    void AdsFinish(const std::string& adScene) { onAdsFinish(adScene); }
    void AdsReady();

    static std::string GetAdSceneHead(std::string_view adScene);
    // No video has been shown on this save.
    static bool IsFirstTime();
    static void SetIsFirstTime(bool value);
    // Tells the player that a video watched to its end paid nothing, since its reward no longer applied (a speed-up
    // of an upgrade that finished meanwhile), and that nothing was used for it.
    static void TellNoLongerPays();

    Event<const std::string&> onAdsFinish; // with the whole ad scene; listeners grant their reward inside the call
    Event<> onAdsReady;

private:
    class LoadListener;
    friend class ShowListener;

    void OnCreate() override;
    void Load();
    void DropExpiredVideo();
    void ReportClick(const std::string& adScene);
    // The player sat through a video that broke down, and must know that nothing was used for it.
    static void TellFailure();

    bool rewardVideoAdLoadSuccess = false; // a video is loaded, and neither shown nor expired
    bool isAdsLoading = false;
    bool isClickCooldown = false;
    DateTime _adLoadSucceedTime;
};

} // namespace Vellmor::Managers
