#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "foundation/Singleton.h"
#include "foundation/tables/VillageTables.h"

namespace Vellmor::Modules::Village {

class ItemDetails;
class ShopItem;
class ShopMaster;

// The village page: five tabs (weapons, armour, trinkets, scrolls, spirits), each with its own list and detail
// panel, and the shopkeeper who follows the tab. Each showing resets it to the weapon tab on the next frame.
class ShopManager : public Component {
public:
    using ItemType = Spreadsheets::ItemType;

    void Wire(Fields& fields) override;
    void UpdateUi();
    // An equipment tab or the scroll tab.
    void Open(int itemType);
    void OpenSpiritView();
    // Asks the hero to open the skill of every scroll, in table order.
    static void UnlockAllSkill();

    // Cells of the older shop for these rows, under its hidden list; the first is selected.
    void LoadItems(const std::vector<const Spreadsheets::ItemData*>& rows);
    // Starts a cell's countdown on the page, unless the cell counts already.
    void Upgrade(ShopItem& cell);

    Ref<Toggle> toggleWeapon, toggleArmor, toggleAccessory, toggleScroll, toggleSpirit;
    Ref<Node> itemViewport;

    inline static StaticEvent<> OnEnableTabRed, OnDisableAction;
    // The older shop's cells.
    inline static RunStatic<std::vector<Ref<ShopItem>>> ScrollItems;
    inline static RunStatic<std::map<std::string, Ref<ShopItem>, std::less<>>> GetShopItem;
    inline static StaticEvent<ShopItem&> OnUpgrade, OnItemSelected;

private:
    void OnCreate() override;
    void OnShow() override;

    Ref<ScrollView> itemScrollView;
    Ref<Text> textWeapon, textArmor, textAccessory, textScroll, textSpirit;
    Ref<Node> equipmentDetailsUI, scrollDetailsUI, spiritDetailsUI;
    Ref<ShopMaster> shopMaster;
    Ref<Node> itemContent;
    Prefab itemGo;
    Ref<ItemDetails> itemDetails;
};

// How the shopkeeper looks and talks on one tab.
struct ShopConfig {
    Sprite interior;
    Vec2 chatDuration{4, 7}; // seconds a line stays, shortest and longest
    Vec2 chatFreq{3, 0};     // x: seconds the bubble stays hidden between lines
    Vec2 chatBubblePos;
    void Wire(Fields& fields) {
        fields("interior", interior)("chatDuration", chatDuration)("chatFreq", chatFreq)("chatBubblePos", chatBubblePos);
    }
};

// The shopkeeper: her room for the tab and the lines she says, busier ones while something is being made.
class ShopMaster : public Component {
public:
    void Wire(Fields& fields) override { fields("shopConfigs", shopConfigs); }
    void Initial(int itemType);
    void Refresh() { Initial(_currentItemType); }
    bool CheckAction() const;
    const std::string& Line() const;

private:
    void OnCreate() override;
    // Her talk is a routine of hers, so it ends while the page is away and starts again when it is back, on the
    // tab that is up.
    void OnShow() override { Refresh(); }
    void OnHide() override { chat.Stop(); }
    Routine Chat(int itemType);
    static std::string LineOf(const Spreadsheets::ShopMasterData& row);

    std::vector<ShopConfig> shopConfigs;
    Ref<Node> _chatBubble;
    Ref<Text> _chatBubbleText;
    Ref<Image> _interior;
    std::vector<const Spreadsheets::ShopMasterData*> _currentData;
    bool _isUpgradeOrUnlock = false;
    int _currentItemType = 0;
    const Spreadsheets::ShopMasterData* _saying = nullptr; // the row of the line in her bubble
    // Her own draws, apart even from the arena's looks: how long a page is looked at changes no coin of a fight.
    std::optional<SeededRandom> talk;
    Task chat;
};

// The village page's own single instance.
class VillageLogic : public Singleton<VillageLogic> {};

} // namespace Vellmor::Modules::Village
