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
    playing = Tween(kSeconds, Ease::Linear, std::bind_front(&StandInReel::ShowProgress, this), Clock::Real);
}

void StandInReel::ShowProgress(float share) {
    progress->SetValue(share);
    countdown->SetText(Format(Localize::Txt("Reel_Countdown"), Ceiling(kSeconds * (1 - share))));
    if (share < 1) return;
    Video().ReachEnd();
    Close();
}

void StandInReel::Close() {
    playing.Stop();
    Video().Close();
    GetNode().Destroy();
}

} // namespace Vellmor
