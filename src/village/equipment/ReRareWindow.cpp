/*
 * Runs the window that rerolls an item's effect values for gold or crystals. EquipmentInitial must
 * come before a reroll, since it stores the model and rank sets that the later steps read. A
 * reroll checks the balance, changes the model, takes the price and redraws the name and values
 * through ReRareUI. OnFrame watches the hero's gold and refreshes both prices when it changes. A
 * press on the gold button also destroys the window, while a crystal reroll leaves it open for
 * another.
 */
#include "village/equipment/ReRareWindow.h"

#include "combat/creatures/Hero.h"
#include "foundation/Localize.h"
#include "foundation/screens/Modal.h"
#include "platform/Format.h"
#include "village/equipment/EquipItemModel.h"
#include "village/shop/VillageText.h"

namespace Vellmor::Modules::Village {

using Core::Creatures::Hero;

using VillageText::Num;

void ReRareWindow::Wire(Fields& fields) {
    fields("itemImage", itemImage)("itemName", itemName)("itemLevel", itemLevel)("itemLevelDesc", itemLevelDesc);
    rows.Wire(fields);
    fields("costInfoText", costInfoText)("costText1", costText1)("costText2", costText2)("costIcon", costIcon);
    fields("costInfoCrystalText", costInfoCrystalText)("costCrystalText1", costCrystalText1);
    fields("costCrystalText2", costCrystalText2)("costCrystalIcon", costCrystalIcon);
    fields("costText2DefaultColor", costText2DefaultColor)("rerareButton", rerareButton);
    fields("rerareCrystalButton", rerareCrystalButton)("closeButton", closeButton)("coin", coin)("crystal", crystal);
}

void ReRareWindow::OnFirstFrame() {
    closeButton->onClick.Add(this, [this] {
        Modal::Close(GetNode());
        GetNode().Destroy();
    });
    rerareButton->onClick.Add(this, [this] {
        if (OnEquipmentUpgrade) OnEquipmentUpgrade();
        GetNode().Destroy();
    });
    rerareButton->onClick.Add(this, &ReRareWindow::GoldReroll);
    rerareCrystalButton->onClick.Add(this, &ReRareWindow::CrystalReroll);
}

void ReRareWindow::EquipmentInitial(EquipItemModel& model, const std::string& itemNameText,
                                    const VillageText::RankSets& rankSets) {
    // Only the address is kept, so the model must outlive the window; the ones EquipManager builds
    // live for the run.
    _model = &model;
    _rankSets = rankSets;
    ShowItemHeader(model, itemNameText, *itemImage, *itemName, *itemLevelDesc, *itemLevel);
    rows.Show(model);
    costIcon->sprite = coin;
    costCrystalIcon->sprite = crystal;
    costInfoText->SetText(Format(Localize::Txt("Village_Format_CostInfo"), Num(model.ReRareCostGold()), Localize::Txt("Common_Gold")));
    costInfoCrystalText->SetText(
        Format(Localize::Txt("Village_Format_CostInfo"), Num(model.ReRareCostCrystal()), Localize::Txt("Common_Crystal")));
    RefreshPrices();
    // Comes after ShowItemHeader and rows.Show because it overwrites the name and some of the
    // ranges they wrote.
    ReRareUI();
}

void ReRareWindow::OnFrame() {
    const auto hero = Hero::Instance();
    if (!_model || !hero || lastGold == hero->Gold) return;
    RefreshPrices();
}

void ReRareWindow::RefreshPrices() {
    const auto hero = Hero::Instance();
    if (!hero) return;
    lastGold = hero->Gold;
    // Widened to 64 bits before subtracting, so the difference cannot overflow; it goes below zero
    // when gold is short, as 300 against 500 gives -200.
    const auto gold = VillageText::PriceStep(hero->Gold, int64_t{hero->Gold} - _model->ReRareCostGold());
    costText1->SetText(gold.now);
    costText2->SetText(gold.after);
    costText2->color = costText2DefaultColor;
    // Stays pressable when gold is short, since GoldReroll answers that press with the money tree
    // offer.
    rerareButton->SetInteractable(true);
    rerareButton->SetLabel(Localize::Txt("Village_Rebuild"));
    VillageText::ShowCrystalPrice(*costCrystalText1, *costCrystalText2, *rerareCrystalButton, hero->Crystal,
                                  _model->ReRareCostCrystal(), costText2DefaultColor);
}

void ReRareWindow::GoldReroll() {
    const auto hero = Hero::Instance();
    // Read once before the reroll, so the sum tested is also the sum taken, even if ReRare changes
    // the price.
    const int price = _model->ReRareCostGold();
    if (hero->Gold >= price) {
        _model->ReRare(false);
        hero->ReduceGold(price);
        ReRareUI();
        return;
    }
    VillageText::OpenMoneyTreeOfferClosing(GetNode());
}

void ReRareWindow::CrystalReroll() {
    const auto hero = Hero::Instance();
    const int price = _model->ReRareCostCrystal();
    // The balance is refreshed when the gold changes; a press after the crystals fell short takes nothing.
    if (hero->Crystal < price) return RefreshPrices();
    _model->ReRare(true);
    hero->ReduceCrystal(price, "品质强化");
    ReRareUI();
    // Spending crystals does not change the gold that OnFrame watches, so the prices need this
    // direct refresh.
    RefreshPrices();
}

void ReRareWindow::ReRareUI() {
    EquipItemModel& m = *_model;
    const std::string name = VillageText::ForLanguage(m.NameSc(), m.NameTc(), m.NameJp(), m.NameEn(), m.Name());
    itemName->SetText(VillageText::NameWithRank(name, _rankSets, m.EfsRank()));
    for (int k = 0; k < 3; ++k) {
        // Unlocked effects show their exact value in place of the range. At level 4, an effect
        // that unlocks at 5 already has an open row but fails 5 <= 4, so it keeps the range from
        // rows.Show.
        if (m.EfUnlockLv(k) <= m.lv) rows.limit[static_cast<size_t>(k)]->SetText(ToText(m.EfValue(k)));
    }
}

} // namespace Vellmor::Modules::Village
