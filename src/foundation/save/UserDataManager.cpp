/*
 * Keeps the save's version in step with the code. CheckLocal reads the version of the save on this
 * device into LocalVersion, then either migrates the save through UpdateData or destroys it and
 * tries the backup. The other decisions rest on LocalVersion, so CheckLocal has to run before
 * WhyNotContinued or LoadData. The migrated version reaches the save data in LoadData, while
 * NewData writes CurVersion into a cleared save.
 */
#include "foundation/save/UserDataManager.h"

#include <regex>

#include "engine/core/Log.h"
#include "foundation/LocalizationManager.h"
#include "foundation/save/UserData.h"
#include "platform/Format.h"

namespace Vellmor {
namespace {

// Version 1.0 wrote a spirit's "ItemSkill" statuses with a capital K. Only that list is touched.
void MendSpiritStatuses() {
    SaveFile& file = UserData::data();
    for (const std::string& key : file.GetKeys()) {
        if (!key.starts_with("Spirit/")) continue;
        auto record = file.Load<OrderedMap<std::string, Value>>(key);
        auto statuses = FromValue<std::vector<std::string>>(record.Get("status"));
        if (!statuses) continue;
        bool changed = false;
        for (std::string& status : *statuses) {
            // A mended status no longer starts with this spelling, so running the migration again
            // on the same save changes nothing.
            if (!status.starts_with("ItemSKill")) continue;
            status = Replace(status, "K", "k");
            changed = true;
        }
        if (!changed) continue; // a record that needs nothing keeps its exact form
        record.Set("status", ToValue(*statuses));
        file.Save(key, record);
    }
}

} // namespace

bool UserDataManager::IsSupported(const std::string& version) {
    return std::regex_search(version, std::regex(AllowUpVersion));
}

bool UserDataManager::IsSaveOfThisGame(const SaveFile& file) { return IsSupported(file.Load(VERSIONKEY, "")); }

void UserDataManager::CheckLocal() {
    // Having no save counts as the current version, so nothing is destroyed; a save without a
    // version reads as "v0.0", which AllowUpVersion rejects.
    LocalVersion = UserData::HasData() ? UserData::data().Load(VERSIONKEY, "v0.0") : std::string(CurVersion);
    if (IsSupported(*LocalVersion)) return UpdateData();
    UserData::DestroyData();
    // A save that has lost its version is damaged, and the backup may still hold the game.
    const auto backup = UserData::ReadBackup();
    // The backup's version is tested before it is loaded, so the second pass has a supported
    // version to work on.
    if (backup && IsSaveOfThisGame(*backup) && UserData::LoadSaveData(*backup)) CheckLocal();
}

std::string_view UserDataManager::WhyNotContinued() {
    if (isCurVersion()) return {};
    const auto parts = Split(*LocalVersion, '.');
    // "v1.4" gives the minor 4 and so the newer text; "v1.x" has no number there and gives the
    // unreadable one.
    const auto minor = parts.size() > 1 ? ParseInt(parts[1]) : std::nullopt;
    return minor ? "TitlePageUi_Continue_Newer" : "TitlePageUi_Continue_Unreadable";
}

void UserDataManager::UpdateData() {
    const auto parts = Split(*LocalVersion, '.');
    auto minor = parts.size() > 1 ? ParseInt(parts[1]) : std::nullopt;
    if (!minor) return Log::Error("The save's version cannot be read: " + *LocalVersion);
    // Steps run in order from the save's own minor: "v1.0" is mended and becomes "v1.1", while
    // "v1.4" passes through unchanged.
    if (minor == 0) {
        MendSpiritStatuses();
        minor = 1;
    }
    LocalVersion = Format("{0}.{1}", parts[0], *minor);
    Log::Info("更新后版本" + *LocalVersion);
}

void UserDataManager::NewData() {
    // Whoever starts over still has to be able to read the game.
    const auto language = UserData::data().TryLoad<std::string>(LocalizationManager::SaveKey);
    UserData::Clear();
    if (language) UserData::data().Save(LocalizationManager::SaveKey, *language);
    // Must follow Clear: a save without this key would be destroyed by the next CheckLocal.
    UserData::data().Save(VERSIONKEY, CurVersion);
    UserData::AutoSave();
}

void UserDataManager::LoadData() {
    if (!IsSupported(*LocalVersion)) return Log::Error("不支持该版本的存档 " + *LocalVersion + "，需要清档后重新开始");
    if (!isCurVersion()) UpdateData();
    UserData::data().Save(VERSIONKEY, *LocalVersion);
    UserData::AutoSave();
}

} // namespace Vellmor
