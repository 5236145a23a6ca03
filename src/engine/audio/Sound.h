#pragma once

#include <string>
#include <string_view>

namespace Vellmor {

// A sound by its resource path: the WAV file that the build rendered from its recipe.
class Sound {
public:
    Sound() = default;
    // Empty when there is no such sound.
    static Sound Load(std::string_view path);

    explicit operator bool() const { return !path.empty(); }
    const std::string& Path() const { return path; }
    // Seconds; known without a sound device.
    float Length() const { return length; }

private:
    std::string path;
    float length = 0;
};

} // namespace Vellmor
