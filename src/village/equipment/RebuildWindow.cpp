/*
 * Runs the window in which gold or crystals buy a new roll of an item's effect values.
 * EquipmentInitial has to come before any press on a pay button, because both handlers use the
 * stored item without a null check. From then on OnFrame rewrites the prices whenever a balance
 * changes. Either payment collects the keep flags, rolls, charges the hero and shows the result,
 * and the window stays open for another roll.
 */
#include "village/equipment/RebuildWindow.h"

#include "combat/creatures/Hero.h"
#include "foundation/Localize.h"
#include "foundation/screens/Modal.h"
#include "platform/Format.h"
#include "village/equipment/EquipItemModel.h"
#include "village/shop/VillageText.h"

namespace Vellmor::Modules::Village {

using Core::Creatures::Hero;

using VillageText::Num;

void RebuildWindow::Wire(Fields& fields) {
    fields("titleText", titleText)("itemLvTitle", itemLvTitle)("itemImage", itemImage)("itemName", itemName);
    fields("itemLevel", itemLevel);
    rows.Wire(fields);
    static constexpr std::array<const char*, 3> kKeepNames{"itemEf1RebuildIcon", "itemEf2RebuildIcon", "itemEf3RebuildIcon"};
    for (size_t k = 0; k < 3; ++k) fields(kKeepNames[k], efRebuildIcon[k]);
    fields("costInfoText", costInfoText)("costText1", costText1)("costText2", costText2)("costIcon", costIcon);
    fields("payButton", payButton)("costInfoCrystalText", costInfoCrystalText)("costCrystalText1", costCrystalText1);
    fields("costCrystalText2", costCrystalText2)("costCrystalIcon", costCrystalIcon)("payCrystalButton", payCrystalButton);
    fields("costText2DefaultColor", costText2DefaultColor)("closeButton", closeButton)("coin", coin)("crystal", crystal);
}

void RebuildWindow::OnFirstFrame() {
    titleText->SetText(Localize::Txt("Village_Rebuild_Title"));
    itemLvTitle->SetText(Localize::Txt("Village_Item_Lv"));
    closeButton->onClick.Add(this, [this] {
        // The modal layer is told first, while the node still exists.
        Modal::Close(GetNode());
        GetNode().Destroy();
    });
    payButton->onClick.Add(this, &RebuildWindow::GoldRebuild);
    payCrystalButton->onClick.Add(this, &RebuildWindow::CrystalRebuild);
}

void RebuildWindow::EquipmentInitial(EquipItemModel& model, const VillageText::RankSets& rankSets) {
    _model = &model;
    _rankSets = rankSets;
    itemImage->sprite = model.Icon();
    itemLevel->SetText(ToText(model.lv));
    const auto hero = Hero::Instance();
    // Without a hero the talent counts as 0, which hides the keep toggles below.
    const float talent = hero ? hero->GetTalentValue("tl-village-rebuild", 1, false) : 0.0f;
    int unlocked = 0;
    for (int k = 0; k < 3; ++k) {
        const auto i = static_cast<size_t>(k);
        // A row for which ShowRow returns false gets no texts here, and its hidden toggle can't
        // count as kept in KeepFlags.
        if (!rows.ShowRow(k, model, model.lv >= model.EfUnlockLv(k))) {
            efRebuildIcon[i]->GetNode().Hide();
            continue;
        }
        rows.limit[i]->SetText(ToText(model.EfValue(k)));
        // The range runs from half the limit up to the limit, so a limit of 40 reads "(20~40)".
        rows.preview[i]->SetText(Format(EfLimitF, model.EfLimit(k) / 2, model.EfLimit(k)));
        efRebuildIcon[i]->GetNode().SetShown(talent > 0);
        ++unlocked;
    }
    // With a single unlocked effect the toggle can't be pressed, since keeping the only value
    // would leave nothing to roll.
    for (const auto& toggle : efRebuildIcon) toggle->SetInteractable(unlocked > 1);
    costIcon->sprite = coin;
    costCrystalIcon->sprite = crystal;
    costInfoText->SetText(Format(Localize::Txt("Village_Format_CostInfo"), Num(model.ReCostGold()), Localize::Txt("Common_Gold")));
    costInfoCrystalText->SetText(
        Format(Localize::Txt("Village_Format_CostInfo"), Num(model.ReCostCrystal()), Localize::Txt("Common_Crystal")));
    RebuildUI();
}

void RebuildWindow::OnFrame() {
    const auto hero = Hero::Instance();
    if (!_model || !hero) return;
    const std::pair balance{hero->Gold, hero->Crystal};
    // An empty lastBalance equals no pair, so the first frame with an item and a hero always
    // writes. The pair holds both currencies, so a change in either one refreshes both prices.
    if (lastBalance == balance) return;
    lastBalance = balance;
    // Widened to 64 bits before the subtraction. With 300 gold and a price of 500 the second
    // amount passed is -200.
    const auto gold = VillageText::PriceStep(hero->Gold, int64_t{hero->Gold} - _model->ReCostGold());
    costText1->SetText(gold.now);
    costText2->SetText(gold.after);
    // The gold button stays pressable even when gold is short, because GoldRebuild answers a
    // shortage with the money tree offer.
    payButton->SetInteractable(true);
    payButton->SetLabel(Localize::Txt("Village_Rebuild"));
    costText2->color = costText2DefaultColor;
    VillageText::ShowCrystalPrice(*costCrystalText1, *costCrystalText2, *payCrystalButton, hero->Crystal,
                                  _model->ReCostCrystal(), costText2DefaultColor);
}

std::array<bool, 3> RebuildWindow::KeepFlags() const {
    std::array<bool, 3> keep{};
    // A toggle that is on but hidden doesn't count: on, on, off with the second one hidden gives
    // true, false, false.
    for (int k = 0; k < 3; ++k) keep[k] = efRebuildIcon[k]->IsOn() && efRebuildIcon[k]->GetNode().IsShown();
    return keep;
}

void RebuildWindow::GoldRebuild() {
    const auto hero = Hero::Instance();
    // Read once before the roll, so the amount checked is the amount charged.
    const int price = _model->ReCostGold();
    if (hero->Gold >= price) {
        const auto keep = KeepFlags();
        _model->ReBuild(keep[0], keep[1], keep[2]);
        hero->ReduceGold(price);
        ShowResult();
        return;
    }
    VillageText::OpenMoneyTreeOfferClosing(GetNode());
}

void RebuildWindow::CrystalRebuild() {
    const auto hero = Hero::Instance();
    const int price = _model->ReCostCrystal();
    if (hero->Crystal < price) return; // a press in the frame the balance fell short takes nothing below 0
    const auto keep = KeepFlags();
    _model->ReBuildCrystal(keep[0], keep[1], keep[2]);
    hero->ReduceCrystal(price, "重铸装备");
    ShowResult();
}

// Each result is seen before the next one can be paid for, so a double tap does not pay twice and overwrite the first.
void RebuildWindow::ShowResult() {
    RebuildUI();
    // Both buttons are marked whichever one paid, since a press on either would replace the values
    // just rolled.
    payButton->MarkChanged();
    payCrystalButton->MarkChanged();
}

// Rewrites what a roll can change: the rank label in the name and the current values. The ranges
// written by EquipmentInitial stay as they are.
void RebuildWindow::RebuildUI() {
    EquipItemModel& m = *_model;
    const std::string name = VillageText::ForLanguage(m.NameSc(), m.NameTc(), m.NameJp(), m.NameEn(), m.Name());
    itemName->SetText(VillageText::NameWithRank(name, _rankSets, m.EfsRank()));
    for (int k = 0; k < 3; ++k) {
        // Rows below their unlock level are left untouched.
        if (m.lv >= m.EfUnlockLv(k)) rows.limit[static_cast<size_t>(k)]->SetText(ToText(m.EfValue(k)));
    }
}

} // namespace Vellmor::Modules::Village
