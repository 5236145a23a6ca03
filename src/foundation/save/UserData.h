#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "platform/SaveFile.h"

namespace Vellmor {

// The save store. It holds the one in-memory save file that the whole game reads and writes, decides when that reaches
// the disk, and keeps a backup of what the disk held at the last access.
class UserData {
public:
    static constexpr const char* DefaultSaveFileName = "SaveFile.es3";
    static constexpr const char* BackupFileName = "SaveFile.es3.bac";
    static constexpr float AutoSaveLoop = 30; // game seconds

    // The same object for the whole run, whatever replaces its content.
    static SaveFile& data();
    // Whether the disk holds a save file that can be read.
    static bool HasData();
    static std::optional<SaveFile> ReadBackup();
    // The system's errno when a save file is there that the system will not let the game read; it is left alone.
    static std::optional<int> SaveCannotBeOpened();

    // How a save ended. A save that did not reach the disk leaves the in-memory file as it is, for the next save.
    struct SaveResult {
        enum class Outcome {
            Written,
            NotWritable, // the disk refused the trial write or the write: `why` holds its error
            Refused,     // the guard kept talents or cleared stages from going backwards: `why` holds its message
        };
        Outcome outcome = Outcome::Written;
        std::string why;

        bool Written() const { return outcome == Outcome::Written; }
    };

    // Trial write, the game manager's step, the guard, then the write. A failure is logged and changes nothing on disk;
    // a step that must not go on unless the save reached the disk asks the result.
    static SaveResult Save(const std::string& forReason);
    static bool SaveTry();
    // Refuses a write that would lose talent levels or cleared stages, and puts the disk's back into memory.
    static bool AllowSaveInLocal(std::string& info);
    // Whether the save file on disk is an old game that a new game could not delete, until a save replaces it.
    static bool DiskIsAnotherGame();
    // Starts the auto-save, once.
    static void AutoSave();
    // On leaving from the title page, before any game: the settings chosen there reach the disk, into the save when
    // there is one, else into the device's preferences, so that no save appears where there was none.
    static void KeepTitleSettings();

    // Restores the backup when there is no save file. When both were damaged, the newest copy of the save list that
    // can be read becomes the save, and its save time is returned.
    static std::optional<std::string> DataCheck();
    static void RestoreBackUp();
    // `DestroyData`, but only when there is a save file.
    static void Clear();
    // Deletes the save file and empties the one in memory.
    static void DestroyData();
    // Makes another file the save, on disk and in memory, past the guard. False when it could not be written.
    static bool LoadSaveData(SaveFile file);

    // Why the disk refused the last save; None again once a save reaches it.
    enum class SaveFault { None, NoSpace, NoRight, Other };
    static SaveFault Fault();

    inline static StaticEvent<const std::string&> OnSaveSucceeded; // with the reason
    // Raised when the disk starts refusing saves or refuses for another reason, and again when a save on leaving the
    // game is refused, so that the player hears of it once and not at every auto-save.
    inline static StaticEvent<SaveFault> OnSaveRefused;
    inline static StaticEvent<> onReloaded;
    inline static RunStatic<bool> canStart; // the first save is made; until then nothing saves by itself

    // The copy of the save in the cloud store.
    enum class CloudSaveCallBackType {
        LoadCdTimeNow,
        Loading,
        SavedataNotInCloud,
        LoadSucceed,
        ReloadFailed,
        SaveCdTimeNow,
        Saving,
        SaveSucceed,
        SaveFailed
    };
    static constexpr std::string_view IsAutoCloudSaveSaveKey = "isAutoCloudSave";

    // These two run on by themselves and report through `cloudSaveCallBack`. A download is only held.
    static void CloudSave();
    static void CloudLoad();
    // Merges the held copy into the save and writes it, past the guard. A running game would write over it.
    static void CloudReload();
    static Async<bool> SaveToCloud();
    static Async<bool> LoadFromCloud();
    static bool isAutoCloudSave();
    static void SetIsAutoCloudSave(bool isOn);

    inline static StaticEvent<CloudSaveCallBackType> cloudSaveCallBack;

private:
    inline static RunStatic<std::optional<std::string>> _cloudSavedataStr; // Base64
    inline static RunStatic<bool> _isAutoCloudSave{true};
    inline static RunStatic<bool> _isSaving;
};

} // namespace Vellmor
