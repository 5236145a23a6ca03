/*
 * Plays the part of a rewarded-video SDK, with an optional fault that picks the step that goes
 * wrong. Load caches one ad unit; Show uses it up, sets the viewer and queues `onOpen`. Whoever
 * draws the reel then calls ClickBar, ReachEnd, Skip and Close, which become listener callbacks.
 * Callbacks are queued in `later` and run from Poll, not inside the call that caused them.
 */
#include "platform/local/LocalRewardedVideo.h"

#include <utility>

namespace Vellmor {
namespace {

using Fault = LocalRewardedVideo::Fault;

constexpr std::pair<std::string_view, Fault> kFaults[] = {{"load", Fault::Load},
                                                          {"render", Fault::Render},
                                                          {"video", Fault::Video},
                                                          {"invalid", Fault::RewardInvalid},
                                                          {"verification", Fault::Verification}};

} // namespace

LocalRewardedVideo::LocalRewardedVideo(std::string_view faultName) {
    for (const auto& [name, named] : kFaults) {
        if (name == faultName) fault = named;
    }
}

void LocalRewardedVideo::Load(const AdUnit& unit, std::shared_ptr<AdLoadListener> listener) {
    later.Add([this, unit, listener] {
        if (fault == Fault::Load) return listener->OnError(1, "No video is on offer");
        listener->OnLoaded();
        // Caching is a second delayed step, so OnLoaded comes first and Show has nothing to play
        // until OnCached is due.
        later.Add([this, unit, listener] {
            cached = unit;
            listener->OnCached();
        });
    });
}

void LocalRewardedVideo::Show(std::shared_ptr<AdShowListener> listener) {
    // Ignored without any callback while another video is open or before one is cached.
    if (viewer || !cached) return;
    viewer = std::move(listener);
    // The exchange empties the cache, so each showing needs a Load of its own.
    Tell([id = std::exchange(cached, {})->codeId](AdShowListener& told) { told.OnShown(id); });
    if (fault == Fault::Render || !onOpen) {
        Tell([](AdShowListener& told) { told.OnRenderFailed(2, "The video cannot be drawn"); });
        return Close();
    }
    later.Add(onOpen);
}

void LocalRewardedVideo::ClickBar() { Tell(&AdShowListener::OnBarClicked); }

void LocalRewardedVideo::ReachEnd() {
    if (fault == Fault::Video) return Tell(&AdShowListener::OnVideoError);
    Tell(&AdShowListener::OnVideoComplete);
    // The video still counts as complete here; only the reward check fails. With RewardInvalid the
    // check itself succeeds but reports false.
    if (fault == Fault::Verification) return Tell(&AdShowListener::OnRewardVerificationFailed);
    Tell([valid = fault != Fault::RewardInvalid](AdShowListener& told) { told.OnRewardVerified(valid); });
}

void LocalRewardedVideo::Skip() { Tell(&AdShowListener::OnSkipped); }

void LocalRewardedVideo::Close() {
    // Must come before the reset, since Tell does nothing without a viewer.
    Tell(&AdShowListener::OnClosed);
    viewer.reset();
}

void LocalRewardedVideo::Tell(std::function<void(AdShowListener&)> callback) {
    // The queued call shares ownership of the listener, so it still arrives after Close has reset
    // `viewer`.
    if (viewer) later.Add([told = viewer, callback] { callback(*told); });
}

} // namespace Vellmor
