#pragma once

#include <memory>
#include <string>

namespace Vellmor {

// What the game asks the advertising network for.
struct AdUnit {
    std::string codeId; // the placement
    int width = 0;      // pixels
    int height = 0;
    std::string rewardName;
    int rewardAmount = 0;
    std::string userId;
    std::string mediaExtra;
    bool muted = false;
};

// A load ends with `OnError`, or with `OnLoaded` and then `OnCached`.
class AdLoadListener {
public:
    virtual ~AdLoadListener() = default;
    virtual void OnError(int code, const std::string& message) = 0;
    virtual void OnLoaded() {}
    virtual void OnCached() = 0;
};

// A show begins with `OnShown` and ends with `OnClosed`; any of the others may come between them.
class AdShowListener {
public:
    virtual ~AdShowListener() = default;
    virtual void OnShown(const std::string& networkPlacementId) = 0;
    virtual void OnBarClicked() = 0;
    virtual void OnRenderFailed(int code, const std::string& message) = 0;
    virtual void OnVideoComplete() = 0;
    virtual void OnVideoError() = 0;
    virtual void OnRewardVerified(bool valid) = 0;
    virtual void OnRewardVerificationFailed() = 0;
    virtual void OnSkipped() = 0;
    virtual void OnClosed() = 0;
};

// What the game needs of an advertising network. Listeners are called between frames, never inside these calls.
class RewardedVideoSdk {
public:
    virtual ~RewardedVideoSdk() = default;
    virtual void Load(const AdUnit& unit, std::shared_ptr<AdLoadListener> listener) = 0;
    virtual void Show(std::shared_ptr<AdShowListener> listener) = 0;
};

} // namespace Vellmor
