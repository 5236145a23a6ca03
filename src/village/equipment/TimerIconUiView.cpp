/*
 * Keeps one list icon in step with its timed item. Init stores the item and draws its first state,
 * and until then OnFrame does nothing. After that each frame copies the item's flags to the marks.
 */
#include "village/equipment/TimerIconUiView.h"

#include "village/equipment/TimerItemModel.h"
#include "village/shop/VillageText.h"

namespace Vellmor {

void TimerIconUiView::Wire(Fields& fields) {
    fields("selected", selected)("equipIcon", equipIcon)("lockIcon", lockIcon)("undevIcon", undevIcon);
    fields("levelUp", levelUp)("isNew", isNew)("icon", icon)("timeValue", timeValue)("button", button);
}

void TimerIconUiView::Init(TimerItemModel& shown) {
    model = &shown;
    icon->sprite = shown.Icon();
    SetStatus(shown.IsLock(), shown.IsFirst(), shown.isUpgrading);
    SetEquip(shown.IsEquip());
    SetRedPoint(shown.someThingNew);
    levelUp->SetShown(false);
    isInit = true;
}

void TimerIconUiView::OnFrame() {
    if (!isInit || model->IsLock()) return;
    if (model->isUpgrading) {
        SetCountTime(model->RemainTime());
    } else {
        levelUp->Hide();
    }
    // Tested again because RemainTime may have just completed the upgrade, after which
    // SetCountTime still showed the countdown; this hides it in the same frame.
    if (!model->isUpgrading) levelUp->Hide();
    SetStatus(model->IsLock(), model->IsFirst(), model->isUpgrading);
    SetEquip(model->IsEquip());
    SetRedPoint(model->someThingNew);
}

void TimerIconUiView::SetStatus(bool isLock, bool isFirst, bool isUpdate) {
    icon->color = isLock ? LockColor : Color{};
    lockIcon->SetShown(isLock);
    undevIcon->SetShown(!isLock && isFirst && !isUpdate);
}

void TimerIconUiView::SetCountTime(int seconds) {
    levelUp->Show();
    timeValue->SetText(VillageText::Countdown(seconds));
}

void TimerIconUiView::SetOnClick(std::function<void()> onClick) {
    // Replaces earlier handlers. The click must also clear someThingNew, or the next OnFrame
    // lights the dot again.
    button->onClick.Clear();
    button->onClick.Add(this, std::move(onClick));
    button->onClick.Add(this, [this] { SetRedPoint(false); });
}

} // namespace Vellmor
