/*
 * Packs samples into a WAV file in memory: a 44-byte header, then the data, with numbers written
 * lowest byte first.
 */
#include "sound/Wav.h"

#include <cstdint>

namespace Vellmor::Sound {

std::string EncodeWav(const Samples& samples) {
    constexpr int kSampleBytes = 2;
    const uint32_t dataBytes = uint32_t(samples.size() * kSampleBytes);
    std::string bytes;
    const auto put = [&](uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes += char(value >> (8 * i));
    };
    bytes += "RIFF";
    // Counts what follows this field: the other 36 header bytes and the data.
    put(36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    put(16, 4); // size of the format chunk
    put(1, 2);  // uncompressed
    put(1, 2);  // channels
    put(kSampleRate, 4);
    put(kSampleRate * kSampleBytes, 4);
    put(kSampleBytes, 2);
    put(8 * kSampleBytes, 2);
    bytes += "data";
    put(dataBytes, 4);
    // Negative samples keep their two's complement low bytes: -1 becomes -32767, written as 01 80.
    for (const float sample : samples) put(uint32_t(std::lround(sample * INT16_MAX)), kSampleBytes);
    return bytes;
}

} // namespace Vellmor::Sound
