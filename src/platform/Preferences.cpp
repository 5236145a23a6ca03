/*
 * Wraps a SaveFile that is synced after every change; a StorageError from the sync goes to the
 * folder's log and not to the caller.
 */
#include "platform/Preferences.h"

#include "platform/DataFolder.h"

namespace Vellmor {

Preferences::Preferences(DataFolder& dataFolder)
    : folder(dataFolder), file(SaveFile::Open(dataFolder, "Preferences.json")) {}

void Preferences::DeleteKey(std::string_view key) {
    file.DeleteKey(key);
    Write();
}

void Preferences::DeleteAll() {
    file.Clear();
    Write();
}

void Preferences::Write() {
    try {
        file.Sync();
    } catch (const StorageError& error) {
        folder.LogError(error.what());
    }
}

} // namespace Vellmor
