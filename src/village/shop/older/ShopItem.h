#pragma once

#include <string>

#include "engine/Engine.h"
#include "foundation/save/ItemUserData.h"
#include "foundation/tables/VillageTables.h"
#include "platform/DateTime.h"

namespace Vellmor::Modules::Village {

// An event with the key of what was upgraded.
using ShopUpgradedEvent = Event<const std::string&>;

// A cell of the older shop list: its item key and kind.
class Item : public Component {
public:
    void Wire(Fields& fields) override { fields("Key", Key); }

    std::string Key;
    Spreadsheets::ItemType ItemType = Spreadsheets::ItemType::Weapon;
};

// A scroll cell of the older shop, which keeps its own research record and counts it down itself, once a second.
// Its record shares the key "Shop/<item>" with the scroll model's: the page shows one or the other.
class ShopItem : public Item {
public:
    enum class ItemStatus { Lock, Undeveloped, Available, MaxLevel };

    void Wire(Fields& fields) override;
    void UpdateMe(const Spreadsheets::ItemData& row);
    int UgGoldAfterTalent() const;
    ItemStatus status() const { return GetStatus(); }
    ItemStatus GetStatus() const;
    bool IsUnlock() const;
    Node& RedPoint() const { return *redPoint; }
    void Selected();
    void UpgradeOrUnlock();
    void Upgrade();
    void StartUpgrade();
    void RefreshFinishTime();
    bool IsCounting() const { return countdown.IsRunning(); }
    Node& Timer() const { return *ugTimerT->GetNode().Parent(); }
    static int GetRandEfValue(int value);

    Core::ShopItemSave saveData;
    std::string Name, Desc, PreStage, Scroll;
    int64_t UgGold = 0;
    int UgTime = 0; // seconds
    DateTime finishTime;
    std::function<void(ShopItem&)> OnSelected;

    inline static StaticEvent<> OnScrollUnlocked;
    inline static StaticEvent<const std::string&> OnScrollUnlockedSkillRed;
    inline static StaticEvent<ShopItem&> OnUpgradeStatusChanged;

private:
    void OnCreate() override;
    void OnShow() override { ShowIcon(); }
    void OnHide() override { Core::ItemUserData::SaveShopItem(Key, saveData); }
    void ShowIcon();
    Routine Countdown();

    Ref<Node> ugTimer, lockIcon, undevIcon, redPoint;
    Ref<Text> ugTimerT;
    Ref<Image> itemIcon;
    Task countdown;
};

class ScrollDetails;

// The detail panel of the older shop; it passes a selected scroll cell on to its scroll panel.
class ItemDetails : public Component {
public:
    void Wire(Fields& fields) override { fields("scrollDetails", scrollDetails); }
    void UpdateUi(Item& item);
    void ActionEnd(ShopItem& cell);
    static bool IsShowEf3Info(std::string_view type);

    inline static StaticEvent<Item&> OnUiUpdated;

private:
    void OnCreate() override;

    Ref<ScrollDetails> scrollDetails;
};

// The scroll panel of the older shop: the selected cell's text, price and the hero's gold.
class ScrollDetails : public Component {
public:
    void Wire(Fields& fields) override;
    void UpdateUi(Item& item);
    void UpgradeOrUnlock();
    ShopItem* Shown() const { return _curShopItem.Get(); }

    inline static StaticEvent<Item&> OnUiUpdated;

private:
    void OnShow() override;
    void OnFixedStep() override;
    Routine RefreshAfterStep();

    Ref<Image> itemImage;
    Ref<Text> itemName, scrollState, itemDesc, itemUnlock, scrollCost, currentCash, afterCash;
    Color AfterCashColor;
    Ref<Node> interpretedButton;
    Ref<ShopItem> _curShopItem;
};

} // namespace Vellmor::Modules::Village
