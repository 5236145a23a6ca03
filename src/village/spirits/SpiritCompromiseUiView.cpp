/*
 * Runs the window that feeds one owned spirit into another for crystals. Init gathers the
 * candidates, makes a cell for each and draws the target. Picking a cell goes through
 * SetSelSpirit, which computes the outcome as a separate preview model and draws it over the
 * target's rows. DoCompromise later writes that same preview into the target, removes the consumed
 * spirit, charges the crystals and moves on to the next candidate. SetTargetSpirit sets
 * selfCanCompromise and targetEfsCount, which SetSpend and SetAfterSpirit read, so the target has
 * to be drawn before a candidate is selected.
 */
#include "village/spirits/SpiritCompromiseUiView.h"

#include "combat/creatures/Hero.h"
#include "foundation/Localize.h"
#include "foundation/screens/Modal.h"
#include "platform/Format.h"
#include "services/analytics/AnalyticsManager.h"
#include "village/equipment/EfsIconData.h"
#include "village/equipment/EquipItemModel.h"
#include "village/equipment/EquipManager.h"
#include "village/shop/VillageText.h"
#include "village/spirits/SpiritViews.h"
#include "village/spirits/SpiritsController.h"

namespace Vellmor {

using VillageText::Num;

void SpiritCompromiseUiView::Wire(Fields& fields) {
    fields("targetIcon", targetIcon)("targetNameLv", targetNameLv)("targetExpSlider", targetExpSlider);
    fields("targetExpTitle", targetExpTitle)("targetExpValue", targetExpValue)("targetEfsTrans", targetEfsTrans);
    fields("afterLvArrow", afterLvArrow)("afterLv", afterLv);
    fields("selIcon", selIcon)("selNameLv", selNameLv)("selExpSlider", selExpSlider)("selExpTitle", selExpTitle);
    fields("selExpValue", selExpValue)("selEfsTrans", selEfsTrans);
    fields("spiritIconContent", spiritIconContent)("cell", cell)("noSpiritText", noSpiritText);
    fields("costInfo", costInfo)("beforeCrystal", beforeCrystal)("afterCrystal", afterCrystal);
    fields("compromiseBtn", compromiseBtn)("closeBtn", closeBtn)("title", title)("helpInfo", helpInfo);
    // ok and cancel are wired as optional, which is why Init tests both before it adds handlers.
    fields("icon1", icon1)("icon2", icon2)("comfireWindow", comfireWindow).Optional("ok", ok).Optional("cancel", cancel);
    fields("newEfTextC", newEfTextC)("defaultIconC", defaultIconC);
}

// The window stays hidden until the last step of Init, when its content is filled in.
void SpiritCompromiseUiView::OnCreate() { GetNode().Hide(); }

void SpiritCompromiseUiView::Init(SpiritModel& target, CompromiseType type) {
    compromiseType = type;
    targetExpTitle->SetText(Localize::Txt("StatusPageUi_expTitle"));
    selExpTitle->SetText(Localize::Txt("StatusPageUi_expTitle"));
    // Init receives a plain reference, so the shared owner is looked up by address. The target
    // therefore has to be one of the controller's models.
    for (const auto& owned : SpiritsController::models()) {
        if (owned.get() == &target) _targetModel = owned;
    }
    _canSelSpirit.clear();
    for (const auto& owned : SpiritsController::models()) {
        // The target is skipped because it cannot be its own material. Intensify accepts every
        // other owned spirit, while evolution also asks each one whether it can go into this
        // target.
        if (owned.get() == &target) continue;
        if (type == CompromiseType::Evolution && !owned->CanEvolueCompromiseTo(target)) continue;
        _canSelSpirit.push_back(owned);
    }
    for (Node* old : spiritIconContent->Children()) old->DestroyNow();
    noSpiritText->SetShown(_canSelSpirit.empty());
    for (const auto& candidate : _canSelSpirit) {
        Node& made = Instantiate(cell, spiritIconContent.Get());
        // The key serves as the cell's name; SetSelSpirit and DoCompromise use it to match cells
        // to spirits.
        made.SetName(candidate->Key());
        SpiritViews::FillCell(made, *candidate, true);
        SpiritViews::SetCellSelected(made, false);
        // The handler holds its own shared pointer, so the spirit it refers to stays alive for as
        // long as the cell can be clicked.
        const std::shared_ptr<SpiritModel> picked = candidate;
        SpiritViews::OnCellClick(made, this, [this, picked] { SetSelSpirit(*picked); });
    }
    const bool intensify = type == CompromiseType::Intensify;
    // The title has to be set before SetTargetSpirit runs, because that method copies the title
    // text onto the button.
    title->SetText(Localize::Txt(intensify ? "Spirit_Composition" : "Spirit_UpgradeHelp"));
    helpInfo->GetNode().SetName(intensify ? "SpiritCompositionHelp" : "SpiritUpgradeHelp");
    icon1->Show();
    icon2->Hide();
    SetTargetSpirit(target);
    CleanSelSpirit();
    compromiseBtn->onClick.Clear();
    compromiseBtn->onClick.Add(this, &SpiritCompromiseUiView::OnClickCompromise);
    closeBtn->onClick.Clear();
    closeBtn->onClick.Add(this, [this] { Modal::Close(GetNode()); });
    if (ok) ok->onClick.Add(this, [this] {
        comfireWindow->Hide();
        DoCompromise();
    });
    if (cancel) cancel->onClick.Add(this, [this] { comfireWindow->Hide(); });
    // Crystals can change while the window is open, so the price lines and the button are redone
    // with the current spend. A missing hero counts as 0 crystals.
    Watch([] { return Core::Creatures::Hero::Instance() ? Core::Creatures::Hero::Instance()->Crystal : 0; },
          [this](int crystals) { SetSpend(crystals, spend, crystals - spend); });
    // The first candidate is preselected. This must follow CleanSelSpirit, which would otherwise
    // blank the selection panel and disable the button again.
    if (!_canSelSpirit.empty()) SetSelSpirit(*_canSelSpirit.front());
    GetNode().Show();
}

// Takes a row back to its plain look by undoing the text colours, the second value and the middle
// mark that SetAfterSpirit adds. The icon colour is not touched here; SetTargetSpirit restores it
// for rows that hold an effect.
void SpiritCompromiseUiView::ResetExtras(Node& row) {
    row.Need<Text>("EfBG/EfName").color = defaultIconC;
    row.Need<Text>("EfBG/Value").color = Color{};
    row.Need<Text>("EfBG/SpiritValueAfter").SetText("");
    row.At("EfBG/MidMark").Hide();
}

void SpiritCompromiseUiView::SetTargetSpirit(const SpiritModel& spirit) {
    targetIcon->sprite = spirit.Icon();
    targetNameLv->SetText(SpiritViews::NameLv(spirit));
    // The casts keep this from being an integer division: 30 of 120 gives 0.25, where integers
    // would give 0. A maximum of 0 shows an empty bar instead of dividing by it.
    targetExpSlider->SetValue(spirit.MaxExp() > 0 ? static_cast<float>(spirit.Exp()) / static_cast<float>(spirit.MaxExp()) : 0);
    targetExpValue->SetText(Format(SpiritViews::expValueF, Num(spirit.Exp()), Num(spirit.MaxExp())));
    afterLvArrow->Hide();
    afterLv->SetText("");
    const auto& effects = spirit.EfsRef();
    for (int k = 0; k < std::ssize(targetEfsTrans); ++k) {
        Node& row = *targetEfsTrans[k];
        if (k < std::ssize(effects)) {
            SpiritViews::ShowEffect(row, effects[k]);
            row.Need<Image>("EfBG/EfIcon").color = defaultIconC;
        } else {
            SpiritViews::CleanEffect(row);
        }
        ResetExtras(row);
    }
    // Evolution is open while the target has fewer than three status entries, so one with 2
    // qualifies and one with 3 does not. Intensify is open below MaxLv.
    if (compromiseType == CompromiseType::Evolution) {
        selfCanCompromise = spirit.status.size() < 3;
        compromiseBtn->SetInteractable(selfCanCompromise);
        compromiseBtn->SetLabel(title->GetText());
    } else {
        selfCanCompromise = spirit.Lv() < SpiritModel::MaxLv;
        compromiseBtn->SetInteractable(selfCanCompromise);
        compromiseBtn->SetLabel(selfCanCompromise ? title->GetText() : Localize::Txt("Common_Lv_Max"));
    }
    // Applied last, so that an otherwise eligible target with nothing to consume says so, while a
    // target at its maximum keeps the label chosen above.
    if (selfCanCompromise && !HasCandidates()) compromiseBtn->SetLabel(Localize::Txt("Spirit_None_To_Pick"));
    // Remembered as the number of rows the target fills by itself; SetAfterSpirit uses it to tell
    // a growing effect from a new one.
    targetEfsCount = static_cast<int>(effects.size());
}

void SpiritCompromiseUiView::CleanSelSpirit() {
    selIcon->GetNode().Hide();
    selNameLv->SetText("");
    selExpValue->SetText("");
    selExpSlider->SetValue(0);
    for (const auto& row : selEfsTrans) SpiritViews::CleanEffect(*row);
    compromiseBtn->SetInteractable(false);
}

void SpiritCompromiseUiView::SetSelSpirit(SpiritModel& spirit) {
    selIcon->GetNode().Show();
    selIcon->sprite = spirit.Icon();
    selNameLv->SetText(SpiritViews::NameLv(spirit));
    selExpSlider->SetValue(spirit.MaxExp() > 0 ? static_cast<float>(spirit.Exp()) / static_cast<float>(spirit.MaxExp()) : 0);
    selExpValue->SetText(Format(SpiritViews::expValueF, Num(spirit.Exp()), Num(spirit.MaxExp())));
    SpiritViews::ShowEffects(selEfsTrans, spirit);
    for (Node* other : spiritIconContent->Children()) other->At("Selected").SetShown(other->Name() == spirit.Key());
    // The shared owner is taken from the candidate list, since the parameter is only a reference.
    // A spirit outside that list leaves _selModel unchanged.
    for (const auto& candidate : _canSelSpirit) {
        if (candidate.get() == &spirit) _selModel = candidate;
    }
    // The target itself is not written here; the result lives in _afterModel until DoCompromise
    // applies it. The call that receives spend has to come before SetSpend, which shows it.
    _afterModel = std::make_unique<SpiritModel>(compromiseType == CompromiseType::Evolution
                                                    ? _targetModel->EvoluteWith(spirit, spend)
                                                    : _targetModel->IntensityWith(spirit, spend));
    SetAfterSpirit(*_afterModel);
    const int crystals = Core::Creatures::Hero::Instance() ? Core::Creatures::Hero::Instance()->Crystal : 0;
    SetSpend(crystals, spend, crystals - spend);
}

// Sorts the rows by comparing the preview's effects with targetEfsCount. With a count of 1 and a
// preview of 2 effects, row 0 shows its grown value if the level changes, row 1 is drawn
// highlighted as a new effect, and row 2 is cleaned.
void SpiritCompromiseUiView::SetAfterSpirit(const SpiritModel& preview) {
    const bool levelChanges = preview.Lv() != _targetModel->Lv();
    afterLv->SetText(levelChanges ? "Lv." + ToText(preview.Lv()) : "");
    afterLvArrow->SetShown(levelChanges);
    targetExpSlider->SetValue(preview.MaxExp() > 0 ? static_cast<float>(preview.Exp()) / static_cast<float>(preview.MaxExp()) : 0);
    targetExpValue->SetText(Format(SpiritViews::expValueF, Num(preview.Exp()), Num(preview.MaxExp())));
    const auto& effects = preview.EfsRef();
    for (int k = 0; k < std::ssize(targetEfsTrans); ++k) {
        Node& row = *targetEfsTrans[k];
        if (k < std::ssize(effects) && k < targetEfsCount) {
            if (levelChanges) {
                auto& after = row.Need<Text>("EfBG/SpiritValueAfter");
                after.SetText(Format(SpiritViews::efValueF, SpiritViews::ValueText(effects[k].value)));
                after.color = newEfTextC;
                row.Need<Image>("EfBG/MidMark").sprite = Sprite::Load(arrowImagePath);
                row.At("EfBG/SpiritValueAfter").Show();
                row.At("EfBG/MidMark").Show();
            } else {
                // With the level unchanged there is no second value to show, and marks left by a
                // previously selected candidate have to go.
                ResetExtras(row);
            }
        } else if (k < std::ssize(effects)) {
            SpiritViews::ShowEffect(row, effects[k]);
            row.Need<Image>("EfBG/EfIcon").color = newEfTextC;
            row.Need<Text>("EfBG/EfName").color = newEfTextC;
            row.Need<Text>("EfBG/Value").color = newEfTextC;
            row.Need<Text>("EfBG/SpiritValueAfter").SetText("");
            row.Need<Image>("EfBG/MidMark").sprite = Sprite::Load(plusImagePath);
            row.At("EfBG/MidMark").Show();
            row.At("EfBG/NoValue").Hide();
        } else {
            ResetExtras(row);
            if (k >= targetEfsCount) SpiritViews::CleanEffect(row);
        }
    }
}

void SpiritCompromiseUiView::SetSpend(int nowCrystal, int cost, int remain) {
    costInfo->SetText(Format(Localize::Txt("Village_Format_CostInfo_Crystal"), Num(cost)));
    const auto amounts = VillageText::PriceStep(nowCrystal, remain);
    beforeCrystal->SetText(amounts.now);
    afterCrystal->SetText(amounts.after);
    // Exactly 0 left is still affordable: 120 crystals at a cost of 120 stay yellow with the
    // button enabled, while 100 crystals leave -20, turn red and disable it.
    afterCrystal->color = remain < 0 ? VillageText::kRed : VillageText::kYellow;
    // Without this guard a change in crystals would overwrite the labels for a target at its limit
    // or an empty candidate list, and could enable the button.
    if (selfCanCompromise && HasCandidates()) {
        compromiseBtn->SetInteractable(remain >= 0 && _selModel);
        compromiseBtn->SetLabel(remain < 0 ? Localize::Txt("Common_No_Crystal") : title->GetText());
    }
}

void SpiritCompromiseUiView::OnClickCompromise() {
    if (!_selModel) return;
    // A spirit linked to equipment is consumed only after the player confirms; an unlinked one
    // goes straight through.
    if (_selModel->connectId.empty()) return DoCompromise();
    comfireWindow->Show();
}

void SpiritCompromiseUiView::DoCompromise() {
    // Checked again because the call may come from the confirmation panel, some time after the
    // button was pressed.
    if (!_selModel || !_afterModel) return;
    const auto hero = Core::Creatures::Hero::Instance();
    if (!hero || hero->Crystal < spend) return; // no fusion takes the crystals below 0
    SpiritModel& target = *_targetModel;
    // This local owner keeps the consumed spirit usable after it has left the controller and the
    // candidate list.
    const std::shared_ptr<SpiritModel> consumed = _selModel;
    target.SetPreToModel(*_afterModel);
    SpiritsController::Remove(*consumed);
    if (compromiseType == CompromiseType::Evolution) {
        // The target has already taken on its new state, so every remaining candidate is tested
        // again: one that suited it before may no longer do so.
        std::erase_if(_canSelSpirit, [&](const auto& c) { return c == consumed || !c->CanEvolueCompromiseTo(target); });
    } else {
        std::erase(_canSelSpirit, consumed);
    }
    for (Node* cellNode : spiritIconContent->Children()) {
        const bool kept = std::ranges::any_of(_canSelSpirit, [&](const auto& c) { return c->Key() == cellNode->Name(); });
        if (!kept) cellNode->DestroyNow();
    }
    consumed->Delete();
    // The equipment keeps its own side of the link, which would otherwise name a spirit that is
    // gone.
    if (!consumed->connectId.empty()) {
        if (EquipItemModel* item = EquipManager::Instance().GetModels(consumed->connectId)) item->DisconnectSpirit();
    }
    const int cost = spend;
    // Reported as the fusion that it is, by the reasons the older inventory gives its fusions.
    hero->ReduceCrystalWithBuff(cost, compromiseType == CompromiseType::Evolution ? "进化融合" : "强化融合");
    // Redraws the applied state and renews targetEfsCount and selfCanCompromise, so that the next
    // preview is compared with the new target, not the old one.
    SetTargetSpirit(target);
    if (compromiseType == CompromiseType::Evolution) SpiritModel::OnCreateNew(static_cast<int>(target.status.size()));
    Managers::AnalyticsManager::CustomEvent(compromiseType == CompromiseType::Evolution ? "evolve_spirit" : "upgrade_spirit",
                                            {{"name", target.Key()}, {"level", target.Lv()},
                                             {"status", target.StatusLine()}, {"spendCrystal", cost}});
    // Preview and selection are dropped before OnCompromise is raised; a DoCompromise call made
    // from a listener then returns at its first check.
    _afterModel.reset();
    _selModel.reset();
    spend = 0;
    OnCompromise(compromiseType);
    if (!_canSelSpirit.empty()) {
        // The window picks the next material by itself: a press still on its way was meant for the one just fed in.
        SetSelSpirit(*_canSelSpirit.front());
        compromiseBtn->MarkChanged();
    } else {
        noSpiritText->Show();
        CleanSelSpirit();
        compromiseBtn->SetInteractable(false);
        compromiseBtn->SetLabel(Localize::Txt("Spirit_None_To_Pick"));
    }
}

} // namespace Vellmor
