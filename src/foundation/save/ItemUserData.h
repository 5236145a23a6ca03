/*
 * Maps shop data onto string keys of the shared save file and defines the record kept for one
 * item. Plain values go through ordinary methods, while the spirit list goes through templates
 * that work with whatever type the caller names. Most key patterns share the prefix "Shop/", so
 * they must stay distinct once the ids are filled in. A loaded value is a copy, and a change to it
 * counts only once it is saved again.
 */
#pragma once

#include "foundation/save/UserData.h"

namespace Vellmor::Core {

// The stored state of one item of the older shop.
struct ShopItemSave {
    DateTime beginTime; // of the running upgrade
    bool isUpgrading = false;
    bool isFinished = false;
    int Level = 0;

    template <class V>
    void Fields(V& v) {
        // The quoted names are what the visitor is given, so renaming one leaves values stored
        // under the old name unmatched. A new member needs an entry here too, or the visitor never
        // sees it.
        v("beginTime", beginTime)("isUpgrading", isUpgrading)("isFinished", isFinished)("Level", Level);
    }
};

// Typed names for the save keys of the older village shop. All of it is the in-memory file.
class ItemUserData {
public:
    // The id fills the whole rest of the key, so it must not be "SpiritInventory" or of a form
    // like "3_lv", which is the level of shop 3.
    static constexpr std::string_view SAVE_KEY_SHOPITEMF = "Shop/{0}";
    static constexpr std::string_view SAVE_KEY_SPIRIT_INVENTORY = "Shop/SpiritInventory";
    static constexpr std::string_view SAVE_KEY_PLAYERSHOPTRACE = "PlayerShopTrace";
    static constexpr std::string_view SAVE_KEY_SHOPLVF = "Shop/{0}_lv";
    static constexpr std::string_view SAVE_KEY_SHOPUPTIMEF = "Shop/{0}_upgradeBeginTime";
    static constexpr std::string_view SAVE_KEY_CURITEMF = "Shop/{0}_currentItem";
    // The words between the numbers keep ids apart: shop 1 with item 12 gives
    // "Shop/1_item_12_effect_3", shop 11 with item 2 gives "Shop/11_item_2_effect_3".
    static constexpr std::string_view SAVE_KEY_EFFECTF = "Shop/{0}_item_{1}_effect_{2}";
    static constexpr std::string_view SAVE_KEY_SCROLLF = "Shop/{0}_scroll_{1}_status";
    static constexpr std::string_view SAVE_KEY_SCROLLUPTIMEF = "Shop/{0}_scroll_{1}_upgradeBeginTime";

    static bool HasShopItemKey(std::string_view itemId);
    static ShopItemSave LoadShopItem(std::string_view itemId);
    static void SaveShopItem(std::string_view itemId, const ShopItemSave& item);

    // The spirit records, whose type belongs to the village. Loading clears out entries that were stored empty.
    template <class Spirit>
    static void SaveSpirit(const std::vector<Spirit>& spirits) {
        UserData::data().Save(SAVE_KEY_SPIRIT_INVENTORY, spirits);
    }
    template <class Spirit>
    static std::vector<Spirit> LoadSpirit() {
        // Read untyped first, so that empty entries are found before anything is turned into a
        // Spirit.
        auto entries = UserData::data().Load<std::vector<Value>>(SAVE_KEY_SPIRIT_INVENTORY);
        // From [a, empty, b] one entry is erased and [a, b] is stored, so later positions move
        // down. A list without empty entries is not written back.
        if (std::erase(entries, Value()) > 0) SaveSpirit(entries);
        return UserData::data().Load<std::vector<Spirit>>(SAVE_KEY_SPIRIT_INVENTORY);
    }

    static OrderedMap<std::string, bool> PlayerShopTrace();
    static void SetPlayerShopTrace(const OrderedMap<std::string, bool>& trace);
    static int LoadShopLv(int id);
    static void SaveShopLv(int id, int lv);
    static std::string LoadShopUpTime(int id);
    static void SaveShopUpTime(int id, std::string_view dateTime);
    static int LoadCurrentItem(int shopId); // -1 for none
    static void SaveCurrentItem(int shopId, int itemId);
    static int LoadItemEffect(int shopId, int itemId, int effectId);
    static void SaveItemEffect(int shopId, int itemId, int effectId, int value);
    static int LoadScrollStatus(int shopId, int scrollId);
    static void SaveScrollStatus(int shopId, int scrollId, int status);
    static std::string LoadScrollUpTime(int shopId, int scrollId);
    static void SaveScrollUpTime(int shopId, int scrollId, std::string_view dateTime);
};

} // namespace Vellmor::Core
