/*
 * Ties this device to its own object in the cloud store and moves the save to and from it. Uploads
 * and downloads first await GetData, which settles the object's id and content in the shared
 * state, and then work from that. The id and the two cooldown stamps are also written to the save
 * file, from which Load brings them back at the first frame. Store calls are polled frame by
 * frame, so callers have to await the operations.
 */
#include "services/LeanCloudManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "foundation/Host.h"
#include "foundation/save/UserData.h"

namespace Vellmor::Managers {
namespace {

constexpr std::string_view kClass = "VellmorUserData";
constexpr std::string_view kUid = "uid";
constexpr std::string_view kData = "data";
constexpr size_t kShortestUid = 6;

DateTime DeviceNow() { return Host::Get().Clock().Now(); }

// Compares the absolute distance, so a clock set back cannot stretch the cooldown: with a limit of
// 3600, a stamp two hours ahead is 7200 seconds away and does not block. MinValue stands for "not
// yet" and gives no cooldown.
bool IsWithin(int seconds, DateTime since) {
    return since != DateTime::MinValue() && std::abs((DeviceNow() - since).TotalSeconds()) <= seconds;
}

// An object without a uid field counts as another device's.
bool IsOfThisDevice(const CloudObject& object) {
    const std::string* uid = object.Text(kUid);
    return uid && *uid == Host::Get().DeviceId();
}

// Takes the call by value, so that it lives in the coroutine across the waits.
Async<std::optional<CloudObject>> Finish(CloudCall call) {
    while (!call.done()) co_await NextFrame();
    co_return call.result();
}

} // namespace

RunStatic<LeanCloudManager::State> LeanCloudManager::state;

Async<bool> LeanCloudManager::SaveData(std::string savedataBytes) {
    co_await GetData();
    CloudObject object;
    // The id makes the store write over the object that GetData found; without one a new object is
    // made.
    if (state->_savedata) object.objectId = state->_savedata->objectId;
    object.fields.Set(kUid, Host::Get().DeviceId());
    object.fields.Set(kData, std::move(savedataBytes));
    state->_savedata = co_await Finish(Host::Get().Cloud().Save(kClass, object));
    // The id and the stamp stay as GetData left them, so a failed upload starts no cooldown of its
    // own.
    if (!state->_savedata) co_return false;

    state->_objectID = state->_savedata->objectId;
    SetLastSaveTime(DeviceNow());
    Save();
    co_return true;
}

Async<std::optional<std::string>> LeanCloudManager::LoadData() {
    co_await GetData();
    if (!state->_savedata) co_return std::nullopt;
    // The download cooldown starts once an object is found, even if it turns out to hold no data
    // field; finding none leaves the stamp alone.
    state->_lastLoadTime = DeviceNow();
    Save();
    if (const std::string* copy = state->_savedata->Text(kData)) co_return *copy;
    co_return std::nullopt;
}

Async<bool> LeanCloudManager::IsSavedataInCloud() {
    // A known id is answered from memory, without asking the store whether the object still
    // exists.
    if (state->_objectID.empty()) co_await GetData();
    co_return !state->_objectID.empty();
}

bool LeanCloudManager::IsItSaveCdTime() { return IsWithin(SaveCdTime, state->_lastSaveTime); }

bool LeanCloudManager::IsItLoadCdTime() { return IsWithin(LoadCdTime, state->_lastLoadTime); }

void LeanCloudManager::SetLastSaveTime(DateTime time) {
    state->_lastSaveTime = time;
    OnLastSaveTimeChanged();
}

void LeanCloudManager::Load() {
    const SaveFile& file = UserData::data();
    // An id already learned in this run wins over the one in the file.
    if (state->_objectID.empty()) file.LoadInto(ObjectIDKey, state->_objectID);
    // Goes through the setter so that listeners hear of the loaded time; without a stored stamp
    // the current one stays.
    if (const auto time = file.TryLoad<DateTime>(LastSaveTimeKey)) SetLastSaveTime(*time);
    file.LoadInto(LastLoadTimeKey, state->_lastLoadTime);
}

void LeanCloudManager::Save() {
    SaveFile& file = UserData::data();
    file.Save(ObjectIDKey, state->_objectID);
    file.Save(LastSaveTimeKey, state->_lastSaveTime);
    file.Save(LastLoadTimeKey, state->_lastLoadTime);
}

void LeanCloudManager::OnFirstFrame() {
    // The flag is static state, so a second component does not initialize the store again.
    if (!std::exchange(state->IsItInited, true)) {
        const ServiceSettings& settings = Host::Get().Settings();
        Host::Get().Cloud().Initialize(settings.Get(Party::kCloud, "appId"), settings.Get(Party::kCloud, "appKey"),
                                       settings.Address(Party::kCloud));
    }
    Load();
    GetNode().KeepAcrossScenes();
}

// Only this device's own object is ever taken: whatever a store answers, another device's is neither written over nor
// brought into this save.
Routine LeanCloudManager::GetData() {
    CloudStore& store = Host::Get().Cloud();
    const std::string& uid = Host::Get().DeviceId();
    std::optional<CloudObject> found;
    if (!state->_objectID.empty()) {
        found = co_await Finish(store.Fetch(kClass, state->_objectID));
        // An id that came with another device's save, or one that the store no longer holds, is dropped and this
        // device's own object is looked for: else a download would never find it and an upload would make a second.
        if (!found || !IsOfThisDevice(*found)) {
            Log::Warning(found
                             ? "[LeanCloudManager](GetData) the stored object is another device's; looking for our own"
                             : "[LeanCloudManager](GetData) the store holds no object of the stored id; looking "
                               "for our own");
            state->_objectID.clear();
            found.reset();
            Save(); // or every start would ask for it again
        }
    }
    // The id is empty here either because none was known or because it was just dropped above. A
    // uid under six characters is not searched for, only logged.
    if (state->_objectID.empty() && uid.size() >= kShortestUid) {
        found = co_await Finish(store.FindNewest(kClass, kUid, uid));
        if (found && !IsOfThisDevice(*found)) {
            Log::Warning("[LeanCloudManager](GetData) the store answered with another device's object");
            found.reset();
        }
    } else if (state->_objectID.empty()) {
        Log::Error("获取uid异常：" + uid);
    }
    // Finding nothing also clears the earlier copy, so a following SaveData makes a new object.
    state->_savedata = std::move(found);
    if (!state->_savedata) co_return;
    state->_objectID = state->_savedata->objectId;
    // Converted to local time because the cooldown is measured on the device's clock. An object
    // updated 40 minutes ago leaves 3600 - 2400 = 1200 seconds to wait, even if the save had lost
    // its stamp.
    SetLastSaveTime(Host::Get().Clock().ToLocal(state->_savedata->updatedAt));
    Save();
}

} // namespace Vellmor::Managers
