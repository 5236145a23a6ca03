/*
 * Sets up the game when the manager's node is created and then follows the player's coming and
 * going. Creation claims the single instance and adds the clock, the first frame starts the launch
 * routine, later frames add up play time, and a pause or quit stamps the time and saves. Flags
 * decide how much of this happens: Save waits for IsGameStarted, the write on quit for
 * UserData::canStart, and the time stamps for a synchronised clock. The launch routine raises the
 * first two flags.
 */
#include "foundation/boot/GameManager.h"

#include "combat/creatures/Hero.h"
#include "engine/core/Time.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Prefab.h"
#include "foundation/Calc.h"
#include "foundation/Host.h"
#include "foundation/Localize.h"
#include "foundation/TimeSync.h"
#include "foundation/save/MapUserData.h"
#include "foundation/save/SystemUserData.h"
#include "foundation/save/UserData.h"
#include "foundation/screens/CommonConfirmWindow.h"
#include "rewards/bonus/SubBonus.h"
#include "services/NotificationManager.h"
#include "services/ServiceManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/pay/PayManager.h"
#include "stages/BaseStage.h"
#include "stages/MonsterStatistics.h"
#include "stages/exception/ExStage.h"
#include "stages/offline/OfflineBonusManager.h"

namespace Vellmor {

using Core::SystemUserData;
using Core::Creatures::Hero;
using Managers::AnalyticsManager;
using Managers::ServiceManager;
using Modules::Book::MonsterStatistics;
using Modules::Map::BaseStage;

namespace {

constexpr int kPlaySessionSeconds = 60;

struct MonsterIcons {
    OrderedMap<std::string, const SpriteRenderer*> byName;

    // The pointers lead into the templates' own prototypes, so no monster is spawned to get its
    // picture.
    MonsterIcons() {
        for (const Prefab& monster : Prefab::LoadAll(GameManager::Config().monsterPath)) {
            byName.Set(monster.Name(), monster.Prototype().GetInChildren<SpriteRenderer>());
        }
    }
};

RunStatic<MonsterIcons> monsterIcons;

// A visit to the wallet app is no time away.
bool IsPaying() {
    // Without a pay service the answer is no, and a return to the game then counts as time away.
    const auto pay = ServiceManager::PayManager();
    return pay && pay->isPaying();
}

} // namespace

const OrderedMap<std::string, const SpriteRenderer*>& GameManager::illustrationIcon() { return monsterIcons->byName; }

DateTime GameManager::RegisterTime() { return UserData::data().Load<DateTime>(RegisterTimeSaveKey); }

void GameManager::SetRegisterTime(DateTime time) { UserData::data().Save(RegisterTimeSaveKey, time); }

bool GameManager::IsSceneLoadingComplete() { return Hero::Instance() && BaseStage::Current(); }

void GameManager::Save() {
    // The launch routine raises IsGameStarted before its first save, so that this step takes part
    // in it.
    if (!*IsGameStarted || !Hero::Instance() || !Hero::Instance()->isInitialized) return;
    // A rift is not a place to continue in; between two stages the id is empty, and stores nothing either.
    if (!Modules::Map::ExStage::IsInExStage()) Core::MapUserData::SaveCurrentStage(BaseStage::CurrentStageId());
    Hero::Instance()->Save();
    MonsterStatistics::Save();
    // This stamp is the device's own clock as text, while the start and quit times come from the
    // synchronised clock.
    SystemUserData::SetSaveTime(Host::Get().Clock().Now().ToString());
    UserData::data().Save("LevelLimit", Hero::Instance()->GetTalentValue("tl-level"));
}

void GameManager::UploadPlaySession() {
    // The frame that crosses the limit overshoots it: 60.02 seconds are reported as 60, and so are
    // 75 after one long frame. A pause at 12.7 reports 12. The remainder is dropped, since the
    // counter restarts at zero.
    const int duration = std::min(Trunc(*_playSessionTime), kPlaySessionSeconds);
    AnalyticsManager::Track(AnalyticsManager::AnalyticsEvent::PlaySession, {{"duration", duration}});
    _playSessionTime = 0;
}

namespace {

// What the player is told when their progress stops reaching the disk.
void TellSaveRefused(UserData::SaveFault fault) {
    using enum UserData::SaveFault;
    const char* reason = fault == NoSpace   ? "Save_Refused_NoSpace"
                         : fault == NoRight ? "Save_Refused_NoRight"
                                            : "Save_Refused_Other";
    CommonConfirmWindow::Open(Localize::Txt("Save_Refused_Title"), Localize::Txt(reason), {}, {}, true);
}

} // namespace

void GameManager::OnCreate() {
    // A second manager goes at once and returns before it can add a second handler or clock.
    if (Instance()) return GetNode().DestroyNow();
    instance = this;
    UserData::OnSaveRefused.Add(this, TellSaveRefused);
    GetNode().KeepAcrossScenes();
    // The clock begins to ask the time services as soon as it is added, and WaitAndStart waits for
    // its answer.
    GetNode().Add<TimeSync>();
    Managers::PayManager::SetPackRules(&SubBonus::GrantPack, &SubBonus::IsHeld);
    Calc::Startup();
    Calc::DefineVariables();
}

void GameManager::OnFirstFrame() {
    // IsNewGame is not reset here: it was set before the scene was loaded, and the launch routine
    // has still to read it.
    InRebornUi = false;
    IsGameStarted = false;
    // Loaded ahead of the launch routine, whose first save writes the statistics back.
    MonsterStatistics::Load();
    Start(WaitAndStart());
    // The rifts' schedule runs on the synchronised clock, so a story page that stops the game does not stop it.
    const auto tick = [] {
        if (TimeSync::Synced()) Modules::Map::ExStage::UpdateStages();
    };
    Every(1, tick, Clock::Real);
    UploadPlaySession();
}

void GameManager::OnFrame() {
    *_playSessionTime += Time::Delta();
    if (*_playSessionTime >= kPlaySessionSeconds) UploadPlaySession();
}

void GameManager::OnPause(bool paused) {
    if (paused) {
        UploadPlaySession();
        OnQuit(); // an application in the background may be ended without another word
    } else {
        // Before the game has started this is left to the launch routine, which asks after its
        // first save.
        if (const auto pay = ServiceManager::PayManager(); pay && *IsGameStarted) pay->AskOpenOrders();
        if (TimeSync::Synced() && !IsPaying()) {
            // The new start time is set before the bonus is tried, as at launch. A player away
            // from 10:00 to 10:30 has 10:00 as quit time from OnPause and 10:30 as start time.
            SystemUserData::SetGameStartTime(TimeSync::UtcNow());
            Core::OfflineBonusManager::TryObtainOfflineBonus();
        }
    }
}

void GameManager::OnQuit() {
    // Stamped before the save below, so that the save includes it.
    if (TimeSync::Synced()) SystemUserData::SetGameQuitTime(TimeSync::UtcNow());
    if (const auto notifications = ServiceManager::NotificationManager()) notifications->SetComeBackNotification();
    // Until the launch routine has made its first save, leaving the game writes nothing here.
    if (!*UserData::canStart) return;
    UserData::Save("On Quit/Pause");
    if (!Hero::Instance()) return;
    // OnPause comes through here too, so one run can send this event several times.
    AnalyticsManager::Track(AnalyticsManager::AnalyticsEvent::AppQuit,
                            {{"gold_left", Hero::Instance()->Gold}, {"gem_left", Hero::Instance()->Crystal}});
}

} // namespace Vellmor
