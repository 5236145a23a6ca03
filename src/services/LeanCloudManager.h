#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "platform/CloudStore.h"

namespace Vellmor::Managers {

// Keeps this device's one object in the cloud store, and the cooldowns between uploads and between downloads. The
// operations that wait throw CloudError when the store fails, so that a failure is never taken for "no copy yet".
class LeanCloudManager : public Component {
public:
    static constexpr int SaveCdTime = 3600; // seconds on the device's clock
    static constexpr int LoadCdTime = 5;
    static constexpr std::string_view ObjectIDKey = "ObjectID";
    static constexpr std::string_view LastSaveTimeKey = "Cloud_LastSaveTime"; // save key
    static constexpr std::string_view LastLoadTimeKey = "Cloud_LastLoadTime"; // save key

    static Async<bool> SaveData(std::string savedataBytes);
    static Async<std::optional<std::string>> LoadData();
    static Async<bool> IsSavedataInCloud();

    static bool IsItSaveCdTime();
    static bool IsItLoadCdTime();
    static std::string GetObjectId() { return state->_objectID; } // empty while none is known
    static DateTime GetLastSaveTime() { return state->_lastSaveTime; }
    static void SetLastSaveTime(DateTime time);

    // The three save keys.
    static void Load();
    static void Save();

    inline static StaticEvent<> OnLastSaveTimeChanged;

private:
    struct State {
        std::string _objectID;
        std::optional<CloudObject> _savedata; // as last fetched or saved
        DateTime _lastSaveTime;
        DateTime _lastLoadTime;
        bool IsItInited = false;
    };

    void OnFirstFrame() override;
    static Routine GetData();

    static RunStatic<State> state;
};

} // namespace Vellmor::Managers
