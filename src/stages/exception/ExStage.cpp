// The rifts' schedule: which records are up, gone or waiting, and when the next ones come.

#include "stages/exception/ExStage.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/TimeSync.h"
#include "foundation/boot/GameManager.h"
#include "foundation/save/MapUserData.h"
#include "platform/Format.h"
#include "stages/LoopStage.h"

namespace Vellmor::Modules::Map {

using Core::MapUserData;
using Spreadsheets::ExceptionLevelData;
using Spreadsheets::ExceptionStageData;

namespace {

constexpr std::string_view kStoryKey = "Story/Exception-1"; // the story that tells of rifts
constexpr float kFirstWaitHours[] = {0.1f, 1.5f};           // while none is up and few areas are cleared
// The ordinary wait is half an hour to five hours. The upper end is also the limit UpdateStages
// uses for a record that has not appeared yet.
constexpr float kWaitHours[] = {0.5f, 5};
constexpr int kFewAreas = 4;

DateTime Now() { return TimeSync::UtcNow(); }

// Gives null without logging, which suits the tick; CurrentStageData is the variant that reports a
// missing row.
const ExceptionStageData* StageRow(std::string_view key) {
    const auto& rows = GameManager::ExceptionStageDataArray();
    const auto row = std::ranges::find(rows, key, &ExceptionStageData::exceptionStageKey);
    return row == rows.end() ? nullptr : &*row;
}

// An area without stages counts as cleared, since all_of is true for an empty list.
bool AllStagesCleared(const Spreadsheets::AreaData& area) {
    return std::ranges::all_of(area.stages, [](const std::string& id) { return BaseStage::IsStageCleared(id); });
}

// Collects pointers first, so a caller can change the records without disturbing the test. They
// stay valid when a record is appended, because a deque does not move its elements when it grows
// at the end.
template <class Test>
std::vector<ExStage::Progress*> RecordsWhere(Test test) {
    std::vector<ExStage::Progress*> found;
    for (ExStage::Progress& record : ExStage::Records())
        if (std::invoke(test, record)) found.push_back(&record);
    return found;
}

bool AnyUp() {
    return std::ranges::any_of(ExStage::Records(), [](const ExStage::Progress& record) { return record.Appeared(); });
}

} // namespace

const ExceptionStageData* ExStage::Progress::CurrentStageData() const {
    const ExceptionStageData* row = StageRow(stageKey);
    if (!row)
        Log::Error("[ExStage.Progress](CurrentStageData) ExceptionStage配置表中找不到Exception Stage Key为'" +
                   stageKey + "'的数据。");
    return row;
}

// Levels count from 1: with two levels won, the row for level 3 is looked up. A finished record
// has no such row, so asking for it logs an error and gives null; check Cleared first where that
// can happen.
const ExceptionLevelData* ExStage::Progress::CurrentLevelData() const {
    const auto& rows = GameManager::ExceptionLevelDataArray();
    const auto row = std::ranges::find_if(rows, [&](const ExceptionLevelData& level) {
        return level.key == stageKey && level.level == clearedLevel + 1;
    });
    if (row != rows.end()) return &*row;
    Log::Error(Format("[ExStage.Progress](CurrentLevelData) ExceptionLevel配置表中找不到Key为'{0}'，Level为{1}的数据。",
                      stageKey, clearedLevel + 1));
    return nullptr;
}

// Counts the level rows that carry this key. A key without rows gives 0, and Cleared is then true
// from the start.
int ExStage::Progress::MaxLevel() const {
    return static_cast<int>(
        std::ranges::count(GameManager::ExceptionLevelDataArray(), stageKey, &ExceptionLevelData::key));
}

// The start belongs to the appearance and the end does not: a rift from 10:00 to 14:00 is up at
// 10:00 and gone at 14:00.
bool ExStage::Progress::Appeared() const {
    return !Cleared() && TimeSync::Synced() && AppearTime <= Now() && !Disappeared();
}

// Being finished needs no clock, but running out of time does. Until the clock is synchronised, an
// unfinished record is therefore neither up nor gone.
bool ExStage::Progress::Disappeared() const {
    if (Cleared()) return true;
    return TimeSync::Synced() && DisappearTime <= Now();
}

// Covers waiting rifts as well as those that are up, so it tells which records already take a
// place in the schedule.
bool ExStage::Progress::AppearedOrWillAppear() const {
    return !Cleared() && TimeSync::Synced() && Now() < DisappearTime;
}

void ExStage::Progress::ResetAppearTime() {
    clicked = hasAppeared = false;
    // Set before AnyUp is asked: with its new time at least half an hour ahead, this record cannot
    // count as up through its earlier appearance.
    AppearTime = Now().AddHours(Random::Range(kWaitHours[0], kWaitHours[1]));
    // A player who has seen few rifts should not wait long for the first.
    if (!AnyUp() && LoopStage::GetClearedAreas() <= kFewAreas)
        AppearTime = Now().AddHours(Random::Range(kFirstWaitHours[0], kFirstWaitHours[1]));
    appearActionInvoked = disappearActionInvoked = false;
    // Keeps the record from counting as gone while it waits. The real end is set by UpdateStages
    // when the rift is first seen.
    DisappearTime = DateTime::MaxValue();
    Log::Info(Format("Exstage Appear{0}", AppearTime.ToString()));
    SaveStages();
}

// A rift first seen at 12:00 with a duration of 3 ends at 15:00. Without a row the duration is 0,
// so it ends at once.
void ExStage::Progress::SetDisappearTime(DateTime realAppearTime) {
    const ExceptionStageData* row = CurrentStageData();
    DisappearTime = realAppearTime.AddHours(row ? row->duration : 0);
}

// The optional tells "not loaded yet" from "loaded and empty", so a player without rifts does not
// cause a new load at each call.
std::deque<ExStage::Progress>& ExStage::Records() {
    if (!*_exStages) {
        const auto saved = MapUserData::LoadExStages<Progress>();
        _exStages = std::deque<Progress>(saved.begin(), saved.end());
    }
    return **_exStages;
}

void ExStage::SaveStages() {
    const std::deque<Progress>& records = Records();
    MapUserData::SaveExStages(std::vector<Progress>(records.begin(), records.end()));
}

// Works in a fixed order: correct the dates, announce what came up, announce what is gone, then
// plan new rifts. Planning comes last so that places freed by rifts that have just ended can be
// filled in the same tick.
void ExStage::UpdateStages() {
    // A rift appears at most the longest wait from when it was planned, and ends its duration after it appeared.
    bool broughtBack = false;
    for (Progress& record : Records()) {
        if (record.hasAppeared) {
            const ExceptionStageData* row = StageRow(record.stageKey);
            const TimeSpan duration = TimeSpan::FromHours(row ? row->duration : 0);
            // The |= evaluates its right side even when the flag is already set, so both dates are
            // handled for each record.
            broughtBack |= TimeSync::BringBack(record.AppearTime, {}, "The appearance of ", record.stageKey);
            broughtBack |= TimeSync::BringBack(record.DisappearTime, duration, "The end of ", record.stageKey);
        } else {
            broughtBack |= TimeSync::BringBack(record.AppearTime, TimeSpan::FromHours(kWaitHours[1]),
                                               "The appearance of ", record.stageKey);
        }
    }
    if (broughtBack) SaveStages();
    // Each list is taken before any of its records changes, and each event is followed by a save.
    for (Progress* record : RecordsWhere([](const Progress& p) { return p.Appeared() && !p.appearActionInvoked; })) {
        // The invoked flag is not saved but hasAppeared is. A rift that is still up after a
        // restart is announced again, yet keeps the end it was given.
        OnExStageAppear(*record);
        record->appearActionInvoked = true;
        // Its time runs from the tick that first saw it, so one that came due while the game was closed keeps all.
        if (!record->hasAppeared) record->SetDisappearTime(Now());
        record->hasAppeared = true;
        SaveStages();
    }
    for (Progress* record :
         RecordsWhere([](const Progress& p) { return p.Disappeared() && !p.disappearActionInvoked; })) {
        OnExStageDisappear(*record);
        record->disappearActionInvoked = true;
        // An unfinished ladder starts over: two of five levels won fall back to 0. A finished
        // record keeps its level, which is what marks it as cleared.
        if (record->clearedLevel < record->MaxLevel()) record->clearedLevel = 0;
        SaveStages();
    }
    const int planned = static_cast<int>(std::ranges::count_if(Records(), &Progress::AppearedOrWillAppear));
    bool added = false;
    // The call stands left of the || so that it runs on every pass; the other way round, the first
    // success would skip the rest. With a limit of 3 and two rifts planned, there is one pass.
    for (int i = planned; i < ComputeMaxExStages(); ++i) added = PrepareNewExStage() || added;
    if (added) SaveStages();
}

// There are no rifts before the story has been recorded and one area is cleared.
int ExStage::ComputeMaxExStages() {
    const int areas = LoopStage::GetClearedAreas();
    if (areas <= 0 || !UserData::data().KeyExists(kStoryKey)) return 0;
    // Must stay sorted from most areas to fewest, since the first match wins: 5 areas miss 10 and
    // 7, match 4 and allow three rifts.
    constexpr std::pair<int, int> kLimits[] = {{10, 5}, {7, 4}, {4, 3}, {2, 2}, {1, 1}}; // at least so many areas
    for (const auto& [least, limit] : kLimits)
        if (areas >= least) return limit;
    return 0;
}

// Draws one of the fully cleared areas that have no rift up, then schedules its rift. The result
// is null when no area qualifies or the drawn one has no rows.
ExStage::Progress* ExStage::PrepareNewExStage() {
    std::vector<std::string> areas;
    for (const auto& area : GameManager::AreaDataArray())
        if (AllStagesCleared(area)) areas.push_back(area.key);
    for (const Progress* up : RecordsWhere(&Progress::Appeared)) std::erase(areas, up->Area());
    if (areas.empty()) return nullptr;
    const std::string area = areas[Random::Range(0, static_cast<int>(areas.size()))];

    const auto belongs = [&](const Progress& record) {
        const ExceptionStageData* row = record.CurrentStageData();
        return row && row->belongArea == area && !record.Cleared();
    };
    const auto found = std::ranges::find_if(Records(), belongs);
    // An unfinished record of the area is used again before a new one is made, so a rift that ran
    // out can return.
    Progress* record = found != Records().end() ? &*found : NewExStage(area);
    if (!record) return nullptr;
    record->ResetAppearTime();
    return record;
}

// Takes the area's first row, in table order, that no record uses. With rows 1, 2 and 3 and a
// record for 1, it takes 2; with all three used, 3 gets a second record that starts at level 0.
ExStage::Progress* ExStage::NewExStage(const std::string& areaId) {
    const ExceptionStageData* chosen = nullptr;
    const ExceptionStageData* last = nullptr;
    for (const ExceptionStageData& row : GameManager::ExceptionStageDataArray()) {
        if (row.belongArea != areaId) continue;
        last = &row;
        const bool used = std::ranges::find(Records(), row.exceptionStageKey, &Progress::stageKey) != Records().end();
        if (!used && !chosen) chosen = &row;
    }
    if (!last) {
        Log::Error("[ExStage](AddNewExStage) ExceptionStage表中找不到BelongArea为" + areaId + "的数据。");
        return nullptr;
    }
    if (!chosen) {
        // Every rift of the area was played: the last one comes back, as often as the area is picked.
        Log::Info("[ExStage](AddNewExStage) ExceptionStage表中找不到BelongArea为" + areaId +
                  "的数据或所有ExStage都打赢了。");
        chosen = last;
    }
    // The new record has no dates yet, so the callers follow up with ResetAppearTime.
    return &Records().emplace_back(Progress{.stageKey = chosen->exceptionStageKey});
}

ExStage::Progress* ExStage::GetProgress(std::optional<std::string> areaId) {
    const std::string area = areaId.value_or(*AreaId);
    for (Progress& record : Records()) {
        const ExceptionStageData* row = record.CurrentStageData();
        // Finished records stay in the list, so they have to be passed over to reach a later one
        // of the same area.
        if (row && row->belongArea == area && !record.Cleared()) return &record;
    }
    return nullptr;
}

bool ExStage::HasException(std::optional<std::string> areaId) {
    if (!TimeSync::Synced()) return false;
    const Progress* record = GetProgress(std::move(areaId));
    return record && record->Appeared();
}

void ExStage::OpenExStage() {
    if (AnyUp()) return;
    if (Records().empty()) {
        Progress* record = PrepareNewExStage();
        if (!record) {
            // With no fully cleared area to draw from, the first unlocked one is used. The search
            // stops there even if that area has no rift rows.
            for (const auto& area : GameManager::AreaDataArray()) {
                if (!LoopStage::IsAreaUnlocked(area.key)) continue;
                if ((record = NewExStage(area.key))) record->ResetAppearTime();
                break;
            }
        }
        // Replaces the random wait that ResetAppearTime has just drawn.
        if (record) record->AppearTime = Now();
        return;
    }
    Progress& first = Records().front();
    // A finished record never counts as up, so its ladder is reset before it is brought back.
    if (first.Cleared()) first.clearedLevel = 0;
    // A record that rests after an earlier appearance would stay gone with only a new appear time.
    if (!first.AppearedOrWillAppear()) first.ResetAppearTime();
    first.AppearTime = Now();
    // Lets the next tick announce the rift.
    first.appearActionInvoked = false;
}

void ExStage::ReduceExStageAppearTime() {
    for (Progress& record : Records()) {
        if (record.AppearedOrWillAppear() && !record.appearActionInvoked && record.AppearTime > Now())
            record.AppearTime = Now().AddSeconds(20);
    }
    SaveStages();
}

void ExStage::ReduceExStageDisappearTime() {
    for (Progress& record : Records()) {
        // A rift that was not announced yet is left alone, because UpdateStages sets the end
        // itself at a first appearance and would overwrite this one.
        if (record.Appeared() && record.appearActionInvoked) record.DisappearTime = Now().AddSeconds(30);
    }
    SaveStages();
}

} // namespace Vellmor::Modules::Map
