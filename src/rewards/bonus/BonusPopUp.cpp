/*
 * Fills the bonus pop-up with the amounts of a grant and decides what its OK button does. Init
 * sets the texts, shows an area for each positive amount and sizes the panel to the result.
 * SetCloseBtnOpenSpiritWnd may then replace the OK action, so it has to be called after Init. Wire
 * must have bound the fields before either runs.
 */
#include "rewards/bonus/BonusPopUp.h"

#include "foundation/Localize.h"
#include "foundation/MathHelper.h"
#include "platform/Format.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"
#include "rewards/bonus/SubBonusUi.h"

namespace Vellmor {
namespace {

constexpr Vec2 kOneAreaSize{700, 500};
constexpr Vec2 kManyAreasSize{700, 770};

} // namespace

void BonusPopUp::SetCloseBtnOpenSpiritWnd(int num, const std::string& rare) {
    // Without this, the handler from Init would stay and run as well.
    oKBtn->onClick.Clear();
    // `rare` is captured as a copy, because the click comes long after the caller's string may be
    // gone.
    oKBtn->onClick.Add(this, [this, num, rare] {
        GetNode().Hide();
        // With no controller the button just hides the pop-up.
        if (const auto window = Controllers::SubBonus::SubBonusUiController::Instance()) {
            window->OpenSpiritPopUpWnd(num, rare);
        }
    });
}

void BonusPopUp::Init(int skpAmount, int soulAmount, int goldAmount, int crystalAmount, int leafAmount, bool isDouble) {
    oKBtn->onClick.Clear();
    oKBtn->onClick.Add(this, [this] { GetNode().Hide(); });
    titleText->SetText(Localize::Txt("BonusPopUp_Title"));

    int shown = 0;
    // Handled apart from the others because it has a description text and ignores `isDouble`.
    skp.area->SetShown(skpAmount > 0);
    if (skpAmount > 0) {
        skp.name->SetText(Localize::Txt("BonusPopUp_Skp"));
        skp.value->SetText(ToText(skpAmount));
        skpDesc->SetText(Localize::Txt("BonusPopUp_SkpDesc"));
        ++shown;
    }
    const int m = isDouble ? 2 : 1;
    const struct {
        Area& area;
        int amount;
        const char* nameKey;
    } amounts[] = {{soul, soulAmount, "BonusPopUp_Soul"},
                   {gold, goldAmount, "BonusPopUp_Gold"},
                   {crystal, crystalAmount, "BonusPopUp_Crystal"},
                   {leaf, leafAmount, "BonusPopUp_Leaf"}};
    for (const auto& [area, amount, nameKey] : amounts) {
        area.area->SetShown(amount > 0);
        // The texts of a hidden area are left as they were; the next Init that shows it sets them
        // again.
        if (amount <= 0) continue;
        area.name->SetText(Localize::Txt(nameKey));
        area.value->SetText(MathHelper::NumToStr(static_cast<float>(SaturatingMultiply(amount, m))));
        ++shown;
    }
    // The small panel is for exactly one area: gold alone gets 700 by 500, gold and soul 700 by
    // 770. With no area shown, the large size applies.
    panel->SetSize(shown == 1 ? kOneAreaSize : kManyAreasSize);
}

void BonusPopUp::Wire(Fields& fields) {
    fields("titleText", titleText)("skpDesc", skpDesc)("panel", panel)("oKBtn", oKBtn);
    const struct {
        const char *area, *name, *value;
        Area& parts;
    } areas[] = {{"skpArea", "skpName", "skpValue", skp},
                 {"soulArea", "soulName", "soulValue", soul},
                 {"goldArea", "goldName", "goldValue", gold},
                 {"crystalArea", "crystalName", "crystalValue", crystal},
                 {"leafArea", "leafName", "leafValue", leaf}};
    // The names must match those in the scene data, and each row binds the three parts of one
    // area.
    for (const auto& [area, name, value, parts] : areas) fields(area, parts.area)(name, parts.name)(value, parts.value);
}

} // namespace Vellmor
