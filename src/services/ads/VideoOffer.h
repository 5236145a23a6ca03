#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"

namespace Vellmor {

// A screen's offer of a reward for watching a video:
//
//     video.Open(this, "LeafBonus", [this] { GetLeaves(); }, [this] { RefreshButton(); });
//     adsButton->onClick.Add(this, [this] { video.Show(); });
//
// What a video pays is settled when it starts, and belongs to that one show: the grant runs once, when the video is
// watched to its end, and never for a video that another screen started.
class VideoOffer {
public:
    // Has a video loaded for as long as `owner` lives. `onWatched` is what `Show()` pays, `onReady` runs whenever a
    // video has loaded. Opening again replaces the earlier offer.
    void Open(const Object* owner, std::string adScene, std::function<void()> onWatched = {},
              std::function<void()> onReady = {});
    // Stops listening before the owner's end. A video already playing still pays.
    void Close();

    static bool IsReady();
    // Plays the video for `onWatched`, which runs only if the owner still lives then; or tells the player that there
    // is no video yet.
    void Show() const;
    // Plays the video for `pay`, which runs when it was watched whatever became of the owner meanwhile, so it must
    // reach the owner through a `Ref` if at all.
    void Show(std::function<void()> pay) const;

    // Whether each finished video, of whatever scene, is logged with this offer's scene and whether it was this one.
    bool logsFinishes = false;

private:
    Object listener; // apart from the owner, which may have several offers
    std::string scene;
    RefBase alive;
    std::function<void()> watched;
};

} // namespace Vellmor
