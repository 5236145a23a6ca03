#include "services/standins/StandInReel.h"

#include "foundation/Host.h"
#include "foundation/Localize.h"
#include "platform/Format.h"

namespace Vellmor {
namespace {

constexpr float kSeconds = LocalRewardedVideo::kReelSeconds;

LocalRewardedVideo& Video() { return Host::Get().StandInAds(); }

} // namespace

void StandInReel::OnCreate() {
    barBtn->onClick.Add(this, [] { Video().ClickBar(); });
    skipBtn->onClick.Add(this, [this] {
        Video().Skip();
        Close();
    });
    ShowProgress(0);
}

// Only the frames that the player saw count: a real video stands still while the game is away, and so does this one,
// whereas the real clock takes in the time away at once.
void StandInReel::OnFrame() {
    if (ended) return;
    watched = std::min(watched + Time::RealDelta(), kSeconds);
    ShowProgress(watched / kSeconds);
}

void StandInReel::ShowProgress(float share) {
    progress->SetValue(share);
    countdown->SetText(Format(Localize::Txt("Reel_Countdown"), Ceiling(kSeconds * (1 - share))));
    if (share < 1) return;
    Video().ReachEnd();
    Close();
}

void StandInReel::Close() {
    if (std::exchange(ended, true)) return;
    Video().Close();
    GetNode().Destroy();
}

} // namespace Vellmor
