#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/Advertising.h"
#include "platform/local/DelayedCalls.h"

namespace Vellmor {

// Stands in for the advertising network. It has no picture of its own: whoever sets `onOpen` shows the reel and reports
// what the viewer does.
class LocalRewardedVideo final : public RewardedVideoSdk {
public:
    static constexpr float kReelSeconds = 5;
    enum class Fault { None, Load, Render, Video, RewardInvalid, Verification };

    // The name is that of a fault in the settings; any other means none.
    explicit LocalRewardedVideo(std::string_view faultName);

    void Load(const AdUnit& unit, std::shared_ptr<AdLoadListener> listener) override;
    void Show(std::shared_ptr<AdShowListener> listener) override;
    void Poll() { later.Poll(); }

    // These do nothing unless a video is playing.
    void ClickBar();
    void ReachEnd();
    void Skip();
    void Close();

    std::function<void()> onOpen;
    Fault fault = Fault::None;

private:
    void Tell(std::function<void(AdShowListener&)> callback);

    DelayedCalls later;
    std::optional<AdUnit> cached;
    std::shared_ptr<AdShowListener> viewer;
};

} // namespace Vellmor
