#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ErrorLog.h"
#include "platform/Ordered.h"

namespace Vellmor {

struct StorageError : std::runtime_error {
    explicit StorageError(const std::string& message, int code = 0) : runtime_error(message), code(code) {}
    int code; // the system's errno, 0 when it gave none
};

struct DataFolderInUse : StorageError {
    using StorageError::StorageError;
};

// The content of any file; none when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

// The folder that holds everything the game writes. One running game has it at a time. Files are named relative to it,
// and an operation that fails throws StorageError.
class DataFolder {
public:
    enum class Step { Create, Write, Flush, Rename };

    // Creates the folder and takes it; throws DataFolderInUse when another game has it.
    explicit DataFolder(std::string folder, ErrorLog errorLog = {});
    DataFolder(const DataFolder&) = delete;
    ~DataFolder();

    static std::string DefaultPath();
    std::string PathOf(std::string_view name) const;

    bool Exists(std::string_view name) const;
    // The names of the files directly in a sub-folder, sorted; empty when it cannot be listed.
    std::vector<std::string> List(std::string_view folder) const;
    uint64_t Size(std::string_view name) const;                   // 0 for a missing file
    std::optional<std::string> Read(std::string_view name) const; // none for a missing file

    // Whatever goes wrong, the file is afterwards either as it was or complete.
    void Write(std::string_view name, std::string_view bytes);
    void Append(std::string_view name, std::string_view bytes); // for logs; not atomic
    void Delete(std::string_view name);
    // Both replace the target, and answer false when there is no source.
    bool Copy(std::string_view from, std::string_view to);
    bool Move(std::string_view from, std::string_view to);

    // Rises whenever this object changes the file; asking touches no disk.
    uint64_t Revision(std::string_view name) const;

    void LogError(const std::string& message) const;

    // Whether a write waits for the disk. A simulation that saves thousands of times a minute turns it off.
    bool waitForDisk = true;
    // Asked before each step of a write, for tests: true makes the step fail as on a full disk.
    std::function<bool(Step step, std::string_view name)> failStep;
    // The same for deleting, apart: a full disk still deletes, a folder that may not be written does not.
    std::function<bool(std::string_view name)> failDelete;

private:
    // Takes the folder again when it was removed and is about to be made anew; throws when another game took it.
    void Hold();
    void Rename(const std::string& fromPath, std::string_view name);
    bool Fails(Step step, std::string_view name) const;

    std::string path;
    ErrorLog log;
    int lock = -1;
    HashMap<std::string, uint64_t> revisions;
};

} // namespace Vellmor
