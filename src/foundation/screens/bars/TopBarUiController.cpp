/*
 * Explains a currency when its block is tapped, and opens the money tree from a button.
 * `ResourceType`, `kCurrencies` and `currencies` share one index, which the click handlers cast
 * back to the enum. `ShowHint` leaves a single hint in view and starts the timer that hides it,
 * while `WriteHint` fills in the text from `HintText`. A language change goes through `WriteHint`
 * too, for a hint that is in view.
 */
#include "foundation/screens/bars/TopBarUiController.h"

#include "combat/creatures/Hero.h"
#include "engine/Engine.h"
#include "foundation/LocalizationManager.h"
#include "foundation/Localize.h"
#include "platform/Format.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"
#include "rewards/bonus/SubBonusUi.h"

namespace Vellmor::Controllers::UI {
namespace {

using Core::Creatures::Hero;
using ResourceType = TopBarUiController::ResourceType;

constexpr float kHintSeconds = 3; // real time

// The rows follow `ResourceType`. A new currency needs an enum value, a row in the same place and
// a larger `currencies` array.
constexpr struct {
    const char* blockField;
    const char* hintField;
    const char* textKey;
} kCurrencies[] = {{"goldBlock", "goldHint", "TopBarUi_GoldHint"},
                   {"crystalBlock", "crystalHint", "TopBarUi_CrystalHint"},
                   {"skpBlock", "skpHint", "TopBarUi_SkpHint"},
                   {"soulBlock", "soulHint", "TopBarUi_SoulHint"},
                   {"leafBlock", "leafHint", "TopBarUi_LeafHint"}};

// The soul and leaf texts read the hero's numbers and so need a hero; the other three are plain
// translations.
std::string HintText(ResourceType type) {
    const std::string pattern = Localize::Txt(kCurrencies[static_cast<size_t>(type)].textKey);
    const auto hero = Hero::Instance();
    if (type == ResourceType::Soul) return Replace(pattern, "{1}", ToText(hero->CalSoulWithBuff(hero->Level)));
    if (type != ResourceType::Leaf) return pattern;
    // Tested before the capacity, so a hero without the talent gets this text whatever the number
    // of leaves.
    if (hero->GetTalentLv("tl-leaf-max") == 0) return Localize::Txt("TopBarUi_LeafHint_unable");
    // With a capacity of 10, the tenth leaf brings this text; at 9 the hint still tells the time
    // to the next leaf.
    if (hero->Leaf >= Trunc(hero->GetTalentValue("tl-leaf-max"))) return Localize::Txt("TopBarUi_LeafHint_max");
    return Replace(pattern, "{1}", ToText(hero->GetNextLeafTime()));
}

} // namespace

void TopBarUiController::Wire(Fields& fields) {
    for (size_t i = 0; i < currencies.size(); ++i) {
        fields(kCurrencies[i].blockField, currencies[i].block)(kCurrencies[i].hintField, currencies[i].hint);
    }
    fields("moneyTreeButton", moneyTreeButton);
}

void TopBarUiController::OnCreate() {
    LocalizationManager::OnLanguageChange.Add(this, &TopBarUiController::UpdateUi);
    for (size_t i = 0; i < currencies.size(); ++i) {
        currencies[i].block->onClick.Add(this, [this, i] { ShowHint(static_cast<ResourceType>(i)); });
    }
    using Controllers::SubBonus::SubBonusUi;
    moneyTreeButton->onClick.Add(this, [] {
        // Without a window instance the tap does nothing.
        if (const auto window = Controllers::SubBonus::SubBonusUiController::Instance()) {
            window->OpenMoneyTree(SubBonusUi::Entrance::Popup);
        }
    });
}

// A hidden hint gets its text when it is next shown.
void TopBarUiController::UpdateUi() {
    for (size_t i = 0; i < currencies.size(); ++i) {
        if (currencies[i].hint->IsShown()) WriteHint(static_cast<ResourceType>(i));
    }
}

void TopBarUiController::ShowHint(ResourceType type) {
    // `at` throws on a value outside the enum, before any hint is touched.
    const Ref<Node> hint = currencies.at(static_cast<size_t>(type)).hint;
    for (const Currency& currency : currencies) currency.hint->SetShown(currency.hint == hint);
    // The real clock keeps the hint up for the same time at any game speed.
    After(
        kHintSeconds, [hint] { hint->Hide(); }, Clock::Real);
    WriteHint(type);
}

void TopBarUiController::WriteHint(ResourceType type) {
    Ref(currencies[static_cast<size_t>(type)].hint->GetInChildren<Text>())->SetText(HintText(type));
}

} // namespace Vellmor::Controllers::UI
