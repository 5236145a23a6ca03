#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"

namespace Vellmor {

// A screen's offer of a reward for watching a video:
//
//     video.Open(this, "LeafBonus", [this] { GetLeaves(); }, [this] { RefreshButton(); });
//     adsButton->onClick.Add(this, [this] { video.Show(); });
class VideoOffer {
public:
    // Listens for as long as `owner` lives, and has a video loaded. `onWatched` runs for this ad scene alone, `onReady`
    // whenever a video has loaded. Opening again replaces the earlier offer.
    void Open(const Object* owner, std::string adScene, std::function<void()> onWatched,
              std::function<void()> onReady = {});
    // Stops listening before the owner's end.
    void Close();

    static bool IsReady();
    // Plays the video, or tells the player that there is none yet.
    void Show() const;

    // Whether each finished video, of whatever scene, is logged with this offer's scene and whether it was this one.
    bool logsFinishes = false;

private:
    Object listener; // apart from the owner, which may have several offers
    std::string scene;
};

} // namespace Vellmor
