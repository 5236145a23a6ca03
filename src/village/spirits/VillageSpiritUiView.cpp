/*
 * Keeps the spirit page in step with the spirits the controller owns, and runs the window that
 * releases one. Showing the page blanks the detail, then starts a routine that rebuilds the cells
 * and selects a spirit once they stand. Both a click and that routine go through `OnSel`, which
 * fills the detail and sets what the buttons allow. The fusion and release windows work on the
 * selection, and their closing rebuilds the list, so a window must finish its changes before it
 * closes.
 */
#include "village/spirits/VillageSpiritUiView.h"

#include "foundation/LocalizationManager.h"
#include "foundation/Localize.h"
#include "foundation/SfxController.h"
#include "foundation/screens/DisableListener.h"
#include "foundation/screens/Modal.h"
#include "platform/Format.h"
#include "village/spirits/SpiritCompromiseUiView.h"
#include "village/spirits/SpiritViews.h"
#include "village/spirits/SpiritsController.h"

namespace Vellmor {

namespace {
constexpr Color kSilhouette{0, 0, 0, 0.6f}; // as the book shows a monster not yet met
}

void VillageSpiritUiView::Wire(Fields& fields) {
    fields("spiritIcon", spiritIcon)("EquitIcon", EquitIcon)("nameLv", nameLv)("expTitle", expTitle);
    fields("expSlider", expSlider)("expValue", expValue)("descText", descText)("efsTrans", efsTrans);
    fields("intensifyBtn", intensifyBtn)("evolutionBtn", evolutionBtn)("byeBtn", byeBtn);
    fields("intensifyBtnText", intensifyBtnText)("evolutionBtnText", evolutionBtnText)("byeBtnText", byeBtnText);
    fields("spiritIconContent", spiritIconContent)("cell", cell)("SpiritNumInfo", SpiritNumInfo);
    fields("compromiseWnd", compromiseWnd)("byeWnd", byeWnd)("emptyNote", emptyNote)("emptyIcon", emptyIcon);
}

void VillageSpiritUiView::OnCreate() {
    LocalizationManager::OnLanguageChange.Add(this, &VillageSpiritUiView::UpdateUi);
}

// A button that the chosen spirit cannot use says why, in place of what it does.
void VillageSpiritUiView::LabelButtons() {
    // The selection outlives the page and can name a spirit that is no longer owned, so it counts
    // only while its key is still found. Without one, both flags stay false and the buttons get
    // their plain labels.
    const SpiritModel* chosen =
        *_selModel && SpiritsController::GetModel((*_selModel)->Key()) ? _selModel->get() : nullptr;
    const bool maxed = chosen && !chosen->CanLevelUp();
    const bool evolved = chosen && !chosen->CanEvolution();
    intensifyBtnText->SetText(Localize::Txt(maxed ? "Common_Lv_Max" : "Spirit_Composition"));
    evolutionBtnText->SetText(Localize::Txt(evolved ? "Spirit_Evolve_Full" : "Spirit_UpgradeHelp"));
    byeBtnText->SetText(Localize::Txt("Spirit_Bye"));
}

void VillageSpiritUiView::UpdateUi() {
    LabelButtons();
    expTitle->SetText(Localize::Txt("StatusPageUi_expTitle"));
    // A spirit released last may still be the selected one; it is no longer shown.
    if (*_selModel && SpiritsController::GetModel((*_selModel)->Key())) {
        SpiritViews::ShowEffects(efsTrans, **_selModel);
    } else {
        nameLv->SetText(Localize::Txt("Spirit_No"));
    }
    emptyNote->Need<Text>("Text").SetText(Localize::Txt("Spirit_ToCome"));
}

// The detail is blanked first, because a rebuild that finds no spirits leaves it alone, and the
// blank state is then what the player sees.
void VillageSpiritUiView::OnShow() {
    EmptyDetail();
    RefreshSpirits();
    SpiritNumInfo->Show();
    UpdateUi();
}

void VillageSpiritUiView::OnHide() {
    SpiritNumInfo->Hide();
    emptyNote->Hide();
}

void VillageSpiritUiView::OnFirstFrame() {
    // The number is cast to `CompromiseType` in `OpenFusion`, so it must follow the order of that
    // enum.
    intensifyBtn->onClick.Add(this, [this] { OpenFusion(0); });
    evolutionBtn->onClick.Add(this, [this] { OpenFusion(1); });
    byeBtn->onClick.Add(this, &VillageSpiritUiView::OpenRelease);
}

void VillageSpiritUiView::EmptyDetail() {
    spiritIcon->sprite = emptyIcon;
    spiritIcon->color = kSilhouette;
    spiritIcon->GetNode().Show();
    EquitIcon->GetNode().Parent()->Hide();
    nameLv->SetText(Localize::Txt("Spirit_No"));
    expSlider->SetValue(0);
    expValue->SetText("");
    descText->SetText("");
    for (const auto& row : efsTrans) SpiritViews::CleanEffect(*row);
    intensifyBtn->SetInteractable(false);
    evolutionBtn->SetInteractable(false);
    byeBtn->SetInteractable(false);
    intensifyBtnText->SetText(Localize::Txt("Spirit_Composition"));
    evolutionBtnText->SetText(Localize::Txt("Spirit_UpgradeHelp"));
}

void VillageSpiritUiView::RefreshSpirits() {
    // A rebuild still waiting for its cells is dropped, so that two of them do not fill the same
    // content.
    rebuild.Stop();
    rebuild = Start(Rebuild());
}

Routine VillageSpiritUiView::Rebuild() {
    // A copy, so that the count and the indexes used after the wait still fit the cells made here,
    // even if the collection changes meanwhile.
    const SpiritsController::Models list = SpiritsController::models();
    for (Node* old : spiritIconContent->Children()) old->Destroy();
    for (const auto& spirit : list) {
        Node& made = Instantiate(cell, spiritIconContent.Get());
        made.SetName(spirit->Key());
        SpiritViews::FillCell(made, *spirit, true);
        SpiritViews::SetCellSelected(made, false);
        made.At("UiHintPoint").SetShown(spirit->isNew);
        const Ref<Node> shown = made;
        const std::shared_ptr<SpiritModel> owned = spirit;
        // The cell is held by a `Ref` that turns false when its node is gone, the spirit by shared
        // ownership. The mark of a new spirit goes only on a click: the selection at the end of
        // the rebuild calls `OnSel` directly and leaves `isNew` as it is.
        SpiritViews::OnCellClick(made, this, [this, owned, shown] {
            if (!shown) return;
            OnSel(owned, *shown);
            owned->isNew = false;
            shown->At("UiHintPoint").Hide();
        });
    }
    const size_t wanted = list.size();
    // Destroyed cells can still count as children for a while. With 5 old cells and 4 spirits the
    // content may hold 9, and `Child(i)` could then give an old cell for spirit `i`; at 4 the two
    // orders agree.
    co_await Until([this, &wanted] { return static_cast<size_t>(spiritIconContent->ChildCount()) == wanted; });
    if (!list.empty()) {
        if (!*_selModel || (*_selModel)->Lv() <= 0 || !SpiritsController::GetModel((*_selModel)->Key())) {
            *_selModel = list.front();
        }
        for (int i = 0; i < std::ssize(list); ++i) {
            if (list[i] == *_selModel) OnSel(list[i], spiritIconContent->Child(i));
        }
    }
    emptyNote->SetShown(list.empty());
    SpiritNumInfo->Need<Text>("Text").SetText(
        Format("{0}/{1}", SpiritsController::hasAmount(), SpiritsController::maxAmount()));
}

void VillageSpiritUiView::OnSel(const std::shared_ptr<SpiritModel>& spirit, Node& chosen) {
    *_selModel = spirit;
    for (Node* other : spiritIconContent->Children()) SpiritViews::SetCellSelected(*other, other == &chosen);
    spiritIcon->sprite = spirit->Icon();
    spiritIcon->color = {};
    spiritIcon->GetNode().Show();
    const Sprite linked = spirit->ConnectIcon();
    if (linked) EquitIcon->sprite = linked;
    EquitIcon->GetNode().Parent()->SetShown(static_cast<bool>(linked));
    nameLv->SetText(SpiritViews::NameLv(*spirit));
    // Cast before dividing, since 30 / 120 in whole numbers would give 0 and not 0.25. A `MaxExp`
    // of 0 leaves the bar empty and is not divided by.
    expSlider->SetValue(spirit->MaxExp() > 0 ? static_cast<float>(spirit->Exp()) / static_cast<float>(spirit->MaxExp())
                                             : 0);
    expValue->SetText(Format(SpiritViews::expValueF, spirit->Exp(), spirit->MaxExp()));
    descText->SetText(Format(Localize::Txt("Spirit_Format_Desc"), spirit->GetPlace()));
    SpiritViews::ShowEffects(efsTrans, *spirit);
    intensifyBtn->SetInteractable(spirit->CanLevelUp());
    evolutionBtn->SetInteractable(spirit->CanEvolution());
    byeBtn->SetInteractable(true);
    LabelButtons();
}

void VillageSpiritUiView::OpenFusion(int type) {
    if (!*_selModel) return;
    Node& window = Modal::Open(compromiseWnd.Path(), true, true);
    DisableListener::On(window).OnDisableEvent.Add(this, [this](Node&) { RefreshSpirits(); });
    window.Need<SpiritCompromiseUiView>().Init(**_selModel, static_cast<SpiritCompromiseUiView::CompromiseType>(type));
}

void VillageSpiritUiView::OpenRelease() {
    if (!*_selModel) return;
    Node& window = Modal::Open(byeWnd.Path(), true, true);
    DisableListener::On(window).OnDisableEvent.Add(this, [this](Node&) { RefreshSpirits(); });
    window.Need<SpiritByeUiView>().Init();
}

// Release.

void SpiritByeUiView::Wire(Fields& fields) {
    fields("ok", ok)("cancel", cancel)("NoticeText", NoticeText)("OkText", OkText)("CancelText", CancelText);
}

void SpiritByeUiView::OnCreate() {
    // Stays hidden until `Init` has done its setup.
    GetNode().Hide();
    NoticeText->SetText(Localize::Txt("Spirit_Bye_Info"));
    OkText->SetText(Localize::Txt("Spirit_Bye_Ok"));
    CancelText->SetText(Localize::Txt("Common_Return"));
}

void SpiritByeUiView::Init() {
    if (const SpiritModel* selected = VillageSpiritUiView::selModel()) {
        for (const auto& owned : SpiritsController::models()) {
            // Takes shared ownership from the collection, as `selModel` gives only a bare pointer.
            // `DoLeave` needs it to keep the spirit alive between `Remove` and `Delete`.
            if (owned.get() == selected) _targetModel = owned;
        }
    }
    // A second `Init` on the same window must not add the handlers again, or one click would run
    // them twice.
    if (!std::exchange(isInit, true)) {
        ok->onClick.Add(this, &SpiritByeUiView::DoLeave);
        cancel->onClick.Add(this, &SpiritByeUiView::Close);
    }
    GetNode().Show();
}

void SpiritByeUiView::Close() {
    if (auto* sound = cancel->GetNode().Get<Controllers::UI::UiButtonSfxController>()) sound->PlayFromAudioManager();
    Modal::Close(GetNode());
}

void SpiritByeUiView::DoLeave() {
    if (auto* sound = ok->GetNode().Get<Controllers::UI::UiButtonSfxController>()) sound->PlayFromAudioManager();
    if (_targetModel) {
        SpiritsController::Remove(*_targetModel);
        _targetModel->Delete();
    }
    // Cleared before the window closes, since closing starts the page's rebuild, which then picks
    // the first spirit left.
    VillageSpiritUiView::ClearSel();
    Modal::Close(GetNode());
}

} // namespace Vellmor
