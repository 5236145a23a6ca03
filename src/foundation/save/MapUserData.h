#pragma once

#include "foundation/save/UserData.h"

namespace Vellmor::Core {

// Typed names for the save keys of the stages. All of it is the in-memory file.
class MapUserData {
public:
    static constexpr std::string_view SAVE_KEY_CURRENT_STAGE = "Map/Stage/Current";
    static constexpr std::string_view SAVE_KEY_CLEARED_STAGES = "Map/Stage/ClearedStages";
    static constexpr std::string_view SAVE_KEY_PLAYER_TRACE = "PlayerTrace";
    static constexpr std::string_view SAVE_KEY_EX_STAGES = "Map/Stage/ExStages";

    // Stores nothing for an id of fewer than three characters, which is no stage.
    static void SaveCurrentStage(std::string_view stageId);
    static std::string LoadCurrentStage();

    static void SaveClearedStages(const OrderedSet<std::string>& clearedStages);
    static OrderedSet<std::string> LoadClearedStages();

    // The trace is the stages ever entered, in the order of their first visits. A first visit is also reported.
    static bool HasTrace();
    static void SaveTrace(const std::string& stageId);
    static std::vector<std::string> LoadTrace();

    // The rifts' progress records, whose type belongs to the stages.
    template <class Progress>
    static void SaveExStages(const std::vector<Progress>& exStages) {
        UserData::data().Save(SAVE_KEY_EX_STAGES, exStages);
    }
    template <class Progress>
    static std::vector<Progress> LoadExStages() {
        return UserData::data().Load<std::vector<Progress>>(SAVE_KEY_EX_STAGES);
    }
};

} // namespace Vellmor::Core
