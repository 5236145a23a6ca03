/*
 * Fills the scroll tab with icons for ScrollManager's models and keeps the detail of the selected
 * one current. Choosing a scroll writes its texts through RefreshDetail, while OnFrame polls what
 * can change without a click: gold, price after talents, lock and reading state. RefreshPrice
 * keeps the price and time it wrote in shownPrice, and OnFrame compares against that to decide on
 * a rewrite.
 */
#include "village/scrolls/VillageScrollUiView.h"

#include "combat/creatures/Hero.h"
#include "foundation/Calc.h"
#include "foundation/Localize.h"
#include "foundation/LocalizationManager.h"
#include "foundation/boot/GameManager.h"
#include "platform/Format.h"
#include "village/equipment/TimerIconUiView.h"
#include "village/scrolls/ScrollManager.h"
#include "village/shop/VillageText.h"

namespace Vellmor {

void VillageScrollUiView::Wire(Fields& fields) {
    fields("itemImage", itemImage)("itemName", itemName)("scrollState", scrollState)("itemDesc", itemDesc);
    fields("itemUnlock", itemUnlock)("scrollCost", scrollCost)("currentCash", currentCash)("afterCash", afterCash);
    fields("scrollTitle", scrollTitle)("interpretedButton", interpretedButton)("contentScroll", contentScroll);
    fields("icon", icon)("AfterCashColor", AfterCashColor);
}

void VillageScrollUiView::OnFirstFrame() {
    scrollTitle->SetText(Localize::Txt("Village_Scroll_Title"));
    for (Node* placeholder : contentScroll->Children()) placeholder->Destroy();
    for (ScrollItemModel* model : ScrollManager::Models()) {
        auto& view = Instantiate(icon, contentScroll.Get()).Need<TimerIconUiView>();
        view.GetNode().SetName(model->key);
        view.Init(*model);
        // The handler can keep the model pointer because ScrollManager owns the models; the views
        // only borrow them.
        view.SetOnClick([this, model] { OnClickIcon(*model); });
        icons.emplace_back(&view);
    }
    interpretedButton->onClick.Add(this, [this] {
        const auto hero = Core::Creatures::Hero::Instance();
        // StartInterpret does not test the gold, so it is tested here at the moment of the click;
        // the lock is handled by OnFrame, which disables the button.
        if (!_selModel || !hero || hero->Gold < _selModel->UgGoldAfterTalent()) return;
        _selModel->StartInterpret();
        _selModel->someThingNew = false;
    });
    if (!ScrollManager::Models().empty()) {
        // The first scroll is selected at once, so a click on an icon finds _selModel set and
        // OnClickIcon needs no null test.
        _selModel = ScrollManager::Models().front();
        RefreshDetail();
    }
    // The chosen scroll's texts are written when it is chosen; a new language writes them again.
    LocalizationManager::OnLanguageChange.Add(this, [this] {
        scrollTitle->SetText(Localize::Txt("Village_Scroll_Title"));
        if (_selModel) RefreshDetail();
    });
}

void VillageScrollUiView::RefreshDetail() {
    ScrollItemModel& m = *_selModel;
    m.UpdateLocalizeData();
    itemName->SetText(m.Name);
    itemDesc->SetText(VillageText::NoBreak(Calc::StringReplace(m.Desc)));
    const auto* stage = GameManager::StageDataDict().Find(m.PreStage);
    const Spreadsheets::AreaData* area = nullptr;
    for (const auto& row : GameManager::AreaDataArray()) {
        // The first area that lists the stage gives the first half of the place name.
        if (std::ranges::find(row.stages, m.PreStage) != row.stages.end()) {
            area = &row;
            break;
        }
    }
    if (!stage || !area) return;
    unlockPlace = area->Name() + "-" + Localize::Select(stage->sc, stage->tc, stage->jp, stage->en);
    // Comes after unlockPlace is set, since RefreshPrice puts that text into the unlock line.
    RefreshPrice();
    itemImage->sprite = m.Icon();
    scrollState->SetText(Localize::Txt(m.isFinished ? "Village_Finish_Read" : "Village_No_Read"));
}

void VillageScrollUiView::RefreshPrice() {
    const ScrollItemModel& m = *_selModel;
    shownPrice = {m.UgGoldAfterTalent(), m.UgTimeAfterTalent()};
    const int time = shownPrice->second;
    // The seconds are split into minutes and rest: 754 gives 12 and 34.
    itemUnlock->SetText(Format(Localize::Txt("Village_Scroll_Info"), unlockPlace, time / 60, time % 60));
    scrollCost->SetText(
        Format(Localize::Txt("Village_Format_CostInfo"), VillageText::Num(shownPrice->first), Localize::Txt("Common_Gold")));
}

void VillageScrollUiView::OnClickIcon(ScrollItemModel& model) {
    if (model.key != _selModel->key) {
        // Leaving a scroll also clears its mark, for instance one set by a reading that ended
        // while it was selected.
        _selModel->someThingNew = false;
        _selModel = &model;
        RefreshDetail();
    }
    model.someThingNew = false;
}

void VillageScrollUiView::OnFrame() {
    for (const auto& view : icons) {
        if (view && view->GetNode().IsShownInTree()) view->SetSelect(view->model == _selModel);
    }
    const auto hero = Core::Creatures::Hero::Instance();
    if (!_selModel || !hero) return;
    // A talent learned while the page is open changes the price and the reading time at once.
    if (shownPrice && *shownPrice != std::pair{_selModel->UgGoldAfterTalent(), _selModel->UgTimeAfterTalent()}) {
        RefreshPrice();
    }
    const int64_t gold = hero->Gold;
    // Goes below zero when gold is short: 300 gold against a price of 375 gives -75, which turns
    // the amount red and disables the button.
    const int64_t left = gold - _selModel->UgGoldAfterTalent();
    const auto amounts = VillageText::PriceStep(gold, left);
    currentCash->SetText(amounts.now);
    afterCash->SetText(amounts.after);
    afterCash->color = left < 0 ? VillageText::kRed : AfterCashColor;
    const bool locked = _selModel->IsLock();
    const bool usable = !locked && !_selModel->isFinished && !_selModel->isUpgrading && left >= 0;
    interpretedButton->SetInteractable(usable);
    // The order decides which reason is shown when several hold: a locked scroll says so even if
    // gold is short too. The last label is reached only when gold is the sole obstacle.
    interpretedButton->SetLabel(Localize::Txt(usable                   ? "Village_Read"
                                              : locked                 ? "Village_No_Get"
                                              : _selModel->isFinished  ? "Village_Finish_Read"
                                              : _selModel->isUpgrading ? "Village_Reading"
                                                                       : "Common_No_Gold"));
}

} // namespace Vellmor
