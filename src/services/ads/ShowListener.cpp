/*
 * Turns the callbacks of one video show into muted sound, two analytics events and the payout. The
 * callbacks between show and close only overwrite the result, and the close reads whatever was
 * written last: a completion followed by a failed verification ends unpaid. The placement id kept
 * at the show is sent again with the close, so both events name the same placement.
 */
#include "services/ads/ShowListener.h"

#include "engine/core/Log.h"
#include "foundation/AudioManager.h"
#include "foundation/TimeSync.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace Vellmor::Managers {

using Core::AudioManager;
using AnalyticsEvent = AnalyticsManager::AnalyticsEvent;
using UserProperty = AnalyticsManager::UserProperty;

ShowListener::ShowListener(AdsManager& manager, std::string sceneId, std::function<void()> pay)
    : _adsManager(manager), _sceneId(std::move(sceneId)), _pay(std::move(pay)) {}

Properties ShowListener::PositionOf(std::string_view adScene) {
    return {{"ad_position_type", AdPositionType}, {"ad_position", AdsManager::GetAdSceneHead(adScene)}};
}

void ShowListener::OnShown(const std::string& networkPlacementId) {
    _adsManager->rewardVideoAdLoadSuccess = false;
    _codeId = networkPlacementId;
    AudioManager::Mute(true);

    Properties report = PositionOf(_sceneId);
    report.insert(report.end(), {{"code_id", _codeId}, {"ad_platform", AdPlatform}});
    AnalyticsManager::Track(AnalyticsEvent::ADShow, report);
    // The first-ad time is written only while this flag is up, so later shows leave it alone.
    if (AdsManager::IsFirstTime()) {
        AnalyticsManager::SetUserData({{UserProperty::FirstAd, TimeSync::UtcNow()}});
        AdsManager::SetIsFirstTime(false);
    }
    _adsManager->StartLoadAndTimer();
}

void ShowListener::OnVideoError() {
    _adResult = "错误";
    Log::Error("[AdsManager](Show) The video broke off");
}

void ShowListener::OnClosed() {
    Properties report = PositionOf(_sceneId);
    report.insert(
        report.end(),
        {{"ad_platform", AdPlatform}, {"ad_result", _adResult}, {"ad_click", _adClick}, {"code_id", _codeId}});
    AnalyticsManager::Track(AnalyticsEvent::ADShowEnd, report);
    if (_adResult == kSuccess) {
        // Last-ad time and total count watched videos only, whereas the first-ad time above is set
        // as soon as a video appears.
        AnalyticsManager::SetUserData({{UserProperty::LastAd, TimeSync::UtcNow()}});
        AnalyticsManager::SetUserDataAdd({{UserProperty::AdTotal, 1}});
        // A failing screen must not leave the game silent. The show's own grant comes first and once, then whoever
        // else listens hears of it.
        if (const auto pay = std::exchange(_pay, {})) Guarded(pay);
        Guarded([this] { _adsManager->AdsFinish(_sceneId); });
    } else if (_adResult != kSkipped) {
        // A skip ends without a message. Any other result lands here, including the initial one
        // when no callback came between show and close.
        AdsManager::TellFailure();
    }
    AudioManager::Mute(false);
}

} // namespace Vellmor::Managers
