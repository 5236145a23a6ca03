/*
 * Registers the components declared under village: equipment, scrolls, shop and spirits, including
 * those in shop/older.
 */
#include "app/components/Components.h"
#include "village/equipment/PayButtonUiView.h"
#include "village/equipment/ReRareWindow.h"
#include "village/equipment/RebuildWindow.h"
#include "village/equipment/TimerIconUiView.h"
#include "village/equipment/UpgradeWindow.h"
#include "village/equipment/VillageEquipUiView.h"
#include "village/scrolls/VillageScrollUiView.h"
#include "village/shop/ShopManager.h"
#include "village/shop/older/PayButton.h"
#include "village/shop/older/ShopItem.h"
#include "village/shop/older/SpiritManager.h"
#include "village/spirits/SpiritCompromiseUiView.h"
#include "village/spirits/SpiritConnectUiView.h"
#include "village/spirits/SpiritViews.h"
#include "village/spirits/SpiritsController.h"
#include "village/spirits/VillageSpiritUiView.h"

namespace Vellmor {

void AddVillageComponents(ComponentRegistry& registry) {
    using namespace Modules::Village;
    // Names without a prefix are looked up in Modules::Village as well as in Vellmor, because of
    // the directive above. A type added to one under a name that the other has makes its entry
    // here ambiguous.
    registry.Add<TimerIconUiView, PayButtonUiView, Views::VillageUi::AdsUpgradeButton, VillageEquipUiView>();
    registry.Add<UpgradeWindow, RebuildWindow, VillageScrollUiView, ShopManager, ShopMaster, VillageLogic>();
    registry.Add<SpiritsController, VillageSpiritUiView, SpiritByeUiView, SpiritCompromiseUiView, SpiritConnectUiView>();
    registry.Add<ExceptionStageWinSpiritUiView, SpiritBonusPopUp, ReRareWindow>();
    // Item and ShopItem are separate types, and so are UI::PayButton and the PayButtonUiView
    // listed above. Each needs its own entry, since templates name the exact type.
    registry.Add<Item, ShopItem, ItemDetails, ScrollDetails, UI::PayButton, SpiritData, SpiritItem, SpiritManager>();
}

} // namespace Vellmor
