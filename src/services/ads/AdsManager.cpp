/*
 * Runs the cycle of one rewarded video: load it, hold it, replace it when it is too old, and show
 * it on request. Two flags, loaded and loading, carry the state; LoadListener sets them from the
 * platform's answers, and StartLoadAndTimer reads them to avoid a needless load. Loading starts at
 * creation, and a repeating check drops an expired video and starts over.
 */
#include "services/ads/AdsManager.h"

#include "engine/Engine.h"
#include "foundation/Host.h"
#include "foundation/Localize.h"
#include "foundation/TimeSync.h"
#include "foundation/save/UserData.h"
#include "foundation/screens/CommonConfirmWindow.h"
#include "platform/Format.h"
#include "services/ads/ShowListener.h"
#include "services/analytics/AnalyticsManager.h"

namespace Vellmor::Managers {
namespace {

constexpr float kRetrySeconds = 15;
constexpr float kExpiryCheckSeconds = 10;
constexpr float kClickCooldownSeconds = 3;

} // namespace

class AdsManager::LoadListener final : public AdLoadListener {
public:
    explicit LoadListener(AdsManager& manager) : _adsManager(manager) {}

    void OnError(int code, const std::string& message) override {
        Log::Warning(Format("[AdsManager](Load) Error {0}: {1}", code, message));
        // Clearing the flag lets the next StartLoadAndTimer load again.
        _adsManager->isAdsLoading = false;
    }

    void OnCached() override {
        // Set before AdsReady raises its event, so that a listener asking IsAdsReady gets true.
        _adsManager->rewardVideoAdLoadSuccess = true;
        // A video that comes before the clock has no age, and is replaced at the first check after it.
        if (TimeSync::Synced()) _adsManager->_adLoadSucceedTime = TimeSync::UtcNow();
        _adsManager->AdsReady();
    }

private:
    Ref<AdsManager> _adsManager;
};

void AdsManager::ShowAds(const std::string& adScene, std::function<void()> pay) {
    // Reported before the check below, so a click that finds no video counts too.
    ReportClick(adScene);
    if (rewardVideoAdLoadSuccess) {
        return Host::Get().Ads().Show(std::make_shared<ShowListener>(*this, adScene, std::move(pay)));
    }
    // Here `pay` is dropped without being run.
    CommonConfirmWindow::Open(Localize::Txt("展示广告"), Localize::Txt("广告还未准备好"), {}, {}, true);
}

void AdsManager::StartLoadAndTimer(std::string_view) {
    if (rewardVideoAdLoadSuccess || isAdsLoading) return;
    Load();
    // Runs once and looks only at whether a video came, so a load still unanswered after 15
    // seconds is requested again.
    const auto retry = [this] {
        if (!rewardVideoAdLoadSuccess) Load();
    };
    After(kRetrySeconds, retry, Clock::Real);
}

void AdsManager::AdsReady() {
    isAdsLoading = false;
    onAdsReady();
}

std::string AdsManager::GetAdSceneHead(std::string_view adScene) {
    // Without a colon, find gives npos and the whole scene is the head; "LeafBonus:12" gives
    // "LeafBonus".
    return std::string(adScene.substr(0, adScene.find(':')));
}

// A save without the key reads as true, so a new player counts as a first-timer.
bool AdsManager::IsFirstTime() { return UserData::data().Load(IsFirstTimeSaveKey, true); }

void AdsManager::SetIsFirstTime(bool value) { UserData::data().Save(IsFirstTimeSaveKey, value); }

void AdsManager::OnCreate() {
    Singleton::OnCreate();
    StartLoadAndTimer();
    Every(kExpiryCheckSeconds, std::bind_front(&AdsManager::DropExpiredVideo, this), Clock::Real);
}

void AdsManager::Load() {
    const AdUnit unit{.codeId = Host::Get().Settings().Get(Party::kAds, "placementId", "000000000"),
                      .width = Trunc(kScreenSize.x),
                      .height = Trunc(kScreenSize.y),
                      .rewardName = "金币",
                      .rewardAmount = 3,
                      .userId = "user123",
                      .mediaExtra = "media_extra",
                      .muted = true};
    Host::Get().Ads().Load(unit, std::make_shared<LoadListener>(*this));
    isAdsLoading = true;
}

void AdsManager::DropExpiredVideo() {
    // A video of exactly 30 minutes is still kept. Nothing expires before the clock is synced, as
    // an age cannot be told until then. While no video is held and the stamp is old, each check
    // goes on to StartLoadAndTimer, which tries again unless a load is running.
    if (!TimeSync::Synced() || (TimeSync::UtcNow() - _adLoadSucceedTime).TotalMinutes() <= ExpireTime) return;
    rewardVideoAdLoadSuccess = false;
    StartLoadAndTimer();
}

void AdsManager::TellFailure() {
    CommonConfirmWindow::Open(Localize::Txt("展示广告"), Localize::Txt("Ads_Failed"), {}, {}, true);
}

void AdsManager::TellNoLongerPays() {
    CommonConfirmWindow::Open(Localize::Txt("展示广告"), Localize::Txt("Ads_NoLongerPays"), {}, {}, true);
}

void AdsManager::ReportClick(const std::string& adScene) {
    // The first click sets the flag and is reported; further ones within three seconds are left
    // out of analytics, whatever their scene, but ShowAds still handles them.
    if (std::exchange(isClickCooldown, true)) return;
    AnalyticsManager::Track(AnalyticsManager::AnalyticsEvent::ADButtonClick, ShowListener::PositionOf(adScene));
    const auto endCooldown = [this] { isClickCooldown = false; };
    After(kClickCooldownSeconds, endCooldown, Clock::Real);
}

} // namespace Vellmor::Managers
