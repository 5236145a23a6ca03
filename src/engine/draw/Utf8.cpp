/*
 * Converts between UTF-8 bytes and code points, with the leading one bits of a character's first
 * byte telling its length.
 */
#include "engine/draw/Utf8.h"

#include <bit>

namespace Vellmor {

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        const int ones = std::countl_one(lead);
        char32_t code = lead & 0xFF >> ones;
        int missing = ones == 0 ? 0 : ones - 1;
        // A character cut short ends at the first byte that does not continue it, and that byte is
        // then read as a lead.
        for (; missing > 0 && i < text.size() && (text[i] & 0xC0) == 0x80; --missing)
            code = code << 6 | (text[i++] & 0x3F);
        const bool valid = missing == 0 && ones != 1 && ones <= 4 && code <= 0x10FFFF;
        decoded += valid ? code : U'\uFFFD';
    }
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    for (const char32_t code : text) {
        const int extra = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        // Only the low byte survives the cast: U+00E9 has extra 1, so 0x7FC0 | 3 gives 0xC3, and
        // 0xA9 follows.
        encoded += static_cast<char>(extra == 0 ? code : (0xFF80 >> extra) | code >> 6 * extra);
        for (int i = extra - 1; i >= 0; --i) encoded += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    }
    return encoded;
}

} // namespace Vellmor
