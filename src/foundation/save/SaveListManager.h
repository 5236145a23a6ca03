#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/RunStatic.h"
#include "engine/scene/Component.h"
#include "platform/SaveFile.h"

namespace Vellmor::Managers {

// Keeps a copy of each of the last auto-saves, about half an hour of play, for the title page's save list.
class SaveListManager : public Component {
public:
    static constexpr const char* SLMSaveFolder = "SaveList/";
    static constexpr const char* SLMSaveData = "SaveList/ManagerData.es3";
    static constexpr const char* SaveListSaveKey = "SaveList";
    static constexpr const char* FileFormat = ".es3";
    static constexpr size_t SaveDateLimit = 60;

    static void Init();
    // Throws StorageError, with the list unchanged, when the copy fails.
    static void CopySaveData();
    // Deletes the oldest copies beyond the limit.
    static void SortOut();

    // The copies' names without the folder, oldest first.
    static std::vector<std::string> GetSaveList() { return _saveList->Elements(); }
    // The paths of at most `limit` copies, newest first and `interval` apart. Where a copy cannot be read, the next
    // older one of its interval stands in.
    static std::vector<std::string> OfferedCopies(size_t limit, size_t interval);
    // The newest copy in the folder that can be read, listed or not, with its path.
    static std::optional<std::pair<std::string, SaveFile>> NewestReadableCopy();
    // None for a copy that cannot be read.
    static std::optional<SaveFile> ReadCopy(const std::string& path);
    // False when the copy could not be written over the save file, which then stays as it was.
    static bool LoadSaveData(const SaveFile& copy);

private:
    void OnFirstFrame() override;
    static void WriteList();

    inline static RunStatic<OrderedSet<std::string>> _saveList;
    inline static RunStatic<bool> listening;
};

} // namespace Vellmor::Managers
