/*
 * Reads and writes the older shop's values in the shared save file, turning ids into key strings
 * with Format. Each method fetches the file, builds its key and makes one lookup or store, so
 * nothing is held here between calls. What is stored here reaches the disk with the next
 * successful UserData::Save. A load and its save must use the same key constant and the same order
 * of ids, or the value is not found again.
 */
#include "foundation/save/ItemUserData.h"

#include "platform/Format.h"

namespace Vellmor::Core {
namespace {
// Fetched anew for each access, because data() also refreshes the backup when the file on disk has
// a new revision.
SaveFile& File() { return UserData::data(); }
} // namespace

bool ItemUserData::HasShopItemKey(std::string_view itemId) {
    return File().KeyExists(Format(SAVE_KEY_SHOPITEMF, itemId));
}
ShopItemSave ItemUserData::LoadShopItem(std::string_view itemId) {
    return File().Load<ShopItemSave>(Format(SAVE_KEY_SHOPITEMF, itemId));
}
void ItemUserData::SaveShopItem(std::string_view itemId, const ShopItemSave& item) {
    File().Save(Format(SAVE_KEY_SHOPITEMF, itemId), item);
}

OrderedMap<std::string, bool> ItemUserData::PlayerShopTrace() {
    return File().Load<OrderedMap<std::string, bool>>(SAVE_KEY_PLAYERSHOPTRACE);
}
void ItemUserData::SetPlayerShopTrace(const OrderedMap<std::string, bool>& trace) {
    File().Save(SAVE_KEY_PLAYERSHOPTRACE, trace);
}

int ItemUserData::LoadShopLv(int id) { return File().Load(Format(SAVE_KEY_SHOPLVF, id), 0); }
void ItemUserData::SaveShopLv(int id, int lv) { File().Save(Format(SAVE_KEY_SHOPLVF, id), lv); }

// Empty text means that no time is stored, so test for it before parsing.
std::string ItemUserData::LoadShopUpTime(int id) { return File().Load(Format(SAVE_KEY_SHOPUPTIMEF, id), ""); }
void ItemUserData::SaveShopUpTime(int id, std::string_view dateTime) {
    File().Save(Format(SAVE_KEY_SHOPUPTIMEF, id), dateTime);
}

int ItemUserData::LoadCurrentItem(int shopId) { return File().Load(Format(SAVE_KEY_CURITEMF, shopId), -1); }
void ItemUserData::SaveCurrentItem(int shopId, int itemId) { File().Save(Format(SAVE_KEY_CURITEMF, shopId), itemId); }

// Shop 2, item 5, effect 1 is read from "Shop/2_item_5_effect_1". All three ids are ints, so
// swapped arguments still compile.
int ItemUserData::LoadItemEffect(int shopId, int itemId, int effectId) {
    return File().Load(Format(SAVE_KEY_EFFECTF, shopId, itemId, effectId), 0);
}
void ItemUserData::SaveItemEffect(int shopId, int itemId, int effectId, int value) {
    File().Save(Format(SAVE_KEY_EFFECTF, shopId, itemId, effectId), value);
}

int ItemUserData::LoadScrollStatus(int shopId, int scrollId) {
    return File().Load(Format(SAVE_KEY_SCROLLF, shopId, scrollId), 0);
}
void ItemUserData::SaveScrollStatus(int shopId, int scrollId, int status) {
    File().Save(Format(SAVE_KEY_SCROLLF, shopId, scrollId), status);
}

std::string ItemUserData::LoadScrollUpTime(int shopId, int scrollId) {
    return File().Load(Format(SAVE_KEY_SCROLLUPTIMEF, shopId, scrollId), "");
}
void ItemUserData::SaveScrollUpTime(int shopId, int scrollId, std::string_view dateTime) {
    File().Save(Format(SAVE_KEY_SCROLLUPTIMEF, shopId, scrollId), dateTime);
}

} // namespace Vellmor::Core
