#include "foundation/save/UserData.h"

#include <cerrno>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "foundation/Host.h"
#include "foundation/boot/GameManager.h"
#include "foundation/save/SaveListManager.h"
#include "foundation/save/UserDataManager.h"
#include "platform/Format.h"

namespace Vellmor {
namespace {

DataFolder& Folder() { return Host::Get().Data(); }

struct Refusal {
    UserData::SaveFault fault = UserData::SaveFault::None;
    bool told = false;
};

RunStatic<Refusal> refusal;

UserData::SaveFault FaultOf(const StorageError& error) {
    switch (error.code) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return UserData::SaveFault::NoSpace;
    case EACCES:
    case EPERM:
    case EROFS: return UserData::SaveFault::NoRight;
    default: return UserData::SaveFault::Other;
    }
}

// A step of a save proper tells the player of its failure too.
void NoteRefusal(const StorageError& error) {
    const UserData::SaveFault fault = FaultOf(error);
    if (std::exchange(refusal->fault, fault) != fault) refusal->told = false;
    if (!std::exchange(refusal->told, true)) UserData::OnSaveRefused(fault);
}

// The disk's error, also logged, when it refused; none when the write went through.
template <class Write>
std::optional<std::string> WriteError(Write write, void (*onRefused)(const StorageError&) = nullptr) {
    try {
        write();
        return std::nullopt;
    } catch (const StorageError& error) {
        Log::Error(std::string("SaveError: ") + error.what());
        if (onRefused) onRefused(error);
        return error.what();
    }
}

// False, with the reason logged, when the disk refused.
template <class Write>
bool TryWrite(Write write) {
    return !WriteError(write);
}

// A step of a save proper: the player hears of its failure too.
template <class Write>
std::optional<std::string> SaveStepError(Write write) {
    return WriteError(write, NoteRefusal);
}

std::optional<std::string> TrialWrite() {
    SaveFile trial(Folder(), "Temp");
    trial.Save("temp", true);
    return SaveStepError([&] { trial.Sync(); });
}

bool WouldSpoilBackup(const SaveFile& disk) {
    if (UserDataManager::IsSaveOfThisGame(disk)) return false;
    const auto backup = UserData::ReadBackup();
    return backup && UserDataManager::IsSaveOfThisGame(*backup);
}

bool IsDamaged(const char* name) {
    return Folder().Exists(name) && !SaveFile::Read(Folder(), name) && !SaveFile::OpenError(Folder(), name);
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
    bool foundDamaged = IsDamaged(UserData::DefaultSaveFileName); // before opening sets it aside
    SaveFile file = OpenWithSettings();
    std::optional<uint64_t> backedUpRevision;
    // The file on disk is an old game that a new one could not delete: nothing of it may come back into the new one.
    bool diskIsAnotherGame = false;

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

bool UserData::DiskIsAnotherGame() { return store->diskIsAnotherGame; }

SaveFile& UserData::data() {
    store->RefreshBackup();
    return store->file;
}

bool UserData::HasData() { return SaveFile::Read(Folder(), DefaultSaveFileName).has_value(); }

std::optional<SaveFile> UserData::ReadBackup() { return SaveFile::Read(Folder(), BackupFileName); }

std::optional<int> UserData::SaveCannotBeOpened() { return SaveFile::OpenError(Folder(), DefaultSaveFileName); }

UserData::SaveFault UserData::Fault() { return refusal->fault; }

UserData::SaveResult UserData::Save(const std::string& forReason) {
    using enum SaveResult::Outcome;
    if (forReason == "On Quit/Pause") refusal->told = false; // leaving is the last chance to hear of it
    if (auto error = TrialWrite()) return {NotWritable, std::move(*error)};
    GameManager::Save();
    if (std::string info; !AllowSaveInLocal(info)) {
        Log::Error(info);
        return {Refused, std::move(info)};
    }
    if (auto error = SaveStepError([] { data().Sync(); })) return {NotWritable, std::move(*error)};
    *refusal = {};
    store->diskIsAnotherGame = false;
    store->RefreshBackup(); // now, or the save on quitting would reach the backup only at the next start
    Log::Info(Format("Save UserData at {0},by {1}", Host::Get().Clock().Now(), forReason));
    OnSaveSucceeded(forReason);
    return {};
}

bool UserData::SaveTry() { return !TrialWrite(); }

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

void UserData::AutoSave() {
    if (std::exchange(*_isSaving, true)) return;
    Scheduler::Every(nullptr, AutoSaveLoop, [] {
        if (*canStart) Save("auto");
    });
}

std::optional<std::string> UserData::DataCheck() {
    data(); // the first access sets a damaged file aside
    const bool lost = store->foundDamaged || IsDamaged(BackupFileName);
    // One that cannot be opened stays the save: the player can give it back, and the backup would be older.
    if (HasData() || SaveCannotBeOpened()) return std::nullopt;
    RestoreBackUp();
    if (HasData() || !lost) return std::nullopt;
    // A progress that was there is not lost while the save list still holds a copy of it.
    auto copy = Managers::SaveListManager::NewestReadableCopy();
    if (!copy || !LoadSaveData(copy->second)) return std::nullopt;
    Log::Info("The save and its backup were damaged; continuing from " + copy->first);
    return data().Load("Time/SaveTime", "");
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
        store->diskIsAnotherGame = true;
    }
    file.Clear();
}

bool UserData::LoadSaveData(SaveFile file) {
    SaveFile& current = data();
    file.SetName(DefaultSaveFileName);
    if (!TryWrite([&] { file.Sync(); })) return false;
    store->diskIsAnotherGame = false;
    current = std::move(file);
    onReloaded();
    return true;
}

} // namespace Vellmor
