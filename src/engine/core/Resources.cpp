/*
 * Builds content paths from two folders that are set for the run, lists what lies below them and
 * reads whole files. The path builders only join strings and never touch the disk.
 */
#include "engine/core/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/RunStatic.h"

namespace Vellmor {

namespace fs = std::filesystem;

namespace {
RunStatic<std::string> contentFolder;
RunStatic<std::string> soundFolder;

// With `error_code`, a folder that cannot be opened gives an empty list instead of an exception.
// `extension` includes its dot.
std::vector<std::string> FilesBelow(const fs::path& root, std::string_view folder, std::string_view extension) {
    std::vector<std::string> found;
    std::error_code missing;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder, missing)) {
        if (entry.path().extension() != extension) continue;
        // Below the root "c/resources", the file "c/resources/ui/a.png" becomes "ui/a".
        found.push_back(entry.path().lexically_relative(root).replace_extension().string());
    }
    // Directory iteration has no fixed order, so sorting is what makes the list repeatable.
    std::sort(found.begin(), found.end());
    return found;
}
} // namespace

const std::string& Resources::ContentFolder() { return *contentFolder; }

std::string Resources::File(std::string_view path, std::string_view extension) {
    return (*contentFolder + "/resources/").append(path).append(extension);
}

std::string Resources::SoundFile(std::string_view path) { return (*soundFolder + "/").append(path).append(".wav"); }

std::string Resources::SceneFile(std::string_view name) {
    return (*contentFolder + "/scenes/").append(name).append(".json");
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
    return FilesBelow(*contentFolder + "/resources", folder, extension);
}

std::vector<std::string> Resources::SceneNames() { return FilesBelow(*contentFolder + "/scenes", "", ".json"); }

// An empty file gives an empty string; only a file that cannot be opened gives nullopt.
std::optional<std::string> Resources::Read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

void Resources::SetFolders(std::string content, std::string sounds) {
    contentFolder = std::move(content);
    soundFolder = std::move(sounds);
}

} // namespace Vellmor
