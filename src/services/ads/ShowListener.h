#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "platform/Advertising.h"
#include "platform/Analytics.h"

namespace Vellmor::Managers {

class AdsManager;

// Follows one show of a video. The last result before the close decides whether the scene gets its reward.
class ShowListener final : public AdShowListener {
public:
    static constexpr const char* AdPositionType = "RewardVideoAd";
    static constexpr const char* AdPlatform = "Pangle";

    ShowListener(AdsManager& manager, std::string sceneId, std::function<void()> pay);

    // What every report about that scene begins with.
    static Properties PositionOf(std::string_view adScene);

private:
    static constexpr std::string_view kSuccess = "成功";
    static constexpr std::string_view kNotVerified = "验证失败";
    static constexpr std::string_view kSkipped = "跳过";

    void OnShown(const std::string& networkPlacementId) override;
    void OnBarClicked() override { _adClick = true; }
    void OnRenderFailed(int, const std::string&) override { _adResult = "渲染失败"; }
    void OnVideoComplete() override { _adResult = kSuccess; }
    void OnVideoError() override;
    void OnRewardVerified(bool valid) override { _adResult = valid ? kSuccess : kNotVerified; }
    void OnRewardVerificationFailed() override { _adResult = kNotVerified; }
    void OnSkipped() override { _adResult = kSkipped; }
    void OnClosed() override;

    Ref<AdsManager> _adsManager;
    std::string _sceneId;
    std::function<void()> _pay; // what this show grants
    std::string_view _adResult = "播放中";
    bool _adClick = false;
    std::string _codeId;
};

} // namespace Vellmor::Managers
