/*
 * Runs the window that links an owned spirit to a piece of equipment, or removes that link. Init
 * makes one cell per spirit and calls SetWeapon, which draws the equipment's effects and picks the
 * spirit to show; SetSelSpirit then adds the bonus that spirit would give. OnFrame keeps the price
 * and the button in step with the selection, the crystals and the language. Connect changes both
 * sides of the link and runs Init again to redraw everything.
 */
#include "village/spirits/SpiritConnectUiView.h"

#include "combat/creatures/Hero.h"
#include "foundation/LocalizationManager.h"
#include "foundation/Localize.h"
#include "foundation/boot/GameManager.h"
#include "foundation/screens/Modal.h"
#include "foundation/screens/PopupMessage.h"
#include "platform/Format.h"
#include "platform/Numbers.h"
#include "village/equipment/EfsIconData.h"
#include "village/equipment/EquipItemModel.h"
#include "village/equipment/EquipManager.h"
#include "village/shop/VillageText.h"
#include "village/spirits/SpiritViews.h"
#include "village/spirits/SpiritsController.h"

namespace Vellmor {

using VillageText::Num;

void SpiritConnectUiView::Wire(Fields& fields) {
    fields("weaponIcon", weaponIcon)("weaponSpiritIcon", weaponSpiritIcon)("weaponNameRare", weaponNameRare);
    fields("weaponLv", weaponLv)("weaponLvTitle", weaponLvTitle)("weaponEfsTrans", weaponEfsTrans);
    fields("selIcon", selIcon)("selNameLv", selNameLv)("selExpTitle", selExpTitle)("selExpSlider", selExpSlider);
    fields("selExpValue", selExpValue)("selEfsTrans", selEfsTrans)("spiritIconContent", spiritIconContent);
    fields("cell", cell)("noSpiritText", noSpiritText)("SpiritNumInfo", SpiritNumInfo)("costInfo", costInfo);
    fields("beforeCrystal", beforeCrystal)("afterCrystal", afterCrystal)("connectBtn", connectBtn);
    fields("closeBtn", closeBtn)("Title", Title);
}

void SpiritConnectUiView::OnCreate() {
    Title->SetText(Localize::Txt("Spirit_Connect_Title"));
    selExpTitle->SetText(Localize::Txt("StatusPageUi_expTitle"));
    weaponLvTitle->SetText(Localize::Txt("Village_Item_Lv"));
    // Closing also destroys the node, so the window is not reused once it has been closed.
    closeBtn->onClick.Add(this, [this] {
        Modal::Close(GetNode());
        GetNode().Destroy();
    });
    connectBtn->onClick.Add(this, &SpiritConnectUiView::Connect);
}

void SpiritConnectUiView::Init(EquipItemModel& item, const std::string& titleText) {
    // Only the address is kept, so the item has to outlive the window's use of it.
    _weaponModel = &item;
    // The old cells are removed before new ones are made, because cells are selected by their
    // position, which has to match the position in models().
    for (Node* old : spiritIconContent->Children()) old->DestroyNow();
    const auto& owned = SpiritsController::models();
    noSpiritText->SetShown(owned.empty());
    for (int i = 0; i < std::ssize(owned); ++i) {
        Node& made = Instantiate(cell, spiritIconContent.Get());
        made.SetName(owned[i]->Key());
        SpiritViews::FillCell(made, *owned[i], true);
        SpiritViews::SetCellSelected(made, false);
        made.Need<Button>().onClick.Clear();
        SpiritViews::OnCellClick(made, this, [this, i] { SetSelSpirit(i); });
    }
    // An empty title keeps the one given earlier; Connect relies on this when it refreshes the
    // window.
    if (!titleText.empty()) _nameRank = titleText;
    SetWeapon(item);
    SpiritNumInfo->SetText(Format("{0}/{1}", SpiritsController::hasAmount(), SpiritsController::maxAmount()));
    spend = item.LinkCost();
}

void SpiritConnectUiView::SetWeapon(EquipItemModel& item) {
    const SpiritModel* current = item.Spirit();
    weaponIcon->sprite = item.Icon();
    // The icon's parent is switched, so whatever surrounds the icon disappears with it when no
    // spirit is linked.
    weaponSpiritIcon->GetNode().Parent()->SetShown(current != nullptr);
    if (current) weaponSpiritIcon->sprite = current->Icon();
    weaponNameRare->SetText(_nameRank);
    weaponLv->SetText(ToText(item.lv));
    for (int k = 0; k < std::ssize(weaponEfsTrans) && k < 3; ++k) {
        Node& row = *weaponEfsTrans[k];
        // An effect opens at its unlock level, not after it: with an unlock level of 20, level 19
        // is locked and level 20 is open. A locked row shows only that requirement and skips the
        // values below.
        const bool locked = item.lv < item.EfUnlockLv(k);
        row.At("EfBG/Lock").SetShown(locked);
        row.Need<Text>("EfBG/SpiritValueAfter").SetText("");
        row.At("EfBG/RowMark").Hide();
        if (locked) {
            row.Need<Text>("EfBG/Lock/Text").SetText(Format("Lv.{0}{1}", item.EfUnlockLv(k), Localize::Txt("Common_Unlock")));
            row.Need<Text>("EfBG/SpiritValueBefore").SetText("");
            continue;
        }
        const auto* type = GameManager::EfTypeDataDict().Find(EnumName(item.GetEfType(k)));
        row.Need<Text>("EfBG/EfName").SetText(type ? VillageText::ForLanguage(type->nameSc, type->nameTc, type->nameJp, type->nameEn, "") : "");
        row.Need<Text>("EfBG/Value").SetText("+ " + ToText(item.EfValue(k)));
        row.Need<Image>("EfBG/EfIcon").sprite = EfsIconData::Get().GetIcon(item.GetEfType(k));
        // Without a linked spirit the present bonus reads "+ 0", which leaves something to compare
        // the preview with.
        row.Need<Text>("EfBG/SpiritValueBefore").SetText("+ " + ToText(current ? item.SpiritValue(k) : 0));
    }
    // An earlier selection comes first, then the linked spirit, then the first one owned. This
    // keeps the player's choice when Connect redraws the window. The panel is blanked only if all
    // three are absent.
    SpiritModel* shown = _selModel ? _selModel : item.Spirit();
    const auto& owned = SpiritsController::models();
    if (!shown && !owned.empty()) shown = owned.front().get();
    if (shown) {
        // Comes after the loop above, which empties the preview texts that this call fills in.
        SetSelSpirit(*shown);
        return;
    }
    selIcon->GetNode().Hide();
    selNameLv->SetText(Localize::Txt("Village_No_Get"));
    selExpSlider->SetValue(0);
    selExpValue->SetText("");
    for (const auto& row : selEfsTrans) SpiritViews::CleanEffect(*row);
}

// Turns a spirit into its list position by comparing addresses, since the cells are selected by
// index. A spirit that is not in the list changes nothing.
void SpiritConnectUiView::SetSelSpirit(SpiritModel& spirit) {
    const auto& owned = SpiritsController::models();
    for (int i = 0; i < std::ssize(owned); ++i) {
        if (owned[i].get() == &spirit) return SetSelSpirit(i);
    }
}

void SpiritConnectUiView::SetSelSpirit(int index) {
    const auto& owned = SpiritsController::models();
    // The index was captured when the cells were made, so it is checked against the list as it is
    // now.
    if (index < 0 || index >= std::ssize(owned)) return;
    SpiritModel& spirit = *owned[index];
    SpiritViews::SelectOnly(*spiritIconContent, index);
    selIcon->GetNode().Show();
    selIcon->sprite = spirit.Icon();
    selNameLv->SetText(SpiritViews::NameLv(spirit));
    selExpSlider->SetValue(spirit.MaxExp() > 0 ? static_cast<float>(spirit.Exp()) / static_cast<float>(spirit.MaxExp()) : 0);
    selExpValue->SetText(Format(SpiritViews::expValueF, Num(spirit.Exp()), Num(spirit.MaxExp())));
    SpiritViews::ShowEffects(selEfsTrans, spirit);
    EquipItemModel& item = *_weaponModel;
    for (int k = 0; k < std::ssize(weaponEfsTrans) && k < 3; ++k) {
        // Locked rows keep the empty preview that SetWeapon gave them.
        if (item.lv < item.EfUnlockLv(k)) continue;
        Node& row = *weaponEfsTrans[k];
        // No result means that this spirit adds nothing to the effect; the row then shows neither
        // a value nor a mark, instead of a zero.
        const std::optional<int> bonus = item.BonusFrom(spirit, k);
        row.Need<Text>("EfBG/SpiritValueAfter").SetText(bonus ? "+ " + ToText(*bonus) : "");
        row.At("EfBG/RowMark").SetShown(bonus.has_value());
    }
    _selModel = &spirit;
}

// Decides between linking and unlinking for both OnFrame and Connect, so the label on the button
// and the action behind it follow the same test.
bool SpiritConnectUiView::SelectedIsCurrent() const {
    return _selModel && _weaponModel && _weaponModel->spiritKey == _selModel->Key();
}

void SpiritConnectUiView::OnFrame() {
    const auto hero = Core::Creatures::Hero::Instance();
    if (!_weaponModel || !hero) return;
    // The price is read from the item on each frame, so a change in its link cost reaches both the
    // display and the check in Connect.
    spend = _weaponModel->LinkCost();
    const bool current = SelectedIsCurrent();
    // The button and the price lines are written again only when what they tell has changed.
    const Shown now{_selModel != nullptr, current, hero->Crystal, spend};
    // The language is compared as well because the label and the price line are localized; a
    // switch of language alone changes none of the values in Shown.
    const std::string& language = LocalizationManager::Instance()->language;
    if (shown == now && shownLanguage == language) return;
    shown = now;
    shownLanguage = language;
    // Removing a link costs nothing and so needs nothing in hand.
    const bool affordable = current || hero->Crystal >= spend;
    connectBtn->SetInteractable(_selModel && affordable);
    // Without a spirit the window has none to offer: the greyed button says so.
    connectBtn->SetLabel(Localize::Txt(!_selModel   ? "Spirit_None_To_Pick"
                                       : !affordable ? "Common_No_Crystal"
                                       : current     ? "Spirit_Connect_No"
                                                     : "Spirit_Connect_Do"));
    const int cost = current ? 0 : spend;
    costInfo->SetText(Format(Localize::Txt("Village_Format_CostInfo_Crystal"), current ? "0" : Num(spend)));
    // Subtracted in 64 bits, so the result cannot overflow an int.
    const int64_t after = int64_t{hero->Crystal} - cost;
    const auto amounts = VillageText::PriceStep(hero->Crystal, after);
    beforeCrystal->SetText(amounts.now);
    afterCrystal->SetText(amounts.after);
    // The cost test matters when unlinking with 0 crystals: the remainder is 0, but nothing is
    // paid, so it stays yellow.
    afterCrystal->color = after <= 0 && cost > 0 ? VillageText::kRed : VillageText::kYellow;
}

// A link is stored twice, as the item's spirit key and as the spirit's connectId, and both have to
// agree afterwards. If spirit S moves from item B to item A, which held F, then A names S, B is
// disconnected, S points to A and F points to nothing.
void SpiritConnectUiView::Connect() {
    if (!_weaponModel || !_selModel) return;
    EquipItemModel& item = *_weaponModel;
    SpiritModel& spirit = *_selModel;
    const bool unlinking = SelectedIsCurrent();
    if (unlinking) {
        item.DisconnectSpirit();
        spirit.SetConnect("");
    } else {
        const auto hero = Core::Creatures::Hero::Instance();
        if (hero->Crystal < spend) return;
        // Read before ConnectSpirit, after which the item no longer leads to its previous spirit.
        SpiritModel* former = item.Spirit();
        item.ConnectSpirit(spirit.Key());
        // The spirit's connectId still names its previous item here; SetConnect below overwrites
        // it, so that item has to be released first.
        if (!spirit.connectId.empty() && spirit.connectId != item.key) {
            if (EquipItemModel* other = EquipManager::Instance().GetModels(spirit.connectId)) other->DisconnectSpirit();
        }
        spirit.SetConnect(item.key);
        if (former && former != &spirit) former->SetConnect("");
        hero->ReduceCrystal(spend, "连结装备");
    }
    Init(item, "");
    // Link has just become Unlink, or the reverse: a second tap of the same double tap must not undo what the first
    // paid for, and the player is told what happened.
    connectBtn->MarkChanged();
    PopupMessage::Show(Format(Localize::Txt(unlinking ? "Spirit_Connect_Removed" : "Spirit_Connect_Made"), spirit.Name()));
}

} // namespace Vellmor
