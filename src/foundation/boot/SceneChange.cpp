#include "foundation/boot/SceneChange.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "foundation/boot/GameManager.h"
#include "foundation/screens/UiManager.h"
#include "growth/skill/SkillIcon.h"
#include "growth/skill/SkillManager.h"
#include "rewards/tutorials/TutorialsManager.h"
#include "rewards/book/AchievementUI.h"
#include "village/equipment/EquipManager.h"
#include "village/equipment/VillageEquipUiView.h"
#include "village/scrolls/ScrollManager.h"
#include "village/scrolls/VillageScrollUiView.h"
#include "village/shop/ShopManager.h"

namespace Vellmor::SceneChange {
namespace {

using Panel = UiManager::Panel;

Routine LoadHome(bool isNewGame) {
    GameManager::IsNewGame = isNewGame;
    co_await Scene::LoadAsync("Home");
    // Without network time no stage is ever entered, and the loading page stays.
    co_await Until(&GameManager::IsSceneLoadingComplete);
}

// The build plans learn through the skill page, so both of its trees must be whole before the first level-up.
Routine BuildSkillPage() {
    UiManager::OpenPanel(Panel::Skill);
    const Ref<Modules::Skill::SkillManager> page = UiManager::PageOf(Panel::Skill).Get<Modules::Skill::SkillManager>();
    co_await Until([&page] {
        const auto count = [](const Node& content) { return std::ssize(content.GetAllInChildren<UI::SkillIcon>(true)); };
        return page && count(*page->battleSkillContent) == std::ssize(GameManager::SkillBattleDataArray()) &&
               count(*page->talentSkillContent) == std::ssize(GameManager::SkillTalentDataArray());
    });
}

Routine BuildBook() {
    UiManager::OpenPanel(Panel::Book);
    const Node& book = UiManager::PageOf(Panel::Book);
    book.Need<Toggle>("Tab/Achievement").SetOn(true);
    const Ref<Modules::Book::AchievementUI> list = book.GetInChildren<Modules::Book::AchievementUI>();
    co_await Until([&] { return list->content->ChildCount() == std::ssize(GameManager::AchievementDataArray()); });
}

// The village's lists are made once here, so that the hint dots and the tutorials find them.
Routine BuildVillage() {
    using Spreadsheets::ItemType;
    UiManager::OpenPanel(Panel::Village);
    const Node& village = UiManager::PageOf(Panel::Village);
    const Ref<Modules::Village::ShopManager> shop = village.Need<Modules::Village::ShopManager>();
    const Ref<VillageEquipUiView> equipment = village.GetInChildren<VillageEquipUiView>(true);
    // Each list in turn, one entry for each row of its kind.
    for (const ItemType type : {ItemType::Weapon, ItemType::Accessory, ItemType::Armor}) {
        const auto rows = std::ranges::count(GameManager::ItemsDataArray(), type, &Spreadsheets::ItemData::itemType);
        co_await Until([&] { return equipment->Content(type).ChildCount() == rows; });
    }
    co_await NextFrame(); // the page resets itself to the weapon tab one frame after it is shown
    shop->toggleScroll->SetOn(true);
    const Ref<VillageScrollUiView> scrolls = village.GetInChildren<VillageScrollUiView>(true);
    const auto scrollRows =
        std::ranges::count(GameManager::ItemsDataArray(), ItemType::Scroll, &Spreadsheets::ItemData::itemType);
    while (scrolls->ContentScroll().ChildCount() != scrollRows) {
        if (!shop->toggleScroll->IsOn()) shop->toggleScroll->SetOn(true);
        co_await NextFrame();
    }
    shop->toggleWeapon->SetOn(true);
    co_await NextFrame();
}

Routine ShowBattle() {
    UiManager::OpenPanel(Panel::Battle);
    co_await NextFrame();
}

} // namespace

Routine PrepareGame(bool isNewGame) {
    co_await LoadHome(isNewGame);
    co_await BuildSkillPage();
    co_await BuildBook();
    co_await BuildVillage();
    co_await ShowBattle();
    if (const Ref<TutorialsManager> tutorials = TutorialsManager::Instance()) tutorials->StartTur();
}

} // namespace Vellmor::SceneChange
