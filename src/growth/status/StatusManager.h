#pragma once

#include <array>

#include "engine/Engine.h"
#include "platform/Ordered.h"
#include "services/ads/VideoOffer.h"

namespace Vellmor::Modules::Status {

// The status page: the hero's level, power, growth rates and every stat, and the reborn window, where the player sees
// and re-rolls the growth rates of the next life and is reborn, plainly or after a video with three skill points more.
class StatusManager : public Component {
public:
    static constexpr const char* AdsRebornKey = "SuperReborn";
    static constexpr std::array<std::string_view, 4> kRateKeys{"strRateTmp", "comRateTmp", "dexRateTmp", "intRateTmp"};

    void UpdateStatus();
    void UpdateHeroExp();
    void UpdateUi();
    void RebornWndBtnOnClick();
    // Each roll is seen before the next: the second tap of a double tap would replace it unseen.
    void RefreshOnClick() {
        RefreshRate();
        refreshBtn->MarkChanged();
    }
    void RefreshRate();
    void UpdateRebornStatus();
    bool isTalentUpdated() const;
    void Save() const;
    void Load();
    void RebornOnClick();
    void AdsRebornOnClick() { superVideo.Show(); }
    void AdsRebornFinish(const std::string& adid);
    void Reborn();
    bool IsReborning() const { return reborning; }
    void Wire(Fields& fields) override;

    // The target total of the four rates in tenths, and the cap of one.
    static int TargetTotal();
    // The re-roll: starts from `rates`, with locked ones kept, and ends at `target` or when no unlocked rate can grow.
    static std::array<int, 4> Roll(std::array<int, 4> rates, std::array<bool, 4> locked, int target);

    inline static StaticEvent<> OnRebornCount;
    inline static RunStatic<std::function<void()>> _onStatusUpdate;
    inline static RunStatic<OrderedMap<std::string, int>> _rebornDataDict;

private:
    void OnCreate() override;
    void OnShow() override;
    void OnFirstFrame() override { UpdateUi(); }
    Routine RebornSequence();
    std::array<int*, 4> Fields4() { return {&strRateTmp, &comRateTmp, &dexRateTmp, &intRateTmp}; }

    // Texts, by field name, filled from the table of interface texts or from the hero.
    std::vector<std::pair<std::string, Ref<Text>>> titles;
    std::vector<std::pair<std::string, Ref<Text>>> values;
    Ref<Slider> expSlider;
    std::vector<Ref<Node>> propertyLockList;
    Ref<Node> rebornWindow;
    Ref<Button> rebornWndBtn, rebornBtn, adsRebornBtn, refreshBtn;
    Ref<Text> rebornWndBtnText;
    std::array<Ref<Toggle>, 4> locks; // str, com, dex, int
    Prefab rebornVfx;

    int strRateTmp = 0, comRateTmp = 0, dexRateTmp = 0, intRateTmp = 0; // tenths
    bool _isSuperReborn = false;
    bool reborning = false;
    VideoOffer superVideo;
};

} // namespace Vellmor::Modules::Status
