#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vellmor {

// A file of the content is missing or malformed. The message names it.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Finds the files of the content. A resource path is a path below `resources/` without the file's extension.
class Resources {
public:
    static const std::string& ContentFolder();
    // The file that holds a resource of that kind; it need not exist.
    static std::string File(std::string_view path, std::string_view extension);
    // The file that the build rendered from a sound recipe.
    static std::string SoundFile(std::string_view path);
    // The resource paths of one kind in and below a resource folder ("" for all), sorted.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);
    static std::vector<std::string> SceneNames();
    static std::string SceneFile(std::string_view name);

    static std::optional<std::string> Read(const std::string& file);

private:
    friend class Run;
    static void SetFolders(std::string content, std::string sounds);
};

} // namespace Vellmor
