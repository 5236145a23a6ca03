#include "foundation/save/UserData.h"

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "foundation/Host.h"
#include "foundation/boot/GameManager.h"
#include "foundation/save/UserDataManager.h"
#include "platform/Format.h"

namespace Vellmor {
namespace {

DataFolder& Folder() { return Host::Get().Data(); }

// The disk's error, also logged, when it refused; none when the write went through.
template <class Write>
std::optional<std::string> WriteError(Write write) {
    try {
        write();
        return std::nullopt;
    } catch (const StorageError& error) {
        Log::Error(std::string("SaveError: ") + error.what());
        return error.what();
    }
}

template <class Write>
bool TryWrite(Write write) {
    return !WriteError(write);
}

std::optional<std::string> TrialWrite() {
    SaveFile trial(Folder(), "Temp");
    trial.Save("temp", true);
    return WriteError([&] { trial.Sync(); });
}

bool WouldSpoilBackup(const SaveFile& disk) {
    if (UserDataManager::IsSaveOfThisGame(disk)) return false;
    const auto backup = UserData::ReadBackup();
    return backup && UserDataManager::IsSaveOfThisGame(*backup);
}

// What the settings panel writes: the language, the two volumes and the bars' places.
constexpr std::string_view kSettingsKeys[] = {"Language", "AudioSetting/BgmVolume", "AudioSetting/SfxVolume",
                                              "UiBarPos_t", "UiBarPos_b"};

// A device without a save starts with the settings last chosen on its title page.
SaveFile OpenWithSettings() {
    SaveFile file = SaveFile::Open(Folder(), UserData::DefaultSaveFileName);
    if (SaveFile::Read(Folder(), UserData::DefaultSaveFileName)) return file;
    const Preferences& kept = Host::Get().PlayerPreferences();
    for (const std::string_view key : kSettingsKeys) {
        if (kept.HasKey(key) && !file.KeyExists(key)) file.Save(key, kept.Get<Value>(key));
    }
    return file;
}

struct Store {
    SaveFile file = OpenWithSettings();
    std::optional<uint64_t> backedUpRevision;

    // One try for each version of the file, so that reading a value costs no file access even on a full disk.
    void RefreshBackup() {
        const uint64_t revision = Folder().Revision(UserData::DefaultSaveFileName);
        if (std::exchange(backedUpRevision, revision) == revision) return;
        const auto disk = SaveFile::Read(Folder(), UserData::DefaultSaveFileName);
        if (!disk || WouldSpoilBackup(*disk)) return;
        TryWrite([] { Folder().Copy(UserData::DefaultSaveFileName, UserData::BackupFileName); });
    }
};

RunStatic<Store> store;

} // namespace

SaveFile& UserData::data() {
    store->RefreshBackup();
    return store->file;
}

bool UserData::HasData() { return SaveFile::Read(Folder(), DefaultSaveFileName).has_value(); }

std::optional<SaveFile> UserData::ReadBackup() { return SaveFile::Read(Folder(), BackupFileName); }

UserData::SaveResult UserData::Save(const std::string& forReason) {
    using enum SaveResult::Outcome;
    if (auto error = TrialWrite()) return {NotWritable, std::move(*error)};
    GameManager::Save();
    if (std::string info; !AllowSaveInLocal(info)) {
        Log::Error(info);
        return {Refused, std::move(info)};
    }
    if (auto error = WriteError([] { data().Sync(); })) return {NotWritable, std::move(*error)};
    Log::Info(Format("Save UserData at {0},by {1}", Host::Get().Clock().Now(), forReason));
    OnSaveSucceeded(forReason);
    return {};
}

bool UserData::SaveTry() { return !TrialWrite(); }

void UserData::AutoSave() {
    if (std::exchange(*_isSaving, true)) return;
    Scheduler::Every(nullptr, AutoSaveLoop, [] {
        if (*canStart) Save("auto");
    });
}

void UserData::KeepTitleSettings() {
    if (!HasData()) {
        Preferences& kept = Host::Get().PlayerPreferences();
        for (const std::string_view key : kSettingsKeys) {
            const Value* chosen = data().Find(key);
            if (chosen && (!kept.HasKey(key) || kept.Get<Value>(key) != *chosen)) TryWrite([&] { kept.Set(key, *chosen); });
        }
        return;
    }
    SaveFile stored = SaveFile::Open(Folder(), DefaultSaveFileName);
    bool changed = false;
    for (const std::string_view key : kSettingsKeys) {
        const Value* chosen = data().Find(key);
        const Value* kept = stored.Find(key);
        if (!chosen || (kept && *kept == *chosen)) continue;
        stored.Save(key, *chosen);
        changed = true;
    }
    if (changed) TryWrite([&] { stored.Sync(); });
}

void UserData::DataCheck() {
    data(); // the first access sets an unreadable file aside
    if (!HasData()) RestoreBackUp();
}

void UserData::RestoreBackUp() {
    SaveFile restored = SaveFile::Open(Folder(), BackupFileName);
    if (!ReadBackup()) return Log::Info("Backup could not be restored as no backup exists.");
    if (!TryWrite([] { Folder().Move(BackupFileName, DefaultSaveFileName); })) return;
    Log::Info("Backup restored.");
    restored.SetName(DefaultSaveFileName);
    data() = std::move(restored);
    Host::Get().Analytics().CustomEvent("SaveData_Restored", {});
}

void UserData::Clear() {
    if (HasData()) DestroyData();
}

void UserData::DestroyData() {
    SaveFile& file = data();
    // A file that cannot be deleted is still not this game's any more: memory starts empty either way.
    try {
        Folder().Delete(DefaultSaveFileName);
    } catch (const StorageError& error) {
        Log::Error(Format("The save file could not be deleted: {0}", error.what()));
    }
    file.Clear();
}

bool UserData::LoadSaveData(SaveFile file) {
    SaveFile& current = data();
    file.SetName(DefaultSaveFileName);
    if (!TryWrite([&] { file.Sync(); })) return false;
    current = std::move(file);
    onReloaded();
    return true;
}

} // namespace Vellmor
