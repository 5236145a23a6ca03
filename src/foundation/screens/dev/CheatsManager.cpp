/*
 * Gives developers a cheat panel, opened by a burst of presses, and a viewer of recent log lines.
 * `SubscribeScreenClick` polls the pointer in each frame and calls `OpenCheatsPanel` when a long
 * enough burst is over. In the panel, `OnFirstFrame` ties the buttons to their actions through
 * `Bind` or `BindKeepingOpen`, which differ in whether the auto-close switch counts. The viewer
 * listens to the log only while it is shown.
 */
#include "foundation/screens/dev/CheatsManager.h"

#include "combat/creatures/Hero.h"
#include "foundation/TimeSync.h"
#include "foundation/screens/ViewManager.h"
#include "platform/StackTrace.h"
#include "platform/Strings.h"
#include "rewards/tutorials/TutorialsManager.h"
#include "stages/BaseStage.h"
#include "stages/exception/ExStage.h"
#include "village/equipment/EquipManager.h"
#include "village/scrolls/ScrollManager.h"
#include "village/spirits/SpiritsController.h"

namespace Vellmor {

using Core::Creatures::Hero;
using Modules::Map::ExStage;

namespace {
// The reason given whenever crystals, souls or leaves are added here; gold and experience are
// added without one.
constexpr const char* kReason = "作弊器";
} // namespace

void CheatsManager::OpenCheatsPanel() { Instantiate(cheatsPanel, &ViewManager::Instance()->GetNode()); }

// A burst is a run of presses with no gap longer than the throttle, and it is judged only once the
// pause after it is long enough. With 400 ms and 5 clicks, presses at 0, 0.3, 0.6, 0.9 and 1.2 s
// open the panel in the first frame past 1.6 s. Four presses open nothing, and seven open it just
// once.
void CheatsManager::SubscribeScreenClick(int throttleMilliseconds, int clickCount) {
    // Ends the watch of an earlier call, so that two watches never count the same presses.
    watch.Stop();
    struct Burst {
        int presses = 0;
        double last = -1e9;
    };
    // The count lives inside the lambda, which must be `mutable` to keep it from frame to frame. A
    // new subscription therefore starts from zero.
    watch = EveryFrame([this, burst = Burst{}, throttle = throttleMilliseconds / 1000.0, clickCount]() mutable {
        // Real time, so the speed buttons of the panel do not change the gap allowed between
        // presses.
        const double now = Time::RealNow();
        // Comes before the new press is counted, so a press after the pause begins a burst of its
        // own.
        if (burst.presses > 0 && now - burst.last > throttle) {
            if (burst.presses >= clickCount) OpenCheatsPanel();
            burst.presses = 0;
        }
        if (!Input::PointerWentDown()) return;
        ++burst.presses;
        burst.last = now;
    });
}

void CheatsPanelUiController::Wire(Fields& fields) {
    fields("autoCloseTgl", autoCloseTgl)("debugViewer", debugViewer)("clearAllStages", clearAllStages);
    fields("openExStage", openExStage)("reduceExStageAppearTime", reduceExStageAppearTime);
    fields("reduceExStageDisappearTime", reduceExStageDisappearTime)("beStrong", beStrong);
    fields("timeScaleX1", timeScaleX1)("timeScaleX10", timeScaleX10)("timeScaleX100", timeScaleX100);
    fields("addExpX1", addExpX1)("addExpX100", addExpX100)("addGoldX10", addGoldX10)("addGoldX1000", addGoldX1000);
    fields("addCrystalX1", addCrystalX1)("addCrystalX100", addCrystalX100)("addSoulX1", addSoulX1);
    fields("addSoulX100", addSoulX100)("addLeaf", addLeaf)("skipTutorial", skipTutorial)("toFurture", toFurture)("backNow", backNow);
    fields("passHours", passHours)("cheatNowTime", cheatNowTime)("close", close);
    fields("unlockSkill", unlockSkill)("unlockItem", unlockItem)("lvUpItem", lvUpItem)("maxItem", maxItem);
    fields("addSpirit12", addSpirit12);
}

void CheatsPanelUiController::Bind(Ref<Button>& button, std::function<void()> action) { Add(button, action, true); }

void CheatsPanelUiController::BindKeepingOpen(Ref<Button>& button, std::function<void()> action) {
    Add(button, action, false);
}

void CheatsPanelUiController::Add(Ref<Button>& button, std::function<void()> action, bool mayClose) {
    // The switch is read at each click, after the action has run, so a change to it counts for
    // buttons that are already bound.
    button->onClick.Add(this, [this, action = std::move(action), mayClose] {
        action();
        if (mayClose && autoCloseTgl->IsOn()) Close();
    });
}

void CheatsPanelUiController::OnFirstFrame() {
    // Looks the hero up at each click instead of holding on to the one that was there when the
    // panel opened.
    const auto hero = [] { return Hero::Instance(); };
    Bind(debugViewer, [] { ViewManager::Instance()->DebugViewer().Show(); });
    Bind(clearAllStages, [] { Modules::Map::BaseStage::UnlockAllStage(); });
    // While set, every battle skill counts as unlocked.
    Bind(unlockSkill, [] { ScrollManager::CheatUnlockAll = !*ScrollManager::CheatUnlockAll; });
    Bind(unlockItem, [] { EquipManager::UnlockAllItem(); });
    Bind(lvUpItem, [] { EquipManager::LvUpAllItem(); });
    Bind(maxItem, [] { EquipManager::MaxAllItem(); });
    Bind(openExStage, [] { ExStage::OpenExStage(); });
    Bind(reduceExStageAppearTime, [] { ExStage::ReduceExStageAppearTime(); });
    Bind(reduceExStageDisappearTime, [] { ExStage::ReduceExStageDisappearTime(); });
    Bind(beStrong, [hero] {
        hero()->SkillPower = 999;
        hero()->strRate = hero()->comRate = hero()->dexRate = hero()->intRate = 999.0f;
    });
    Bind(timeScaleX1, [] { Time::SetSpeed(1); });
    Bind(timeScaleX10, [] { Time::SetSpeed(10); });
    Bind(timeScaleX100, [] { Time::SetSpeed(100); });
    // For experience, gold, crystals and souls, the number in a button's name counts units of
    // 10000: X1 adds 10000 and X100 adds 1000000.
    Bind(addExpX1, [hero] { hero()->AddExp(10000); });
    Bind(addExpX100, [hero] { hero()->AddExp(1000000); });
    Bind(addGoldX10, [hero] { hero()->AddGold(100000); });
    Bind(addGoldX1000, [hero] { hero()->AddGold(10000000); });
    Bind(addCrystalX1, [hero] { hero()->AddCrystal(10000, kReason); });
    Bind(addCrystalX100, [hero] { hero()->AddCrystal(1000000, kReason); });
    Bind(addSoulX1, [hero] { hero()->AddSoul(10000, kReason); });
    Bind(addSoulX100, [hero] { hero()->AddSoul(1000000, kReason); });
    Bind(addLeaf, [hero] { hero()->AddLeaf(30, kReason); });
    Bind(skipTutorial, [] {
        // Does nothing when there is no tutorials manager.
        if (const Ref<TutorialsManager> tutorials = TutorialsManager::Instance()) tutorials->Skip();
    });
    BindKeepingOpen(addSpirit12, [] {
        // One click adds twelve spirits: each `rare` from 0 to 2 with each `index` from 0 to 3.
        for (int rare = 0; rare < 3; ++rare)
            for (int index = 0; index < 4; ++index) SpiritsController::AddCheatSpirit(rare, index);
    });
    // The clock's two buttons leave the panel open, whatever the switch says.
    BindKeepingOpen(toFurture, [this] {
        // Text that is no number leaves the clock alone.
        if (const auto hours = ParseDouble(passHours->GetText())) TimeSync::cheatTime = Trunc(*hours * 3600);
    });
    // Undoes `toFurture`, which stores the hours as whole seconds: 1.5 gives 5400. Another click
    // there replaces the value and does not add to it.
    BindKeepingOpen(backNow, [] { TimeSync::cheatTime = 0; });
    // Bound without `Add`, so this button closes the panel even when the switch is off.
    close->onClick.Add(this, [this] { Close(); });
}

void CheatsPanelUiController::OnFrame() {
    // Until the time is synced the text is left as it was.
    if (TimeSync::Synced()) cheatNowTime->SetText(TimeSync::UtcNow().ToString());
}

void DebugViewerUiController::Add(LogLevel level, const std::string& message) {
    // An error or a warning shows where it was logged from: first the call that logged it, then its callers in turn,
    // leaving out the log's own calls, in which `Add` runs.
    constexpr int kLogFrames = 3, kTraceDepth = 6;
    // The colour has to be written into the entry, because a single text widget draws all the
    // entries.
    const auto traced = [&](const char* colour) {
        const std::string trace = "at " + Join(StackTrace(kLogFrames, kTraceDepth), " < ");
        return std::string("<color=#") + colour + ">" + message + "\n" + trace + "</color>";
    };
    std::string entry = message;
    if (level == LogLevel::Error) entry = traced("FFFFFF");
    if (level == LogLevel::Warning) entry = traced("FFEB04");
    // Moves each entry down one place and drops the last, so the list keeps its length with the
    // newest line on top: A, B, C and a new D become D, A, B. Place 0 holds no dependable value
    // until the next line fills it.
    std::shift_right(str.begin(), str.end(), 1);
    str[0] = std::move(entry);
    std::string text;
    // An unused entry still adds its line break, so the text has at least one line for each entry.
    for (const std::string& line : str) text += line + "\n";
    context->SetText(text);
}

void DebugViewerUiController::OnShow() {
    // Subscribed under `listener`, the same key that `OnHide` uses to remove it.
    Log::OnLine.Add(&listener, [this](LogLevel level, const std::string& message) { Add(level, message); });
}

// The entries collected so far stay in `str` for the next show, but lines logged while the viewer
// is hidden are not added.
void DebugViewerUiController::OnHide() { Log::OnLine.Remove(&listener); }

} // namespace Vellmor
