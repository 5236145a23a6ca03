/*
 * Fills the header and the three effect rows that the item windows share, reading from an
 * EquipItemModel without changing it. Wire binds the widgets to their template names and must run
 * before a row is shown. Show then asks ShowRow whether a row is open, and only an open row gets
 * its range, preview and arrow.
 */
#include "village/equipment/ItemWindowRows.h"

#include "foundation/Localize.h"
#include "foundation/boot/GameManager.h"
#include "platform/Format.h"
#include "village/equipment/EfsIconData.h"
#include "village/equipment/EquipItemModel.h"
#include "village/shop/VillageText.h"

namespace Vellmor::Modules::Village {

void ShowItemHeader(const EquipItemModel& model, const std::string& itemNameText, Image& image, Text& name,
                    Text& levelDesc, Text& level) {
    image.sprite = model.Icon();
    // Below level 1 the item is not made yet: the level number is blanked and the model's own name
    // is used instead of the caller's text.
    if (model.lv < 1) {
        name.SetText(model.Name());
        levelDesc.SetText(Localize::Txt(model.IsLock() ? "Village_No_Unlock" : "Village_No_Make"));
        levelDesc.color = VillageText::kNotMade;
        level.SetText("");
    } else {
        name.SetText(itemNameText);
        levelDesc.SetText(Localize::Txt("Village_Item_Lv"));
        levelDesc.color = VillageText::kLevelOrange;
        level.SetText(ToText(model.lv));
    }
}

void ItemEffectRows::Wire(Fields& fields) {
    static constexpr std::array<std::array<const char*, 5>, 3> kNames{{
        {"itemEf1Name", "itemEf1Icon", "itemEf1Limit", "itemEf1LimitPreview", "itemEf1Lock"},
        {"itemEf2Name", "itemEf2Icon", "itemEf2Limit", "itemEf2LimitPreview", "itemEf2Lock"},
        {"itemEf3Name", "itemEf3Icon", "itemEf3Limit", "itemEf3LimitPreview", "itemEf3Lock"}}};
    for (size_t k = 0; k < 3; ++k) {
        fields(kNames[k][0], name[k])(kNames[k][1], icon[k])(kNames[k][2], limit[k]);
        fields(kNames[k][3], preview[k])(kNames[k][4], lock[k]);
    }
}

bool ItemEffectRows::ShowRow(int k, const EquipItemModel& model, bool open) {
    const auto i = static_cast<size_t>(k);
    // A closed row returns before its icon, name and limit are touched, so they keep whatever they
    // held before.
    if (!open) {
        lock[i]->Show();
        lock[i]->Need<Text>("Text").SetText(Format(Localize::Txt("Village_Format_EfValueLock"), model.EfUnlockLv(k)));
        preview[i]->SetText("");
        return false;
    }
    lock[i]->Hide();
    icon[i]->sprite = EfsIconData::Get().GetIcon(model.GetEfType(k));
    // An effect type without a table row leaves the name text as it was.
    if (const auto* row = GameManager::EfTypeDataDict().Find(EnumName(model.GetEfType(k)))) name[i]->SetText(row->Name());
    return true;
}

void ItemRangeRows::Wire(Fields& fields) {
    // This Wire hides the base one, so the base widgets need an explicit call to be bound.
    ItemEffectRows::Wire(fields);
    static constexpr std::array<const char*, 3> kNames{"itemEf1ChangeIcon", "itemEf2ChangeIcon", "itemEf3ChangeIcon"};
    for (size_t k = 0; k < 3; ++k) fields(kNames[k], change[k]);
}

void ItemRangeRows::Show(const EquipItemModel& model) {
    const std::array<int, 3> next = model.UpgradeEfs();
    for (int k = 0; k < 3; ++k) {
        const auto i = static_cast<size_t>(k);
        // With an unlock level of 5, an item at level 4 passes (4 + 1 >= 5) and one at level 3
        // gets the cover.
        if (!ShowRow(k, model, model.lv + 1 >= model.EfUnlockLv(k))) {
            change[i]->Hide();
            continue;
        }
        const int top = model.EfLimit(k);
        // The low end is half the limit in whole numbers, so a limit of 25 reads "+ 12~25".
        limit[i]->SetText(model.lv < 1 ? "+ 0" : Format(EfLimitF, top / 2, top));
        const bool shown = next[i] >= 1;
        preview[i]->SetText(shown ? Format(EfLimitF, next[i] / 2, next[i]) : "");
        change[i]->SetShown(shown);
    }
}

} // namespace Vellmor::Modules::Village
