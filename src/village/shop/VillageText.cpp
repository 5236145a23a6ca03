/*
 * Turns amounts, colours, ranks and languages into the texts that village windows show, and opens
 * the money tree offer. PriceStep writes a balance and what is left after a price in the same
 * form, choosing between Num, InSteps and Grouped so that the price can be seen between the two.
 * ShowCrystalPrice builds on it for a whole price row, with its button and colour.
 */
#include "village/shop/VillageText.h"

#include <array>

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/LocalizationManager.h"
#include "foundation/Localize.h"
#include "foundation/MathHelper.h"
#include "foundation/screens/CommonConfirmWindow.h"
#include "foundation/screens/Modal.h"
#include "platform/Format.h"
#include "platform/Strings.h"
#include "rewards/bonus/SubBonusUi.h"

namespace Vellmor::VillageText {

// Negative input counts as zero, such as the -1 of a timer that does not run.
std::string Countdown(int seconds) { return TimeSpan::FromSeconds(std::max(seconds, 0)).ToString(); }

std::string NoBreak(const std::string& text) { return Replace(text, " ", no_breaking_space); }

std::string Num(int64_t value) { return MathHelper::NumToStr(static_cast<float>(value)); }

namespace {

std::string Grouped(int64_t value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    // Inserting from the right keeps the earlier positions valid: 1234567 becomes 1234,567 and
    // then 1,234,567. Stopping above zero avoids a leading comma on six digits.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<size_t>(i), ",");
    return value < 0 ? "-" + digits : digits;
}

// In steps of `step` (a whole number of units), cut towards the lower amount as the top bar cuts.
std::string InSteps(int64_t value, int64_t unit, int64_t step, int decimals, const char* suffix) {
    // Integer division cuts towards zero, so a negative value is rounded up in size first: -15000
    // in steps of 10000 gives -2, not -1.
    const int64_t steps = value >= 0 ? value / step : -((-value + step - 1) / step);
    const int64_t perUnit = unit / step;
    // 12345678 in steps of 10000 is 1234 steps, 100 to the million: whole 12, part 34, written
    // 12.34M.
    const int64_t whole = steps / perUnit, part = steps % perUnit;
    // A whole part of zero loses the sign, so -2 steps need it added to read -0.02M.
    std::string text = (steps < 0 && whole == 0 ? "-" : "") + std::to_string(whole);
    if (decimals > 0) {
        std::string fraction = std::to_string(part < 0 ? -part : part);
        // Padded on the left, so with two decimals a part of 5 becomes 05.
        text += "." + std::string(static_cast<size_t>(decimals) - fraction.size(), '0') + fraction;
    }
    return text + suffix;
}

} // namespace

Amounts PriceStep(int64_t balance, int64_t after) {
    const int64_t price = balance - after;
    const int64_t larger = std::max(balance, after);
    // The short form cuts to a tenth of its unit; it tells the price while that tenth is no more than the price.
    const int64_t tenth = larger >= 1'000'000 ? 100'000 : larger >= 10'000 ? 100 : 1;
    if (price == 0 || (price >= tenth || -price >= tenth)) return {Num(balance), Num(after)};
    // From 5200000 a price of 50000 is below the tenth of 100000 but covers five steps, giving
    // 5.20M and 5.15M. A price of 3000 falls through to 5,200,000 and 5,197,000.
    if (larger >= 1'000'000 && (price >= 10'000 || -price >= 10'000)) {
        return {InSteps(balance, 1'000'000, 10'000, 2, "M"), InSteps(after, 1'000'000, 10'000, 2, "M")};
    }
    return {Grouped(balance), Grouped(after)};
}

std::string Hex(Color color) {
    const auto channel = [](float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); };
    // Six digits and the terminator fit because the clamp holds each channel to two digits; 0.2
    // becomes 51, written 33. Alpha is left out.
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", channel(color.r), channel(color.g), channel(color.b));
    return text;
}

void RankSet::Wire(Fields& fields) { fields("key", key)("color", color); }

std::string NameWithRank(const std::string& name, const RankSets& rankSets, int rank) {
    // Also keeps the upper bound of the clamp below from becoming -1.
    if (rankSets.empty()) return name;
    const RankSet& set = rankSets[static_cast<size_t>(std::clamp(rank, 0, static_cast<int>(rankSets.size()) - 1))];
    return Format(ItemNameF3, name, Hex(set.color), Localize::Txt(set.key));
}

std::string ForLanguage(const std::string& sc, const std::string& tc, const std::string& jp, const std::string& en,
                        const std::string& previous) {
    const auto manager = LocalizationManager::Instance();
    const std::string language = manager ? manager->language : std::string(LocalizationManager::SimplifiedChinese);
    if (language == LocalizationManager::SimplifiedChinese) return sc;
    if (language == LocalizationManager::TraditionalChinese) return tc;
    if (language == LocalizationManager::Japanese) return jp;
    if (language == LocalizationManager::English) return en;
    Log::Error("没有找到该语言的对应数据：" + language);
    return previous;
}

void OpenMoneyTreeOffer(std::function<void()> afterApply) {
    auto& dialog = CommonConfirmWindow::Open(Localize::Txt("Village_GoToMoneyTree_Title"),
                                             Localize::Txt("Village_GoToMoneyTree_Desc"), [afterApply] {
                                                 using Controllers::SubBonus::SubBonusUi;
                                                 using Controllers::SubBonus::SubBonusUiController;
                                                 if (Ref<SubBonusUi> window = SubBonusUiController::Instance()) {
                                                     window->OpenMoneyTree(SubBonusUi::Entrance::Popup);
                                                 }
                                                 // Runs after a confirmation even when there is no
                                                 // bonus window to open.
                                                 if (afterApply) afterApply();
                                             });
    if (auto* image = dialog.applyButton->GetNode().Get<Image>()) image->color = {1, 0.8f, 0, 1};
}

void OpenMoneyTreeOfferClosing(Node& node) {
    const Ref<Node> window = node;
    OpenMoneyTreeOffer([window] {
        // The window may be gone by the time the player confirms, which the Ref shows.
        if (!window) return;
        Modal::Close(*window);
        window->Destroy();
    });
}

void ShowCrystalPrice(Text& balance, Text& after, Button& button, int crystals, int price,
                      Color normal) {
    // Widened before the subtraction, so the difference cannot overflow an int.
    const auto amounts = PriceStep(crystals, int64_t{crystals} - price);
    balance.SetText(amounts.now);
    after.SetText(amounts.after);
    const bool enough = crystals >= price;
    button.SetInteractable(enough);
    button.SetLabel(Localize::Txt(enough ? "Village_Rebuild_Crystal" : "Common_No_Crystal"));
    after.color = enough ? normal : kRed;
}

} // namespace Vellmor::VillageText
