// The game manager's launch routine, which turns a loaded scene into a running game, and its developer keys.

#include "combat/creatures/Hero.h"
#include "engine/input/Input.h"
#include "foundation/Host.h"
#include "foundation/TimeSync.h"
#include "foundation/boot/GameManager.h"
#include "foundation/save/MapUserData.h"
#include "foundation/save/SystemUserData.h"
#include "foundation/screens/CameraFade.h"
#include "services/ServiceManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/pay/PayManager.h"
#include "stages/LoopStage.h"
#include "stages/offline/OfflineBonusManager.h"

namespace Vellmor {

using Core::SystemUserData;
using Core::Creatures::Hero;
using Managers::AnalyticsManager;
using Modules::Map::LoopStage;

namespace {

constexpr const char* kFirstStage = "Forest_1";

// Needs the synchronised clock. The test for existing data comes before anything is stored, so the
// register time is set only for a player without a save.
void RecordStart() {
    if (!UserData::HasData()) {
        AnalyticsManager::FirstUserSet();
        GameManager::SetRegisterTime(TimeSync::UtcNow());
    }
    // The previous start is read before the call below replaces it with the present one.
    const auto lastEnter = UserData::data().Load<DateTime>(SystemUserData::SAVE_KEY_START_TIME);
    AnalyticsManager::SetUserData({{AnalyticsManager::UserProperty::LastEnter, lastEnter}});
    SystemUserData::SetGameStartTime(TimeSync::UtcNow());
}

// The saved stage counts only when the game is not new and the id is still a row of the stage
// table. An empty or unknown id leads to the first stage.
std::string StartingStage() {
    const std::string saved = Core::MapUserData::LoadCurrentStage();
    return !*GameManager::IsNewGame && GameManager::StageDataDict().Find(saved) ? saved : kFirstStage;
}

void ReportEntry() {
    const Hero& hero = *Hero::Instance();
    const DateTime start = SystemUserData::GameStartTime();
    AnalyticsManager::Track(AnalyticsManager::AnalyticsEvent::AppEnter,
                            {{"session_duration", (start - TimeSync::UtcNow()).TotalSeconds()},
                             {"gold_left", hero.Gold},
                             {"gem_left", hero.Crystal},
                             {"is_push", false}});
    AnalyticsManager::TimeEvent(AnalyticsManager::AnalyticsEvent::AppQuit);
    AnalyticsManager::SetUserData({{AnalyticsManager::UserProperty::RecentEnter, start}});
}

} // namespace

Routine GameManager::WaitAndStart() {
    // Every rule about time reads the synchronised clock, so nothing starts without it.
    co_await Until(TimeSync::Synced);
    // Comes before the offline bonus, which is tried with the new start time in place.
    RecordStart();
    if (!*IsNewGame) Core::OfflineBonusManager::TryObtainOfflineBonus();
    co_await NextFrame();

    CameraFade::FadeIn();
    // StartingStage reads IsNewGame, so the flag is cleared only after this call.
    LoopStage::Enter(StartingStage());
    AnalyticsManager::UserLogin();
    IsGameStarted = true;
    IsNewGame = false;
    // Listeners run before the first save, so what they change in the saved data is still included
    // in it.
    OnGameStart();
    UserData::Save("First Save");
    if (const auto pay = Managers::ServiceManager::PayManager()) pay->AskOpenOrders();
    // Raised only after the first save; from here on OnQuit saves as well.
    UserData::canStart = true;
    ReportEntry();
}

// Apart from Delete, the keys act on the hero without a test, so the hero must exist when one is
// pressed.
void GameManager::GameCheat() {
    struct Cheat {
        const char* key;
        int souls;
        int gold;
        int areas;
        int relicStages;
    };
    // F4, for example, adds 1000 souls and 8000 gold and calls UnlockStage with 3 and 2.
    constexpr Cheat kCheats[] = {{"F12", 99999, 99999, 0, 0}, {"F2", 115, 3000, 1, 0}, {"F3", 305, 4000, 2, 0},
                                 {"F4", 1000, 8000, 3, 2},    {"F5", 70, 30000, 4, 4}, {"F6", 100, 50000, 5, 4},
                                 {"F7", 100, 100000, 6, 7}};
    if (Input::WentDown("Delete")) Host::Get().PlayerPreferences().DeleteAll();
    // F12 acts twice: the skill points and scroll skills are given here, the souls and gold by its
    // row in the loop below.
    if (Input::WentDown("F12")) {
        Hero::Instance()->Skp = 999;
        for (const auto& row : ItemsDataArray()) {
            if (row.itemType == Spreadsheets::ItemType::Scroll) Hero::Instance()->UnlockSkill(row.scroll, true);
        }
    }
    // The loop does not stop at a match, so two keys pressed in the same frame both take effect.
    for (const Cheat& cheat : kCheats) {
        if (!Input::WentDown(cheat.key)) continue;
        Hero::Instance()->AddSoul(cheat.souls);
        Hero::Instance()->AddGold(cheat.gold);
        LoopStage::UnlockStage(cheat.areas, cheat.relicStages);
    }
}

} // namespace Vellmor
