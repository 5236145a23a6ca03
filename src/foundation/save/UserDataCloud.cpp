#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "foundation/boot/GameManager.h"
#include "foundation/save/UserData.h"
#include "foundation/save/UserDataManager.h"
#include "services/LeanCloudManager.h"

namespace Vellmor {
namespace {

using Managers::LeanCloudManager;
using Result = UserData::CloudSaveCallBackType;

Async<Result> Upload() {
    const bool saved = co_await UserData::SaveToCloud();
    co_return saved ? Result::SaveSucceed : Result::SaveFailed;
}

Async<Result> Download() {
    const bool exists = co_await LeanCloudManager::IsSavedataInCloud();
    if (!exists) co_return Result::SavedataNotInCloud;
    const bool loaded = co_await UserData::LoadFromCloud();
    if (loaded) co_return Result::LoadSucceed;
    // The id that the save held was another device's, and this device has no copy of its own.
    if (LeanCloudManager::GetObjectId().empty()) co_return Result::SavedataNotInCloud;
    co_return Result::ReloadFailed;
}

// The waiting window has no button, so whatever happens a result follows.
Routine RunFlow(Result waiting, Async<Result> (*work)(), Result failure) {
    UserData::cloudSaveCallBack(waiting);
    Result result = failure;
    try {
        result = co_await work();
    } catch (const std::exception& error) {
        Log::Warning(std::string("[UserData](Cloud) ") + error.what());
    }
    UserData::cloudSaveCallBack(result);
}

// Claimed rewards are marked in the file at once, but the hero who holds them only by the game manager's step.
SaveFile CurrentCopy() {
    const SaveFile untouched = UserData::data();
    GameManager::Save();
    return std::exchange(UserData::data(), untouched);
}

// The save with every key of the copy; throws, with nothing changed, unless all of that is sound.
SaveFile MergedWith(const std::string& copy) {
    const auto bytes = FromBase64(copy);
    if (!bytes) throw std::runtime_error("the copy is not Base64");
    SaveFile merged = UserData::data();
    if (!merged.MergeRawBytes(*bytes)) throw std::runtime_error("the copy is not a save file");
    if (!UserDataManager::IsSaveOfThisGame(merged)) throw std::runtime_error("the copy is of another version");
    return merged;
}

} // namespace

void UserData::CloudSave() {
    if (LeanCloudManager::IsItSaveCdTime()) return cloudSaveCallBack(Result::SaveCdTimeNow);
    Scheduler::Start(nullptr, RunFlow(Result::Saving, Upload, Result::SaveFailed));
}

void UserData::CloudLoad() {
    if (LeanCloudManager::IsItLoadCdTime()) return cloudSaveCallBack(Result::LoadCdTimeNow);
    Scheduler::Start(nullptr, RunFlow(Result::Loading, Download, Result::ReloadFailed));
}

void UserData::CloudReload() {
    if (!*_cloudSavedataStr) return;
    try {
        if (!LoadSaveData(MergedWith(**_cloudSavedataStr))) throw std::runtime_error("the save cannot be written");
    } catch (const std::exception& error) {
        Log::Error(std::string("CloudReload failed :") + error.what());
        // Once the window that asked has closed.
        Scheduler::Post([] { cloudSaveCallBack(Result::ReloadFailed); });
    }
}

Async<bool> UserData::SaveToCloud() {
    // Whoever has lost the save and taps the wrong button must not lose the cloud's copy too.
    if (!UserDataManager::IsSaveOfThisGame(data())) co_return false;
    const bool saved = co_await LeanCloudManager::SaveData(ToBase64(CurrentCopy().RawBytes()));
    if (saved) Log::Info("Cloudsave successfully");
    co_return saved;
}

Async<bool> UserData::LoadFromCloud() {
    auto copy = co_await LeanCloudManager::LoadData();
    _cloudSavedataStr = std::move(copy);
    co_return _cloudSavedataStr->has_value();
}

bool UserData::isAutoCloudSave() { return *_isAutoCloudSave = data().Load(IsAutoCloudSaveSaveKey, *_isAutoCloudSave); }

void UserData::SetIsAutoCloudSave(bool isOn) {
    _isAutoCloudSave = isOn;
    data().Save(IsAutoCloudSaveSaveKey, isOn);
}

} // namespace Vellmor
