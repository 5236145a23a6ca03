#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace Vellmor {

// An empty folder that is removed again with all that was put into it.
class TempFolder {
public:
    TempFolder() {
        if (!mkdtemp(path.data())) throw std::runtime_error("Cannot create " + path);
    }
    TempFolder(const TempFolder&) = delete;
    ~TempFolder() { std::filesystem::remove_all(path); }

    const std::string& Path() const { return path; }

    // Writes a file behind the game's back and gives its path.
    std::string Put(const std::string& name, const std::string& bytes) const {
        const std::filesystem::path file = path + "/" + name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

private:
    std::string path = std::filesystem::temp_directory_path() / "vellmor-XXXXXX";
};

} // namespace Vellmor
