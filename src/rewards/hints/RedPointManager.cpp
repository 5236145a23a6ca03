/*
 * Decides which menu buttons and tabs carry a red dot. On the first frame the saved states are
 * loaded and a dot is made under each button that can be found; after that, game events switch the
 * states on. Every frame a lit dot whose tab is open goes out, and the visible nodes are brought
 * in line with the states. News for a tab inside the village or the book is often held in a
 * pending flag until that page is shown. Skills have hint points of their own, outside the fixed
 * set.
 */
#include "rewards/hints/RedPointManager.h"

#include <algorithm>

#include "combat/creatures/Hero.h"
#include "foundation/TimeSync.h"
#include "foundation/boot/GameManager.h"
#include "foundation/save/UserData.h"
#include "foundation/screens/UiManager.h"
#include "foundation/tables/RewardTables.h"
#include "growth/skill/SkillIcon.h"
#include "growth/skill/SkillManager.h"
#include "rewards/book/BookManager.h"
#include "rewards/mail/MailBtnUiController.h"
#include "rewards/records/Achievement.h"
#include "rewards/tutorials/TutorialsLogView.h"
#include "stages/BaseStage.h"
#include "stages/LoopStage.h"
#include "stages/MonsterStatistics.h"
#include "stages/exception/ExStage.h"
#include "stages/map/Map.h"
#include "village/equipment/EquipManager.h"
#include "village/scrolls/ScrollItemModel.h"
#include "village/scrolls/ScrollManager.h"
#include "village/shop/ShopManager.h"
#include "village/spirits/SpiritsController.h"

namespace Vellmor {
namespace {

using Key = RedPointManager::FixKey;
using Panel = UiManager::Panel;

constexpr Key kKeys[] = {Key::skill,  Key::battle, Key::village,      Key::book,        Key::map,
                         Key::weapon, Key::armor,  Key::accessory,    Key::scroll,      Key::spirit,
                         Key::illustration,        Key::achievement,  Key::diary,       Key::mail};
// NameOf indexes this by the enum value, so the order must match the enum. The names are also keys
// in the saved record: after a rename the old state is no longer found and the dot starts off.
constexpr const char* kNames[] = {"skill",  "battle", "village", "book",         "map",         "weapon", "armor",
                                  "accessory", "scroll", "spirit", "illustration", "achievement", "diary",  "mail"};
constexpr const char* kHint = "UiHintPoint";

// Only direct children count, and a hidden lock view means unlocked.
bool IsLocked(const Node& anchor) {
    for (const Node* child : anchor.Children()) {
        if (child->IsShown() && child->Get<LockBtnUiView>()) return true;
    }
    return false;
}

std::string SubKey(std::string_view name) { return std::string(RedPointManager::SaveKey) + std::string(name); }

Modules::Village::ShopManager* Shop() {
    Node* village = UiManager::ContentPanel().Find("4 Village");
    return village ? village->GetInChildren<Modules::Village::ShopManager>(true) : nullptr;
}

} // namespace

// Without an anchor or a toggle the tab counts as closed, so Light turns its dot on.
bool RedPointModel::toggleIson() const {
    if (!aimTransform) return false;
    const Toggle* toggle = aimTransform->GetInChildren<Toggle>();
    return toggle && toggle->IsOn();
}

std::string RedPointManager::NameOf(FixKey key) { return kNames[static_cast<size_t>(key)]; }

void RedPointManager::ShowTogglePoint(FixKey fixKey) {
    RedPointModel& model = Model(fixKey);
    // The toggle is looked for on the anchor itself, not below it as in toggleIson. An anchor
    // without one gets its dot.
    const Toggle* toggle = model.aimTransform ? model.aimTransform->Get<Toggle>() : nullptr;
    model.isOn = !(toggle && toggle->IsOn());
}

void RedPointManager::SetToggle(FixKey fixKey, bool isOn) { Model(fixKey).isOn = isOn; }

bool RedPointManager::IsOn(FixKey fixKey) const {
    const RedPointModel* model = Find(fixKey);
    return model && model->isOn;
}

void RedPointManager::Light(FixKey key) {
    RedPointModel& model = Model(key);
    // An open tab needs no dot, so this call can also put out one that was lit.
    model.isOn = !model.toggleIson();
}

// Finds the node that a dot hangs on. Null is a normal result, for example when the shop or the
// mail button does not exist; that key then keeps its state but has no dot.
Node* RedPointManager::Anchor(FixKey key) const {
    Node& contents = UiManager::ContentPanel();
    const auto page = [](Panel panel) { return &UiManager::ToggleOf(panel).GetNode(); };
    const auto tab = [](Ref<Toggle> Modules::Village::ShopManager::*field) -> Node* {
        // This lambda has to stand above the alias below, which hides the function Shop for the
        // rest of the method.
        auto* shop = Shop();
        return shop && shop->*field ? &(shop->*field)->GetNode() : nullptr;
    };
    using Shop = Modules::Village::ShopManager;
    switch (key) {
    case Key::skill: return page(Panel::Skill);
    case Key::battle: return page(Panel::Battle);
    case Key::village: return page(Panel::Village);
    case Key::book: return page(Panel::Book);
    case Key::map: return page(Panel::Map);
    case Key::weapon: return tab(&Shop::toggleWeapon);
    case Key::armor: return tab(&Shop::toggleArmor);
    case Key::accessory: return tab(&Shop::toggleAccessory);
    case Key::scroll: return tab(&Shop::toggleScroll);
    case Key::spirit: return tab(&Shop::toggleSpirit);
    case Key::illustration: return contents.Find("5 Book/Tab/Illustration");
    case Key::achievement: return contents.Find("5 Book/Tab/Achievement");
    case Key::diary: return contents.Find("5 Book/Tab/Diary");
    case Key::mail: {
        auto* mail = UiManager::UITransform().GetInChildren<Controllers::Mail::MailBtnUiController>(true);
        return mail ? &mail->GetNode() : nullptr;
    }
    }
    return nullptr;
}

void RedPointManager::OnFirstFrame() {
    instance = this;
    SaveFile& file = UserData::data();
    const std::string fixKey = SubKey("fix");
    fixModels = file.Load<OrderedMap<std::string, RedPointModel>>(fixKey);
    // A record written before a dot existed gets that dot, off, in its place; so does a missing record.
    bool completed = !file.KeyExists(fixKey);
    for (const Key key : kKeys) {
        if (fixModels.Contains(NameOf(key))) continue;
        fixModels.Set(NameOf(key), RedPointModel{});
        completed = true;
    }
    if (completed) file.Save(fixKey, fixModels);
    // These two lists remember which stages and achievement tiers were already announced, so a
    // restart does not announce them again.
    tempStage = file.Load<std::vector<std::string>>(SubKey("tempStage"));
    tempAchievement = file.Load<OrderedMap<std::string, int>>(SubKey("tempAchievement"));

    for (const Key key : kKeys) {
        RedPointModel& model = Model(key);
        model.aimTransform = Anchor(key);
        // The model's redPoint stays empty here, and OnFrame skips such a model.
        if (!model.aimTransform) continue;
        Node& dot = Instantiate(redPointTemplate, model.aimTransform.Get());
        dot.SetName("RedPoint");
        dot.SetShown(model.isOn);
        model.redPoint = dot;
    }
    Start(AddTriggers());
}

void RedPointManager::OnFrame() {
    for (auto& [name, model] : fixModels) {
        if (!model.redPoint) continue;
        // Opening the tab is what clears the state. It happens before the visibility is worked
        // out, so the dot goes in the same frame.
        if (model.isOn && model.toggleIson()) model.isOn = false;
        // A locked tab cannot be opened yet, so its dot waits under the lock and shows once the lock is gone.
        const bool shown = model.isOn && !(model.aimTransform && IsLocked(*model.aimTransform));
        if (model.redPoint->IsShown() != shown) model.redPoint->SetShown(shown);
    }
}

Routine RedPointManager::AddTriggers() {
    // No listener exists until TimeSync reports synced, so events raised before then light
    // nothing.
    co_await Until([] { return TimeSync::Synced(); });
    using Core::Creatures::Hero;
    using Modules::Map::BaseStage;
    Hero::OnLevelUp.Add(this, [this] { Model(Key::skill).isOn = !UiManager::ToggleOf(Panel::Skill).IsOn(); });
    Modules::Map::LoopStage::OnShowBossBtn.Add(this, [this] {
        const std::string stage = BaseStage::CurrentStageId();
        // Each stage lights the battle dot at most once. It is recorded even if the battle page is
        // open at that moment, so the hint does not come back later.
        if (std::ranges::find(tempStage, stage) != tempStage.end()) return;
        Model(Key::battle).isOn = !UiManager::ToggleOf(Panel::Battle).IsOn();
        tempStage.push_back(stage);
        UserData::data().Save(SubKey("tempStage"), tempStage);
    });
    BaseStage::OnRedPoint.Add(this, [this](const std::string& stageId) {
        if (!BaseStage::IsStageCleared(stageId)) Light(Key::map);
    });
    Modules::Map::ExStage::OnExStageAppear.Add(this, [this](auto&) { Light(Key::map); });
    // The map has no stage left that the player has not seen.
    UI::Map::OnTraceAllClear.Add(this, [this] { SetToggle(Key::map, false); });
    const auto village = [this](bool (*test)(), bool& pending) {
        // The pending flags are members, so the reference kept by the callback outlives this call.
        // The flag carries the news on to OnVillageShown, which lights the tab itself; a false
        // result changes nothing.
        Watch(test, [this, &pending](bool isNew) {
            if (!isNew) return;
            Light(Key::village);
            pending = true;
        });
    };
    village(&EquipManager::HasWeaponSomethingNew, weaponTabOn);
    village(&EquipManager::HasArmorSomethingNew, armorTabOn);
    village(&EquipManager::HasAccessorySomethingNew, acceTabOn);
    village(&ScrollManager::HasSomethingNew, scrollTabOn);
    SpiritsController::OnNewSpirit.Add(this, [this] {
        Light(Key::spirit);
        spiritTabOn = true;
    });
    Modules::Village::ShopManager::OnEnableTabRed.Add(this, [this] { OnVillageShown(); });
    Modules::Book::MonsterStatistics::OnRedPoint.Add(this, [this](const std::string&) { Light(Key::illustration); });
    Core::Achievement::OnComplete.Add(this, [this](const std::string& key, int tier) {
        // The highest tier announced is kept per achievement. With 2 stored, tiers 1 and 2 are
        // ignored, while 3 is stored and lights the book.
        if (const int* last = tempAchievement.Find(key); last && *last >= tier) return;
        tempAchievement.Set(key, tier);
        UserData::data().Save(SubKey("tempAchievement"), tempAchievement);
        Light(Key::book);
        achieTabOn = true;
    });
    BookManager::OnEnableTab.Add(this, [this] {
        // This is an assignment, not just a switch on: when the book opens with nothing newly
        // completed, the achievement dot goes out.
        Model(Key::achievement).isOn = achieTabOn;
        achieTabOn = false;
    });
    BaseStage::OnNewClearStage.Add(this, [this](const std::string& stageId) {
        const auto& diary = GameManager::DiaryList();
        // Most of the work is skipped for a stage that no diary page belongs to; otherwise both
        // the book and its tab light up.
        if (std::ranges::none_of(diary, [&](const auto& row) { return row.clearstageid == stageId; })) return;
        Light(Key::book);
        Light(Key::diary);
    });
    ScrollItemModel::OnUpgradeFinish.Add(this, [this](const std::string&, const std::string& skill) {
        // If the skill has no node yet, its name waits in tempSkill until the skill page is shown.
        if (Node* hint = SkillHint(skill)) return hint->Show();
        tempSkill.push_back(skill);
    });
    Watch([this] { return SkillContent() && SkillContent()->IsShownInTree(); },
          [this](bool shown) {
              if (shown) Start(ShowSkillHints());
          });
    // A skill's hint point has done its work once the player looks at the skill.
    UI::SkillIcon::OnClick.Add(this, [](UI::SkillIcon& icon) {
        if (Node* hint = icon.GetNode().Find(kHint)) hint->Hide();
    });
}

Node* RedPointManager::SkillContent() {
    // The skill page makes its node list when it is first shown.
    if (!skillContent) skillContent = Modules::Skill::SkillManager::BattleSkillContent();
    return skillContent.Get();
}

// Returns the skill's hint point, making it on first use. A new one starts hidden, so the caller
// decides whether it shows; null means that the skill has no node at present.
Node* RedPointManager::SkillHint(const std::string& skill) {
    Node* node = SkillContent() ? SkillContent()->Find(skill) : nullptr;
    if (!node) return nullptr;
    if (Node* hint = node->Find(kHint)) return hint;
    Node& hint = Instantiate(redPointTemplate, node);
    hint.SetName(kHint);
    hint.Hide();
    return &hint;
}

Routine RedPointManager::ShowSkillHints() {
    // The wait gives the page three frames to make its nodes before they are looked up. The walk
    // after it never suspends, so no skill can join the list halfway.
    for (int i = 0; i < 3; ++i) co_await NextFrame();
    for (const std::string& skill : tempSkill) {
        if (Node* hint = SkillHint(skill)) hint->Show();
    }
    tempSkill.clear();
}

void RedPointManager::OnVillageShown() {
    const std::pair<Key, bool*> tabs[] = {
        {Key::weapon, &weaponTabOn}, {Key::armor, &armorTabOn}, {Key::accessory, &acceTabOn}, {Key::scroll, &scrollTabOn}};
    for (const auto& [key, pending] : tabs) {
        // A flag whose tab is already open stays pending and is tried again the next time the
        // village page reports in.
        if (!*pending || Model(key).toggleIson()) continue;
        Model(key).isOn = true;
        *pending = false;
    }
    if (spiritTabOn && !Model(Key::village).toggleIson()) {
        Model(Key::village).isOn = true;
        spiritTabOn = false;
    }
}

} // namespace Vellmor
