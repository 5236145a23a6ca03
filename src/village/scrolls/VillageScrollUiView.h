#pragma once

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

    Ref<Image> itemImage;
    Ref<Text> itemName, scrollState, itemDesc, itemUnlock, scrollCost, currentCash, afterCash, scrollTitle;
    Ref<Button> interpretedButton;
    Ref<Node> contentScroll;
    Prefab icon;
    Color AfterCashColor;

    ScrollItemModel* _selModel = nullptr;
    std::vector<Ref<TimerIconUiView>> icons;
};

} // namespace Vellmor
