/*
 * Keeps files in one folder, held by a lock on the folder itself against a second running game.
 * Write renews that hold if needed, fills a temporary file and puts it in place with Rename, so a
 * failure before that leaves the old file as it was; Copy goes the same way. Failures travel
 * through errno, which system calls and Fails set and Require turns into a StorageError. Each
 * successful change raises the file's count in revisions.
 */
#include "platform/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/Format.h"

namespace Vellmor {
namespace {

namespace fs = std::filesystem;

// An open file that closes itself.
struct File {
    // Closed on exec: a program started by the game would otherwise inherit the folder's
    // descriptor and keep its lock alive.
    File(const std::string& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    File(const File&) = delete;
    ~File() {
        if (IsOpen()) close(descriptor);
    }

    bool IsOpen() const { return descriptor >= 0; }
    // One write may take fewer bytes than asked, so the loop goes on with the rest; a call
    // interrupted by a signal is repeated.
    bool WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = write(descriptor, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) bytes.remove_prefix(written);
        }
        return true;
    }

    int descriptor;
};

void Require(bool succeeded, std::string_view action, std::string_view name) {
    if (succeeded) return;
    // Read first, since building the message may change errno. The failed call must likewise be
    // the last thing to touch errno before Require.
    const int code = errno;
    throw StorageError(Format("Cannot {0} {1}: {2}", action, name, std::strerror(code)), code);
}

void CreateFolders(const fs::path& folder) {
    std::error_code ignored; // opening a file in it reports the fault
    fs::create_directories(folder, ignored);
}

} // namespace

std::optional<std::string> ReadWholeFile(const std::string& path) {
    const File file(path, O_RDONLY);
    if (!file.IsOpen()) return std::nullopt;
    std::string bytes;
    char block[16384];
    while (const ssize_t count = read(file.descriptor, block, sizeof block)) {
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) bytes.append(block, count);
    }
    return bytes;
}

DataFolder::DataFolder(std::string folder, ErrorLog errorLog) : path(std::move(folder)), log(std::move(errorLog)) {
    // Past a limit on the size of files the system ends the process unless told otherwise; a write that fails is what
    // the game handles, like one on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    Hold();
}

// Compares device and inode of the locked folder with what the path names now. If they differ, as
// after the folder was deleted and made again, the new one is locked before the old descriptor is
// closed, so a failure leaves the former hold in place.
void DataFolder::Hold() {
    struct stat held {
    }, now{};
    if (lock >= 0 && fstat(lock, &held) == 0 && stat(path.c_str(), &now) == 0 && held.st_dev == now.st_dev &&
        held.st_ino == now.st_ino) {
        return;
    }
    CreateFolders(path);
    File file(path, O_RDONLY | O_DIRECTORY);
    Require(file.IsOpen(), "open the data folder", path);
    // The system drops the lock with the process, so a crash leaves nothing to clean up.
    if (flock(file.descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw DataFolderInUse("Another running game is using the data folder " + path, EBUSY);
    }
    if (lock >= 0) close(lock);
    // Leaves -1 behind, so that File's destructor does not close the descriptor that carries the
    // lock.
    lock = std::exchange(file.descriptor, -1);
}

DataFolder::~DataFolder() { close(lock); }

std::string DataFolder::DefaultPath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome) return std::string(dataHome) + "/vellmor";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/vellmor";
}

std::string DataFolder::PathOf(std::string_view name) const { return Format("{0}/{1}", path, name); }

bool DataFolder::Exists(std::string_view name) const { return access(PathOf(name).c_str(), F_OK) == 0; }

// Directory order is unspecified, hence the sort. Subfolders are left out, and a folder that
// cannot be opened gives an empty list.
std::vector<std::string> DataFolder::List(std::string_view folder) const {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(PathOf(folder), error)) {
        if (entry.is_regular_file(error)) names.push_back(entry.path().filename().string());
    }
    std::ranges::sort(names);
    return names;
}

uint64_t DataFolder::Size(std::string_view name) const {
    std::error_code error;
    const uint64_t size = fs::file_size(PathOf(name), error);
    return error ? 0 : size;
}

std::optional<std::string> DataFolder::Read(std::string_view name) const {
    if (!Exists(name)) return std::nullopt;
    auto bytes = ReadWholeFile(PathOf(name));
    // A file that exists but cannot be read throws, so a caller does not mistake it for a missing
    // one.
    Require(bytes.has_value(), "read", name);
    return bytes;
}

void DataFolder::Write(std::string_view name, std::string_view bytes) {
    Hold(); // a folder removed under a running game must not come back unheld
    const std::string temporary = PathOf(name) + ".tmp";
    CreateFolders(fs::path(temporary).parent_path());
    try {
        Require(!Fails(Step::Create, name), "create", name);
        const File file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        Require(file.IsOpen(), "create", name);
        Require(!Fails(Step::Write, name) && file.WriteAll(bytes), "write", name);
        // The bytes must reach the disk before the rename, or a power cut could leave the final
        // name on an incomplete file.
        Require(!Fails(Step::Flush, name) && (!waitForDisk || fsync(file.descriptor) == 0), "flush", name);
        Rename(temporary, name);
    } catch (const StorageError&) {
        unlink(temporary.c_str());
        throw;
    }
}

void DataFolder::Append(std::string_view name, std::string_view bytes) {
    const File file(PathOf(name), O_WRONLY | O_CREAT | O_APPEND);
    Require(file.IsOpen(), "append to", name);
    // Taken before writing: if 30 of 50 new bytes reach a file of 100, ftruncate cuts 130 back to
    // 100.
    const off_t end = lseek(file.descriptor, 0, SEEK_END);
    if (Fails(Step::Write, name) || !file.WriteAll(bytes)) {
        // Half a line would spoil the next one too, so the file goes back to where it ended.
        const int reason = errno;
        if (end >= 0) {
            [[maybe_unused]] const int ignored = ftruncate(file.descriptor, end);
        }
        // ftruncate may have replaced the error that Require is to report.
        errno = reason;
        Require(false, "append to", name);
    }
    ++revisions[std::string(name)];
}

// A file that is already missing counts as deleted, and its revision still rises.
void DataFolder::Delete(std::string_view name) {
    if (failDelete && failDelete(name)) {
        errno = EROFS;
        Require(false, "delete", name);
    }
    Require(unlink(PathOf(name).c_str()) == 0 || errno == ENOENT, "delete", name);
    ++revisions[std::string(name)];
}

bool DataFolder::Copy(std::string_view from, std::string_view to) {
    const auto bytes = Read(from);
    if (bytes) Write(to, *bytes);
    return bytes.has_value();
}

bool DataFolder::Move(std::string_view from, std::string_view to) {
    if (!Exists(from)) return false;
    Rename(PathOf(from), to);
    ++revisions[std::string(from)];
    return true;
}

// 0 stands for a name not changed through this object; changes made by other programs go
// uncounted.
uint64_t DataFolder::Revision(std::string_view name) const {
    const auto found = revisions.find(name);
    return found == revisions.end() ? 0 : found->second;
}

void DataFolder::LogError(const std::string& message) const {
    if (log) log(message);
}

void DataFolder::Rename(const std::string& fromPath, std::string_view name) {
    const fs::path target = PathOf(name);
    Require(!Fails(Step::Rename, name) && rename(fromPath.c_str(), target.c_str()) == 0, "replace", name);
    ++revisions[std::string(name)];
    // The new name survives a power cut only once its folder has reached the disk too.
    if (waitForDisk) fsync(File(target.parent_path(), O_RDONLY | O_DIRECTORY).descriptor);
}

// Simulates a full disk when the failStep hook asks for it. Callers test it before the real call,
// which is then skipped, and errno is set for Require to report.
bool DataFolder::Fails(Step step, std::string_view name) const {
    if (!failStep || !failStep(step, name)) return false;
    errno = ENOSPC;
    return true;
}

} // namespace Vellmor
