/*
 * Drives the price button of the older shop cells. While shown, it receives each item that the two
 * detail panels announce; UpdateStatus turns the item's record into one status, and FormatUi
 * paints whatever that status is. OnFrame compares the price with the hero's balance again and
 * repaints, so a status set anywhere shows by the next frame. A press goes through ActionSender to
 * the handler in OnUnlockScroll, which the scroll panel sets.
 */
#include "village/shop/older/PayButton.h"

#include "combat/creatures/Hero.h"
#include "foundation/Localize.h"
#include "village/shop/VillageText.h"
#include "village/shop/older/ShopItem.h"

namespace Vellmor::UI {

using Modules::Village::ItemDetails;
using Modules::Village::ScrollDetails;
using Modules::Village::ShopItem;
using Spreadsheets::ItemType;

void PayButton::Wire(Fields& fields) {
    fields("function", function, {"Upgrade", "Rebuild", "UnlockScroll"});
    fields("currency", currency, {"Gold", "Sp", "Crystal", "Soul", "Leaf"});
    fields("name", name)("action", action)("NotAcquired", NotAcquired)("Lock", Lock)("Undeveloped", Undeveloped);
    fields("Interpreted", Interpreted)("Maximit", Maximit)("icon", icon)("lockColor", lockColor)("unlockColor", unlockColor);
}

// The parts are found by their place in the prefab: child 0 holds the label, child 1 the currency
// picture and price, child 2 the state text. Reordering the children breaks these lookups.
void PayButton::OnCreate() {
    Node& node = GetNode();
    label = node.Child(0).GetInChildren<Text>(true);
    currencyImage = node.Child(1).Child(0).Child(0).Get<Image>();
    priceText = node.Child(1).Child(1).Get<Text>();
    actionGroup = node.Child(2);
    actionText = node.Child(2).Child(0).Get<Text>();
    style = node.Get<Image>();
    button = node.Get<Button>();
    button->onClick.Add(this, &PayButton::ActionSender);
    label->SetText(Localize::Txt(name));
    currencyImage->sprite = icon;
}

void PayButton::OnShow() {
    ItemDetails::OnUiUpdated.Add(this, &PayButton::UpdateStatus);
    ScrollDetails::OnUiUpdated.Add(this, &PayButton::UpdateStatus);
}

// The two events are static and outlive the button, so it must take itself off them.
void PayButton::OnHide() {
    ItemDetails::OnUiUpdated.Remove(this);
    ScrollDetails::OnUiUpdated.Remove(this);
}

// Without a hero the balance is 0, which makes a price above 0 unaffordable. A currency other than
// gold reads as crystals, so callers ask only for those two.
int64_t PayButton::Balance() const {
    const auto hero = Core::Creatures::Hero::Instance();
    if (!hero) return 0;
    return currency == Currency::Gold ? hero->Gold : hero->Crystal;
}

// Takes only a ShopItem and throws std::bad_cast for another Item. Unlocking is tested first, then
// running or finished work; only what passes these tests is priced.
void PayButton::UpdateStatus(Modules::Village::Item& item) {
    auto* cell = dynamic_cast<ShopItem*>(&item);
    if (!cell) throw std::bad_cast();
    const auto& record = cell->saveData;
    const bool unlocked = cell->IsUnlock();
    bool priced = false;
    switch (cell->ItemType) {
    case ItemType::Weapon:
    case ItemType::Armor:
    case ItemType::Accessory:
        if (!unlocked) _status = Status::Lock;
        else if (function == Function::Upgrade && record.isUpgrading) _status = Status::Action;
        else if (function == Function::Rebuild && record.Level <= 0) _status = Status::Undeveloped;
        else priced = true;
        break;
    case ItemType::Scroll:
        if (!unlocked) _status = Status::NotAcquired;
        else if (function == Function::UnlockScroll && record.isUpgrading) _status = Status::Action;
        else if (record.isFinished) _status = Status::Interpreted;
        else priced = true;
        break;
    // Other kinds keep the status they had and are priced again only from Unlock.
    default: priced = _status == Status::Unlock; break;
    }
    if (priced) {
        _status = Status::Unlock;
        if (function == Function::UnlockScroll) {
            _cost = cell->UgGoldAfterTalent();
            priceText->SetText(ToText(_cost));
        }
        // For equipment the level picks the currency over the wired one: levels 0, 5 and 10 cost
        // crystals, 1 to 4 gold.
        if (cell->ItemType <= ItemType::Accessory) currency = record.Level % 5 == 0 ? Currency::Crystal : Currency::Gold;
        if (currency == Currency::Gold || currency == Currency::Crystal) {
            // Strictly less: a balance of 300 covers a price of 300.
            _status = CheckExpression(Balance(), _cost, Condition::LessThan) ? Status::LackOfRes : Status::Unlock;
        }
    }
    FormatUi();
}

void PayButton::OnFrame() {
    if (_status == Status::Unlock && (currency == Currency::Gold || currency == Currency::Crystal)) {
        _status = CheckExpression(Balance(), _cost, Condition::LessThan) ? Status::LackOfRes : Status::Unlock;
    }
    FormatUi();
}

void PayButton::FormatUi() {
    const auto showAll = [this](bool shown) {
        for (Node* child : GetNode().Children()) child->SetShown(shown);
    };
    // The state text sits in one of the children that showAll hides, so actionGroup has to be
    // shown after it.
    const auto locked = [&](const std::string& text) {
        style->color = lockColor;
        button->SetInteractable(false);
        showAll(false);
        actionGroup->Show();
        actionText->SetText(text);
    };
    switch (_status) {
    case Status::Unlock:
        style->color = unlockColor;
        button->SetInteractable(true);
        showAll(true);
        actionGroup->Hide();
        priceText->color = Color{};
        break;
    case Status::LackOfRes:
        style->color = lockColor;
        button->SetInteractable(false);
        showAll(true);
        actionGroup->Hide();
        priceText->color = VillageText::kRed;
        break;
    case Status::Action: locked(Localize::Txt(action)); break;
    case Status::NotAcquired: locked(Localize::Txt(NotAcquired)); break;
    case Status::Lock: locked(Localize::Txt(Lock)); break;
    case Status::Undeveloped:
        if (function == Function::Rebuild) {
            locked(Localize::Txt(Undeveloped));
        } else if (function == Function::Upgrade) {
            style->color = unlockColor;
            button->SetInteractable(true);
            showAll(true);
            actionGroup->Hide();
        }
        break;
    case Status::Interpreted: locked(Localize::Txt(Interpreted)); break;
    case Status::Maximit: locked(Localize::Txt(Maximit)); break;
    }
}

void PayButton::ActionSender() {
    if (function == Function::Rebuild) return;
    // The status changes and the button is locked before the handler runs, so a second press
    // cannot charge again.
    _status = Status::Action;
    FormatUi();
    if (function == Function::UnlockScroll && *OnUnlockScroll) (*OnUnlockScroll)();
}

} // namespace Vellmor::UI
