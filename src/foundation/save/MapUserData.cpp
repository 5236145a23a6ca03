/*
 * Keeps the current stage, the cleared stages and the trace of visited stages in the shared save
 * file, and reports a first visit to analytics when the stage table knows the stage.
 */
#include "foundation/save/MapUserData.h"

#include "foundation/boot/GameManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace Vellmor::Core {

using Managers::AnalyticsManager;

void MapUserData::SaveCurrentStage(std::string_view stageId) {
    // A shorter id leaves the stage stored before in place.
    if (stageId.size() >= 3) UserData::data().Save(SAVE_KEY_CURRENT_STAGE, stageId);
}

std::string MapUserData::LoadCurrentStage() { return UserData::data().Load(SAVE_KEY_CURRENT_STAGE, "Forest_1"); }

void MapUserData::SaveClearedStages(const OrderedSet<std::string>& clearedStages) {
    UserData::data().Save(SAVE_KEY_CLEARED_STAGES, clearedStages);
}

OrderedSet<std::string> MapUserData::LoadClearedStages() {
    return UserData::data().Load<OrderedSet<std::string>>(SAVE_KEY_CLEARED_STAGES);
}

bool MapUserData::HasTrace() { return UserData::data().KeyExists(SAVE_KEY_PLAYER_TRACE); }

void MapUserData::SaveTrace(const std::string& stageId) {
    std::vector<std::string> trace = LoadTrace();
    if (std::ranges::count(trace, stageId) > 0) return;
    trace.push_back(stageId);
    // Each id is followed by a comma, as in "Forest_1,Forest_2,", and LoadTrace drops the empty
    // piece at the end. An id must not contain a comma itself.
    UserData::data().Save(SAVE_KEY_PLAYER_TRACE, Join(trace, ",") + ",");

    // Looked up after the trace is stored, so a rift is remembered too but sends no event.
    const auto* stage = GameManager::StageDataDict().Find(stageId);
    if (!stage) return; // a rift
    const auto parts = Split(stageId, '_');
    // "Forest_3" gives 3; an id without an underscore, or without a number after it, gives 0.
    const int number = parts.size() > 1 ? ParseInt(parts[1]).value_or(0) : 0;
    AnalyticsManager::Track(AnalyticsManager::AnalyticsEvent::StartPlay,
                            {{"ectype_name", stage->sc}, {"ectype_chapter", number}, {"ectype_id", stageId}});
}

std::vector<std::string> MapUserData::LoadTrace() {
    return SplitNonEmpty(UserData::data().Load(SAVE_KEY_PLAYER_TRACE, ""), ',');
}

} // namespace Vellmor::Core
