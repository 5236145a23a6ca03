/*
 * Runs the tutorial steps one at a time, each with a bubble that points at a control. Triggers put
 * a step into waitStep once its condition holds; the watchers of StartTur then start DoSteps,
 * which makes the step current, removes its locks and places the bubble. CheckOverSteps only marks
 * the bubble finished, and the bubble itself calls StepOver, which records and saves the step and
 * frees curStep for the next. A curStep of -1 means that no step runs. The saved flags in overStep
 * must be loaded before the locks are made, since finished steps get none.
 */
#include "rewards/tutorials/TutorialsManager.h"

#include <algorithm>
#include <array>

#include "combat/creatures/Hero.h"
#include "foundation/Calc.h"
#include "foundation/LocalizationManager.h"
#include "foundation/boot/GameManager.h"
#include "foundation/save/UserData.h"
#include "foundation/screens/Modal.h"
#include "platform/Strings.h"
#include "rewards/tutorials/TutorialsLogView.h"
#include "services/analytics/AnalyticsManager.h"
#include "stages/BaseStage.h"
#include "village/equipment/EquipItemModel.h"
#include "village/equipment/EquipManager.h"
#include "village/equipment/UpgradeWindow.h"
#include "village/spirits/SpiritConnectUiView.h"
#include "village/spirits/SpiritModel.h"
#include "village/spirits/SpiritsController.h"

namespace Vellmor {
namespace {

using Core::Creatures::Hero;
using Managers::AnalyticsManager;
using Modules::Map::BaseStage;

// What analytics calls each step when it is done.
constexpr std::array<const char*, TutorialsManager::kSteps> kGuideNames{
    "Grow_skill",  "Skill",          "Map_stage", "Shop_equip",  "EquipDevelop",  "Shop_scroll", "Scroll",
    "Grow_talent", "Talent",         "Status",    "统计Reborn",  "Reborn_change", "Map_exstage", "Exstage",
    "Shop_spirit", "Spirit_connect", "BuildPlan", "Battle_book", "Book"}; // analytics name

constexpr const char* kReason = "教程";
constexpr int kGiftSouls = 50;
constexpr const char* kGiftTalent = "tl-leaf-max";
constexpr int kLevelCapForPlans = 50;

bool HasKey(std::string_view key) { return UserData::data().KeyExists(key); }

// Also for a mirrored box, whose corners may come in either order.
bool Inside(const Bounds& box, const Bounds& screen) {
    return std::min(box.min.x, box.max.x) >= screen.min.x && std::max(box.min.x, box.max.x) <= screen.max.x &&
           std::min(box.min.y, box.max.y) >= screen.min.y && std::max(box.min.y, box.max.y) <= screen.max.y;
}

// A lone "-" stands for an empty list: trimmed away, it leaves no names. "shop,map" gives two.
std::vector<std::string> LockNames(std::string_view list) { return SplitNonEmpty(Trim(list, "-"), ','); }

// Puts the bubble on that point of its aim, where it then stays.
Node& Place(Node& bubble, Vec2 anchor) {
    // The aim must already be set on the bubble, because its bounds are read two lines below.
    auto& view = bubble.Need<TutorialsLogView>();
    view.anchor = anchor;
    bubble.SetPosition(view.aim->WorldBounds().At(anchor));
    return bubble;
}

} // namespace

void TutorialsManager::UnlockSet::Wire(Fields& fields) { fields("name", name)("parent", parent).Optional("go", go); }

void TutorialsManager::Wire(Fields& fields) {
    fields("_unlockSets", _unlockSets)("lockBtn", lockBtn)("infoPop", infoPop)("uiRoot", uiRoot);
    fields("skillContent", skillContent)("equipUpBtn", equipUpBtn)("battleToggle", battleToggle);
    fields("statusToggle", statusToggle)("refreshBtn", refreshBtn)("areaContent", areaContent);
    fields("rebornWnd", rebornWnd)("buildPlan", buildPlan)("battleUpper", battleUpper)("bookUpper", bookUpper);
    fields("bookToggle", bookToggle);
}

const std::vector<Spreadsheets::TutorialsInfoData>& TutorialsManager::Rows() const {
    return GameManager::Config().tutorialsInfo.dataArray;
}

void TutorialsManager::OnCreate() {
    if (!*instance) *instance = this;
    LocalizationManager::OnLanguageChange.Add(this, &TutorialsManager::UpdateTexts);
    const size_t rows = Rows().size();
    if (!HasKey(SaveKey)) {
        overStep.assign(rows, false);
        Save();
    } else {
        overStep = UserData::data().Load<std::vector<bool>>(SaveKey);
        // A table that has grown since the save gets open steps at its end: 17 saved flags and 19
        // rows leave the last two undone. Flags are not cut when the table is shorter, so overStep
        // can be longer than the table.
        if (overStep.size() < rows) overStep.resize(rows, false);
    }
}

void TutorialsManager::OnFirstFrame() {
    InitLocks();
    onInfoGo = {};
    curStep = -1;
    waitStep.clear();
    AddTriggers();
}

void TutorialsManager::OnHide() {
    // The triggers and watchers are all kept in this list, so that hiding the component stops them
    // together.
    for (Task& task : obsers) task.Stop();
    obsers.clear();
}

void TutorialsManager::Save() { UserData::data().Save(SaveKey, overStep); }

void TutorialsManager::UpdateTexts() {
    const auto& rows = Rows();
    const auto write = [](Node& bubble, const std::string& text) {
        bubble.Need<TutorialsLogView>().text->SetText(Calc::StringReplace(text));
    };
    // Both bubbles copied their text when they were made, so a change of language has to write it
    // again. The row numbers are checked because they index the table.
    if (onInfoGo && curStep >= 0 && curStep < std::ssize(rows)) {
        write(*onInfoGo, rows[static_cast<size_t>(curStep)].Text());
    }
    if (lockInfoGo && lockInfoRow < rows.size()) write(*lockInfoGo, rows[lockInfoRow].Hint());
}

bool TutorialsManager::IsQueued(int step) const { return std::ranges::find(waitStep, step) != waitStep.end(); }

void TutorialsManager::AddTriggers() {
    // Bounded by both numbers, so that a shorter table is not read past its end and a row beyond
    // kSteps, which has no condition, gets no trigger.
    const int steps = std::min<int>(kSteps, std::ssize(Rows()));
    for (int step = 0; step < steps; ++step) {
        // The IsQueued test keeps a step from standing in the queue twice; StepOver takes it out
        // again.
        obsers.push_back(When([this, step] { return !Done(step) && !IsQueued(step) && QueueCondition(step); },
                              [this, step] { waitStep.push_back(step); }));
    }
}

// Many steps come in pairs: the earlier leads to a tab, and the later waits for Done of the
// earlier and may also need that tab to be on. The "Story/" keys are those that
// StoryPanelUiController saves when it shows a page, so such a step becomes due as soon as the
// page appears.
bool TutorialsManager::QueueCondition(int step) const {
    const Ref<Hero> hero = Hero::Instance();
    switch (step) {
    case 0: return hero && hero->Level > 1;
    case 1: return Done(0) && ToggleOn("grow");
    case 2: return BaseStage::IsStageCleared("Forest_1");
    case 3: return BaseStage::CurrentStageId() == "Forest_2";
    case 4: return Done(3);
    case 5: return BaseStage::IsStageCleared("Forest_2");
    case 6: return Done(5);
    case 7: return hero && hero->Level > 9;
    case 8: return Done(7);
    case 9: return HasKey("Story/Reborn-1");
    case 10: return Done(9);
    case 11: return Done(10);
    case 12: return HasKey("Story/Exception-1");
    case 13: return Done(12) && ToggleOn("map");
    case 14: return HasKey("Story/Spirit");
    case 15: return Done(14) && ItemToLink() != nullptr;
    case 16: return hero && hero->GetTalentValue("tl-level", 1, false) >= kLevelCapForPlans;
    case 17: return HasKey("Story/Forest");
    case 18: return Done(17) && FirstActiveToggleOn(bookToggle.Get());
    default: return false;
    }
}

// The Link under the bubble is that of the weapon the village shows first. The step waits until a spirit would add
// something to it, so that a new player's first link is worth its crystals.
EquipItemModel* TutorialsManager::ItemToLink() {
    EquipItemModel* weapon = EquipManager::EquipedWeapon();
    // With no weapon equipped, the first of the list stands in. A weapon at level 0 gives no item,
    // and the step stays out of the queue.
    if (!weapon && !EquipManager::WeaponModels().empty()) weapon = EquipManager::WeaponModels().front();
    if (!weapon || weapon->lv <= 0) return nullptr;
    const auto& spirits = SpiritsController::models();
    return std::ranges::any_of(spirits, [&](const auto& spirit) { return weapon->GainsFrom(*spirit); }) ? weapon : nullptr;
}

void TutorialsManager::StartTur() {
    obsers.push_back(EveryFrame([this] {
        // The second half is a retry: a step whose control was not on screen keeps curStep but has
        // no bubble, so it is started again on later frames. Everything in DoSteps must therefore
        // bear being run more than once for the same step.
        if ((curStep < 0 && !waitStep.empty()) || (curStep >= 0 && !onInfoGo)) Start(DoSteps());
    }));
    obsers.push_back(EveryFrame([this] {
        if (curStep >= 0 && onInfoGo) CheckOverSteps();
    }));
    obsers.push_back(EveryFrame([this] {
        if (std::ranges::all_of(overStep, [](bool done) { return done; })) SetEnabled(false);
    }));
}

Routine TutorialsManager::DoSteps() {
    if (waitStep.empty()) co_return;
    // The lowest number goes first, whatever the order of arrival: a queue of 7 and 5 starts 5. As
    // it is chosen anew at each retry, a lower step that arrives meanwhile takes over from one
    // still without a bubble.
    curStep = std::ranges::min(waitStep);
    // A copy, because curStep can change while the routine waits below; the comparison after the
    // switch tells whether the step is still the current one.
    const int step = curStep;
    const auto& row = Rows()[static_cast<size_t>(step)];
    for (const std::string& name : LockNames(row.unlockbtn)) RemoveLock(name);

    // The manager's own node serves as the target of a step that names no control.
    bubbleTran = &GetNode();
    const auto pointAt = [this](std::string_view name) { bubbleTran = UnlockTrans(name); };
    switch (step) {
    case 0: pointAt("grow"); break;
    case 1: {
        co_await NextFixedStep();
        Node* node = skillContent->Find("soul-atk");
        bubbleTran = node;
        // The flag keeps a retry from adding a second listener to the same button.
        if (node && !soulAtkListened) {
            soulAtkListened = true;
            node->Need<Button>().onClick.Add(this, [this] {
                // The listener stays on the button after the step is over, so it has to ask
                // whether this step is running and has its bubble.
                if (curStep == 1 && onInfoGo) onInfoGo->Need<TutorialsLogView>().DoDestroy();
            });
        }
        break;
    }
    case 2: pointAt("map"); break;
    case 3:
    case 5:
    case 14:
        // The shop is the target of several steps, so its lock is taken off here whatever the
        // row's list says. RemoveLock does nothing when the lock has already gone.
        RemoveLock("shop");
        pointAt("shop");
        break;
    case 4:
        RemoveLock("shop");
        bubbleTran = equipUpBtn;
        break;
    case 6: pointAt("scroll"); break;
    case 7: pointAt("grow"); break;
    case 8: pointAt("talent"); break;
    case 9: bubbleTran = statusToggle; break;
    case 10: pointAt("reborn"); break;
    case 11:
        bubbleTran = refreshBtn;
        if (!refreshListened) {
            refreshListened = true;
            refreshBtn->Need<Button>().onClick.Add(this, [this] {
                if (curStep == 11 && onInfoGo) onInfoGo->Need<TutorialsLogView>().DoDestroy();
            });
        }
        break;
    case 12:
        pointAt("map");
        // The gift comes with the step's first start only, however often it waits for its target or the game restarts.
        if (!UserData::data().Load(GiftSaveKey, false)) {
            // The mark is saved before anything is handed out, so an interruption in between
            // cannot lead to a second gift.
            UserData::data().Save(GiftSaveKey, true);
            if (const Ref<Hero> hero = Hero::Instance()) {
                hero->AddSoul(kGiftSouls, kReason);
                hero->UpgradeTalentLv(kGiftTalent);
                hero->AddLeaf(1, kReason);
            }
        }
        break;
    case 13:
        // The list may still be empty when the step starts, and Child(0) needs at least one entry.
        co_await Until([this] { return areaContent && areaContent->ChildCount() > 0; });
        // The list is far wider than the screen: the bubble points at the area to tap, the first.
        bubbleTran = &areaContent->Child(0);
        break;
    case 15: pointAt("equipConnect"); break;
    case 16: pointAt("buildPlan"); break;
    case 17: bubbleTran = battleUpper; break;
    case 18: {
        bubbleTran = bookUpper;
        // The panel gets a button just for this step, and EndBookStep takes it off again. The
        // check on bookButton stops a retry from adding another.
        if (bookUpper && !bookButton) {
            Button& button = bookUpper->Add<Button>();
            bookButton = &button;
            button.onClick.Add(this, [this] { EndBookStep(); });
        }
        break;
    }
    default: break;
    }

    // A routine that waited may find the step gone (skipped, or ended by another).
    if (curStep != step || onInfoGo) co_return;
    Node* target = Target();
    // Leaving here keeps curStep set without a bubble, which is the state that StartTur's first
    // watcher answers with another try.
    if (!target || !target->IsShownInTree()) co_return;
    const int dir = row.logdir;
    // The battle's bubble sits inside the upper block; the book's stands under it, clear of the monster's description.
    onInfoGo =
        step == 17 ? &MakeInfoPop(dir, row.Text(), *target, 0.5f, 0.55f) : &MakeInfoPop(dir, row.Text(), *target);
    // The book's bubble stands outside the panel that it asks to tap, so a tap on the bubble itself goes on too.
    if (step == 18) onInfoGo->Add<Button>().onClick.Add(this, [this] { EndBookStep(); });
}

void TutorialsManager::EndBookStep() {
    // Both the panel and the bubble lead here, so a tap that comes when step 18 is not running, or
    // has no bubble, must change nothing.
    if (curStep != 18 || !onInfoGo) return;
    onInfoGo->Need<TutorialsLogView>().DoDestroy();
    if (bookButton) bookButton->RemoveFromNode();
}

// A missing node or one without a Toggle counts as off, so a step that waits for it is neither
// queued nor ended by it.
bool TutorialsManager::ToggleOn(const Node* node) {
    const Toggle* toggle = node ? node->Get<Toggle>() : nullptr;
    return toggle && toggle->IsOn();
}

bool TutorialsManager::ToggleOn(std::string_view name) const { return ToggleOn(UnlockTrans(name)); }

bool TutorialsManager::FirstActiveToggleOn(const Node* node) {
    const Toggle* toggle = node ? node->GetInChildren<Toggle>() : nullptr;
    return toggle && toggle->IsOn();
}

// Takes a plain function pointer, so the lambdas passed in cannot capture anything. A window that
// exists but is hidden does not count as open.
bool TutorialsManager::WindowOpen(bool (*is)(const Node&)) {
    for (const Node* window : Modal::ModalCanvasTrans().Children()) {
        if (window->IsShownInTree() && is(*window)) return true;
    }
    return false;
}

// Polled on each frame while a bubble is up. It ends nothing itself: DoDestroy sets a flag, and
// the bubble's own OnFrame then calls StepOver and removes the bubble.
void TutorialsManager::CheckOverSteps() {
    bool done = false;
    switch (curStep) {
    case 0:
    case 7: done = ToggleOn("grow"); break;
    case 2:
    case 12: done = ToggleOn("map"); break;
    case 3:
    case 5:
    case 14: done = ToggleOn("shop"); break;
    case 4:
        done = WindowOpen([](const Node& window) { return window.Get<Modules::Village::UpgradeWindow>() != nullptr; });
        break;
    case 6: done = ToggleOn("scroll"); break;
    case 8: done = ToggleOn("talent"); break;
    case 9: done = ToggleOn(statusToggle.Get()); break;
    case 10: done = rebornWnd && rebornWnd->IsShownInTree(); break;
    case 13: {
        const Node* selected = Input::Selected();
        // Compares addresses, so the selected node must be the first area itself; selecting
        // something inside it does not end the step.
        done = selected && areaContent && areaContent->ChildCount() > 0 && selected == &areaContent->Child(0);
        break;
    }
    case 15: done = WindowOpen([](const Node& window) { return window.Get<SpiritConnectUiView>() != nullptr; }); break;
    case 16: done = buildPlan && buildPlan->IsShownInTree(); break;
    // The step lasts while the battle tab is on, and ends early once the spirit story has been
    // shown.
    case 17: done = !FirstActiveToggleOn(battleToggle.Get()) || HasKey("Story/Spirit"); break;
    default: break; // 1, 11 and 18 end by their own click
    }
    if (done && onInfoGo) onInfoGo->Need<TutorialsLogView>().DoDestroy();

    // A step whose control went away counts as done.
    Node* target = Target();
    // TargetIsSelf leaves out the steps without a control of their own, which would otherwise end
    // whenever the manager's node is hidden.
    if (target && !TargetIsSelf() && curStep >= 0 && onInfoGo && !target->IsShownInTree()) {
        onInfoGo->Need<TutorialsLogView>().DoDestroy();
        bubbleTran = {};
    }
}

void TutorialsManager::StepOver() {
    // Makes a call without a running step harmless; below, curStep is used as an index.
    if (curStep < 0) return;
    if (curStep < std::ssize(overStep)) overStep[static_cast<size_t>(curStep)] = true;
    // Without this the finished step would stay the lowest in the queue and be started again.
    std::erase(waitStep, curStep);
    AnalyticsManager::Track(AnalyticsManager::AnalyticsEvent::Guide,
                            {{"guide_id", curStep}, {"guide_name", kGuideNames[static_cast<size_t>(curStep)]}});
    // Reset only after the flag, the queue and analytics have used the number. From here on the
    // watcher may start the next step.
    curStep = -1;
    onInfoGo = {};
    Save();
}

void TutorialsManager::Skip() {
    overStep.assign(overStep.size(), false);
    waitStep.clear();
    // At once, so that what the locks covered takes taps in this very frame.
    if (onInfoGo) onInfoGo->DestroyNow();
    onInfoGo = {};
    curStep = -1;
    for (UnlockSet& set : _unlockSets) {
        if (set.go) set.go->DestroyNow();
    }
    isCheatSkip = true;
    Save();
    // Triggers and watchers keep running until the component is disabled, so a bubble could still
    // appear meanwhile, and it is removed here. The real clock lets this run even while a story
    // page has stopped game time.
    After(
        0,
        [this] {
            if (onInfoGo) onInfoGo->Destroy();
            SetEnabled(false);
        },
        Clock::Real);
}

// Null has two causes: no set bears the name, or the set has no parent. ToggleOn reads both as
// off.
Node* TutorialsManager::UnlockTrans(std::string_view name) const {
    for (const UnlockSet& set : _unlockSets) {
        if (set.name == name) return set.parent.Get();
    }
    return nullptr;
}

TutorialsManager::UnlockSet* TutorialsManager::FindSet(std::string_view name) {
    for (UnlockSet& set : _unlockSets) {
        if (set.name == name) return &set;
    }
    return nullptr;
}

void TutorialsManager::RemoveLock(std::string_view name) {
    if (UnlockSet* set = FindSet(name); set && set->go) set->go->Destroy();
}

Node& TutorialsManager::MakeInfoPop(int dir, const std::string& text, Node& aimTrans) {
    Node& bubble = Instantiate(infoPop, uiRoot.Get());
    auto& view = bubble.Need<TutorialsLogView>();
    view.aim = aimTrans;
    view.text->SetText(Calc::StringReplace(text));
    view.SetDir(dir);
    const bool below = dir >= 2;
    // The bubble points at the middle of an edge: directions 0 and 1 take the top of the target, 2
    // and 3 its bottom.
    return Place(bubble, {0.5f, below ? 0.0f : 1.0f});
}

// For a point inside the target, given in shares of its size: 0.5 and 0.55 on a target 200 high
// lie in the middle, 110 above its lower edge.
Node& TutorialsManager::MakeInfoPop(int dir, const std::string& text, Node& aimTrans, float x, float y) {
    Node& bubble = Instantiate(infoPop, uiRoot.Get());
    auto& view = bubble.Need<TutorialsLogView>();
    view.aim = aimTrans;
    view.text->SetText(Calc::StringReplace(text));
    view.SetDir(dir);
    return Place(bubble, {x, y});
}

void TutorialsManager::InitLocks() {
    const auto& rows = Rows();
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        // Finished steps get no lock, so what they opened stays open after a restart.
        if (row.unlockbtn == "-" || Done(static_cast<int>(i))) continue;
        for (const std::string& name : SplitNonEmpty(row.unlockbtn, ',')) {
            UnlockSet* set = FindSet(name);
            // A wrong name in the table costs only its own lock; the error is logged and the rest
            // of the list goes on.
            if (!set || !set->parent) {
                Log::Error("No lock target \"" + name + "\" for tutorial step " + std::to_string(i));
                continue;
            }
            Node& lock = Instantiate(lockBtn, set->parent.Get());
            lock.SetName(set->name);
            // Kept so that RemoveLock and Skip can find the lock again by way of its set.
            set->go = &lock;
            auto& view = lock.Need<LockBtnUiView>();
            if (name == "equipSpirit") {
                view.SetLock();
            } else {
                view.SetRect();
            }
            const int dir = name == "spirit" ? static_cast<int>(TutorialsLogView::Dir::RD) : row.logdir;
            // Captures the row's number and not its hint, so each tap reads the text afresh from
            // the table. The parent is checked because the listener may run after it has gone.
            lock.Need<Button>().onClick.Add(this, [this, dir, i, parent = set->parent] {
                if (!parent) return;
                // Only one hint stands at a time; a new tap replaces the old one at once.
                if (lockInfoGo) lockInfoGo->DestroyNow();
                Node* made = &MakeInfoPop(dir, Rows()[i].Hint(), *parent.Get());
                // One row's direction serves all of its locks; a hint that would leave the screen turns over.
                if (!Inside(made->WorldBounds(), uiRoot->WorldBounds())) {
                    made->DestroyNow();
                    // Flipping the bit of value 2 swaps above and below and keeps the side: 0
                    // becomes 2, and 3 becomes 1. The turned hint is not measured again.
                    made = &MakeInfoPop(dir ^ 2, Rows()[i].Hint(), *parent.Get());
                }
                Node& hint = *made;
                lockInfoGo = &hint;
                // Tells UpdateTexts which row to read if the language changes while the hint is
                // up.
                lockInfoRow = i;
                // The timer holds its own hint and not lockInfoGo, which may be a newer one by
                // then. If another tap has already destroyed this hint, the check finds nothing
                // left to remove.
                After(
                    1,
                    [shown = Ref<Node>(&hint)] {
                        if (shown) shown->Destroy();
                    },
                    Clock::Real);
            });
        }
    }
}

} // namespace Vellmor
