/*
 * Switches the village page between its five tabs and runs the shopkeeper's talk beside them. A
 * toggle's change calls Open or OpenSpiritView, which show one child of itemViewport, set the
 * detail panel from the toggle's state and pass the tab number on to ShopMaster::Initial. Initial
 * collects the rows for that tab and restarts Chat, a loop that picks its lines by CheckAction.
 * The tab number is one shared index: viewport children, shopConfigs entries and the item type of
 * the rows must keep the same order, 0 to 4.
 */
#include "village/shop/ShopManager.h"

#include "combat/creatures/Hero.h"
#include "foundation/Localize.h"
#include "foundation/LocalizationManager.h"
#include "foundation/boot/GameManager.h"
#include "foundation/screens/bars/BottomBar.h"
#include "village/equipment/EquipManager.h"
#include "village/equipment/VillageEquipUiView.h"
#include "village/shop/VillageText.h"
#include "village/shop/older/ShopItem.h"

namespace Vellmor::Modules::Village {

void ShopManager::Wire(Fields& fields) {
    fields("itemScrollView", itemScrollView)("itemViewport", itemViewport);
    fields("toggleWeapon", toggleWeapon)("toggleArmor", toggleArmor)("toggleAccessory", toggleAccessory);
    fields("toggleScroll", toggleScroll)("toggleSpirit", toggleSpirit);
    fields("textWeapon", textWeapon)("textArmor", textArmor)("textAccessory", textAccessory);
    fields("textScroll", textScroll)("textSpirit", textSpirit);
    fields.Optional("itemContent", itemContent).Optional("itemGo", itemGo).Optional("itemDetails", itemDetails);
}

void ShopManager::OnCreate() {
    equipmentDetailsUI = GetNode().Find("Showcases/Upper/EquipmentDetails");
    scrollDetailsUI = GetNode().Find("Showcases/Upper/ScrollDetails");
    spiritDetailsUI = GetNode().Find("Showcases/Upper/SpiritDetails");
    shopMaster = GetNode().GetInChildren<ShopMaster>(true);
    // The handlers carry only the tab number; Open reads the toggle itself, so one handler serves
    // for turning on and off.
    toggleWeapon->onValueChanged.Add(this, [this] { Open(0); });
    toggleArmor->onValueChanged.Add(this, [this] { Open(1); });
    toggleAccessory->onValueChanged.Add(this, [this] { Open(2); });
    toggleScroll->onValueChanged.Add(this, [this] { Open(3); });
    toggleSpirit->onValueChanged.Add(this, [this] { OpenSpiritView(); });
    LocalizationManager::OnLanguageChange.Add(this, &ShopManager::UpdateUi);
    BottomBar::OnMenuQuit.Add(this, [](BottomButtonType type) {
        if (type == BottomButtonType::Village && OnDisableAction.HasListeners()) OnDisableAction();
    });
    *ScrollItems = {};
    // LoadItems reaches Upgrade through this event, so the listener must be added before cells
    // with a running upgrade are loaded.
    OnUpgrade.Add(this, &ShopManager::Upgrade);
}

void ShopManager::LoadItems(const std::vector<const Spreadsheets::ItemData*>& rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
        auto& cell = Instantiate(itemGo, itemContent.Get()).Need<ShopItem>();
        ScrollItems->emplace_back(&cell);
        if (auto* toggle = cell.GetNode().Get<Toggle>()) toggle->SetGroup(itemContent->Get<ToggleGroup>());
        cell.UpdateMe(*rows[i]);
        cell.OnSelected = [](ShopItem& selected) { OnItemSelected(selected); };
        // The map holds one cell per key, so a key that is already in it throws here.
        if (GetShopItem->contains(rows[i]->key)) throw std::invalid_argument("An item with the same key has already been added: " + rows[i]->key);
        GetShopItem->emplace(rows[i]->key, &cell);
        if (i == 0) {
            if (auto* toggle = cell.GetNode().Get<Toggle>()) toggle->SetOn(true);
            itemDetails->UpdateUi(cell);
        }
        if (cell.saveData.isUpgrading) {
            Node& timer = cell.Timer();
            timer.Show();
            if (timer.ChildCount() > 1) timer.Child(1).Hide();
            // A saved upgrade is resumed: the event leads to Upgrade, which starts the cell unless
            // it is counting.
            if (OnUpgrade.HasListeners()) OnUpgrade(cell);
        }
    }
}

void ShopManager::Upgrade(ShopItem& cell) {
    if (!cell.IsCounting()) cell.Upgrade();
}

void ShopManager::OnShow() {
    UpdateUi();
    After(0, [this] {
        toggleSpirit->SetOn(false);
        toggleWeapon->SetOn(true);
        // Set directly as well, so the reset to weapons does not depend on the toggle reporting a
        // change.
        if (auto* page = VillageEquipUiView::Instance()) page->ChangeCategory("Weapon");
        if (OnEnableTabRed.HasListeners()) OnEnableTabRed();
    });
}

void ShopManager::UpdateUi() {
    textWeapon->SetText(Localize::Txt("Village_Weapon"));
    textArmor->SetText(Localize::Txt("Village_Armor"));
    textAccessory->SetText(Localize::Txt("Village_Accessory"));
    textScroll->SetText(Localize::Txt("Village_Scroll"));
    textSpirit->SetText(Localize::Txt("Village_Spirit"));
}

void ShopManager::Open(int itemType) {
    // Tab 4 is refused here because OpenSpiritView handles it; the check also keeps the index
    // inside the toggles array below.
    if (itemType < 0 || itemType > 3) throw std::out_of_range("itemType");
    for (int i = 0; i < itemViewport->ChildCount(); ++i) itemViewport->Child(i).SetShown(i == itemType);
    itemScrollView->SetContent(itemViewport->Child(itemType));
    if (itemType < 3) {
        const Toggle* toggles[] = {toggleWeapon.Get(), toggleArmor.Get(), toggleAccessory.Get()};
        const bool on = toggles[itemType]->IsOn();
        // The three equipment tabs share one detail panel, so only the category inside it changes
        // between them.
        equipmentDetailsUI->SetShown(on);
        if (on) {
            if (auto* page = VillageEquipUiView::Instance()) {
                page->ChangeCategory(std::array{"Weapon", "Armor", "Accessory"}[itemType]);
            }
            shopMaster->Initial(itemType);
        }
    } else {
        scrollDetailsUI->SetShown(toggleScroll->IsOn());
        if (toggleScroll->IsOn()) shopMaster->Initial(3);
    }
}

void ShopManager::UnlockAllSkill() {
    for (const auto& row : GameManager::ItemsDataArray()) {
        // Goes straight to the hero's skills; this loop leaves the scroll models and their saved
        // reading state as they are.
        if (row.itemType == ItemType::Scroll) Core::Creatures::Hero::Instance()->UnlockSkill(row.scroll, true);
    }
}

void ShopManager::OpenSpiritView() {
    // Child 4 holds the spirit list, after the four lists that Open handles.
    for (int i = 0; i < itemViewport->ChildCount(); ++i) itemViewport->Child(i).SetShown(i == 4);
    itemScrollView->SetContent(itemViewport->Child(4));
    spiritDetailsUI->SetShown(toggleSpirit->IsOn());
    shopMaster->Initial(4);
}

// The shopkeeper.

void ShopMaster::OnCreate() {
    // The lookups rest on child order: under the first child, child 0 leads to the room picture
    // and child 1 is the bubble.
    Node& scene = GetNode().Child(0);
    _chatBubble = scene.Child(1);
    _chatBubbleText = _chatBubble->GetInChildren<Text>(true);
    _interior = scene.Child(0).Child(0).Get<Image>();
    talk.emplace(static_cast<uint64_t>(Random::Looks::Range(0, 1 << 30)));
    // The line in her bubble is said again in the language of now.
    LocalizationManager::OnLanguageChange.Add(this, [this] {
        if (_saying) _chatBubbleText->SetText(LineOf(*_saying));
    });
}

void ShopMaster::Initial(int itemType) {
    // The tab must also have a config, since this method and Chat index shopConfigs by it.
    if (itemType < 0 || itemType > 4 || itemType >= std::ssize(shopConfigs)) throw std::out_of_range("itemType");
    if (itemType == 4) _isUpgradeOrUnlock = false;
    _currentData.clear();
    for (const auto& row : GameManager::Config().shopMaster.dataArray) {
        if (static_cast<int>(row.itemType) == itemType) _currentData.push_back(&row);
    }
    _currentItemType = itemType;
    const ShopConfig& config = shopConfigs[itemType];
    if (_interior) _interior->sprite = config.interior;
    _chatBubble->SetAnchoredPosition(config.chatBubblePos);
    // The old routine is stopped before the new one starts, so that two of them do not write to
    // the same bubble.
    chat.Stop();
    _chatBubble->Show(); // a tab changed during her pause between lines starts her next line at once
    chat = Start(Chat(itemType));
}

bool ShopMaster::CheckAction() const {
    using Spreadsheets::ItemType;
    switch (_currentItemType) {
    case 0: return EquipManager::HasUpdateWeapon();
    case 1: return EquipManager::HasUpdateArmor();
    case 2: return EquipManager::HasUpdateAccess();
    case 3:
        // The scroll models are not asked: only the older shop's cells, which no screen makes.
        return std::ranges::any_of(*ShopManager::ScrollItems, [](const Ref<ShopItem>& cell) {
            return cell && cell->saveData.isUpgrading;
        });
    // The spirit tab has no busy state, so it gets the idle lines.
    default: return false;
    }
}

const std::string& ShopMaster::Line() const { return _chatBubbleText->GetText(); }

std::string ShopMaster::LineOf(const Spreadsheets::ShopMasterData& row) {
    // The last argument makes Simplified Chinese stand in for a language that is not known.
    return VillageText::ForLanguage(row.sc, row.tc, row.jp, row.en, row.sc);
}

Routine ShopMaster::Chat(int itemType) {
    const ShopConfig& config = shopConfigs[itemType];
    while (true) {
        // Asked anew for each line, so work that starts or ends shows in her talk from the next
        // line on.
        const char* wanted = CheckAction() ? "UpgradeOrUnlock" : "Idle";
        std::vector<const Spreadsheets::ShopMasterData*> lines;
        for (const auto* row : _currentData) {
            if (row->action == wanted) lines.push_back(row);
        }
        // Without a line for this state the talk ends until Initial starts it again.
        if (lines.empty()) co_return;
        _saying = lines[talk->Below(static_cast<uint32_t>(lines.size()))];
        _chatBubbleText->SetText(LineOf(*_saying));
        // A draw of 0.5 with the default 4 and 7 gives 4 + 3 * 0.5 = 5.5 seconds.
        co_await Seconds(config.chatDuration.x + (config.chatDuration.y - config.chatDuration.x) * talk->Unit());
        _chatBubble->Hide();
        co_await Seconds(config.chatFreq.x);
        _chatBubble->Show();
    }
}

} // namespace Vellmor::Modules::Village
