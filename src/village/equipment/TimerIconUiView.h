#pragma once

#include <functional>

#include "engine/Engine.h"

namespace Vellmor {

class TimerItemModel;

// The icon of one timed item in a village list: its picture, marks for locked, not made, equipped, selected and new,
// and the countdown of a running upgrade, which it reads every frame (the read may complete the upgrade).
class TimerIconUiView : public Component {
public:
    static constexpr Color LockColor{0.25f, 0.25f, 0.25f, 1};

    void Wire(Fields& fields) override;
    void Init(TimerItemModel& model);
    void SetStatus(bool isLock, bool isFirst, bool isUpdate);
    void SetCountTime(int seconds);
    void SetOnClick(std::function<void()> onClick);
    void SetSelect(bool isSel) { selected->SetShown(isSel); }
    void SetEquip(bool isEquip) { equipIcon->SetShown(isEquip); }
    void SetRedPoint(bool isOn) { isNew->SetShown(isOn); }
    bool isRedOn() const { return isNew->IsShown(); }

    TimerItemModel* model = nullptr;

private:
    void OnFrame() override;

    Ref<Node> selected, equipIcon, lockIcon, undevIcon, levelUp, isNew;
    Ref<Image> icon;
    Ref<Text> timeValue;
    Ref<Button> button;
    bool isInit = false;
};

} // namespace Vellmor
