#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"

namespace Vellmor {

class ScrollItemModel;
class TimerIconUiView;

// The scroll tab of the village: one icon per scroll, the detail of the selected one and its read button.
class VillageScrollUiView : public Component {
public:
    void Wire(Fields& fields) override;
    void RefreshDetail();
    void OnClickIcon(ScrollItemModel& model);
    Node& ContentScroll() const { return *contentScroll; }

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    // The price and the reading time of the selected scroll, which its talents change.
    void RefreshPrice();

    Ref<Image> itemImage;
    Ref<Text> itemName, scrollState, itemDesc, itemUnlock, scrollCost, currentCash, afterCash, scrollTitle;
    Ref<Button> interpretedButton;
    Ref<Node> contentScroll;
    Prefab icon;
    Color AfterCashColor;

    ScrollItemModel* _selModel = nullptr;
    std::vector<Ref<TimerIconUiView>> icons;
    std::string unlockPlace;                       // "Area-Stage" of the selected scroll
    std::optional<std::pair<int, int>> shownPrice; // gold and seconds, as last written

};

} // namespace Vellmor
