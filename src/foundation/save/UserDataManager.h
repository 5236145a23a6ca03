#pragma once

#include <string>
#include <string_view>

#include "engine/core/RunStatic.h"

namespace Vellmor {

class SaveFile;

// Owns the save file's version, "v<major>.<minor>": which saves can be continued, and how older ones catch up.
class UserDataManager {
public:
    static constexpr std::string_view CurVersion = "v1.1";
    static constexpr const char* AllowUpVersion = "^v1."; // a save that does not match is discarded
    static constexpr std::string_view VERSIONKEY = "version";

    inline static RunStatic<std::string> LocalVersion; // of the save on this device, after migration
    static bool isCurVersion() { return *LocalVersion == CurVersion; }
    // Why a kept save cannot be continued, as the key of the text that tells the player: it was made by a newer
    // version, or its version cannot be read. Empty when it can be continued.
    static std::string_view WhyNotContinued();

    static bool IsSupported(const std::string& version);
    // The title page discards a save of any other kind.
    static bool IsSaveOfThisGame(const SaveFile& file);

    // Decides `LocalVersion`, and migrates or discards the save.
    static void CheckLocal();
    static void UpdateData();
    // Prepare the save for New Game and for Continue, and start the auto-save.
    static void NewData();
    static void LoadData();
};

} // namespace Vellmor
