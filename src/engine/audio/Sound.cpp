/*
 * Looks up sounds by path and works out their length from the WAV header, without decoding samples
 * or needing a device. Results are cached, including the empty sound for a file that is absent or
 * unreadable as WAV.
 */
#include "engine/audio/Sound.h"

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/core/Resources.h"
#include "engine/core/RunStatic.h"

namespace Vellmor {

namespace {

RunStatic<std::map<std::string, Sound, std::less<>>> known;

// Negative when the file is not a plain WAV file.
float WavSeconds(const std::string& file) {
    constexpr size_t kHeaderSize = 44;
    constexpr size_t kByteRateAt = 28;
    char header[kHeaderSize];
    if (!std::ifstream(file, std::ios::binary).read(header, kHeaderSize)) return -1;
    uint32_t bytesPerSecond = 0;
    // The rate is stored lowest byte first, so it is read from the back: 00 FA 00 00 gives 64000.
    // The cast keeps bytes above 127 from turning negative.
    for (int i = 3; i >= 0; --i) bytesPerSecond = bytesPerSecond << 8 | static_cast<uint8_t>(header[kByteRateAt + i]);
    if (std::string_view(header, 4) != "RIFF" || bytesPerSecond == 0) return -1;
    // All after the header counts as samples: 128044 bytes at 64000 a second are 2 seconds.
    return static_cast<float>(std::filesystem::file_size(file) - kHeaderSize) / static_cast<float>(bytesPerSecond);
}

} // namespace

Sound Sound::Load(std::string_view path) {
    if (const auto found = known->find(path); found != known->end()) return found->second;
    // Entered before the file is examined, so a failed lookup is remembered too.
    Sound& sound = (*known)[std::string(path)];
    if (const float seconds = WavSeconds(Resources::SoundFile(path)); seconds >= 0) {
        sound.path = path;
        sound.length = seconds;
    }
    return sound;
}

} // namespace Vellmor
