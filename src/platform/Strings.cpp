/*
 * Splits, joins, trims, parses and encodes texts without any shared state: the functions take
 * views and return new strings. Those that can reject their input return an empty optional. The
 * integer and floating-point parsers share ParseNumber, which relies on Trim.
 */
#include "platform/Strings.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>

namespace Vellmor {
namespace {

constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// std::from_chars accepts a minus but no plus, so a leading plus is stepped over; "+-5" keeps its
// plus and fails. The number must reach the end of the trimmed text, so "12a" gives none. The
// finite check turns away "inf" and "nan", which from_chars reads as floating-point numbers.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    const std::string trimmed = Trim(text);
    const bool plus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
    const char* end = trimmed.data() + trimmed.size();
    Number number{};
    const auto result = std::from_chars(trimmed.data() + plus, end, number);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

} // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        parts.emplace_back(text.substr(0, end));
    }
    // What follows the last separator is a part too, even when empty: "a," gives "a" and "".
    parts.emplace_back(text);
    return parts;
}

std::vector<std::string> SplitNonEmpty(std::string_view text, char separator) {
    auto parts = Split(text, separator);
    std::erase(parts, "");
    return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    return fmt::format("{}", fmt::join(parts, separator));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at the start forever, so it leaves the text unchanged. The
    // search resumes after each match and does not look into `to`, so replacing "a" with "aa"
    // ends.
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    result.append(text);
    return result;
}

std::string Trim(std::string_view text, std::string_view characters) {
    const size_t first = text.find_first_not_of(characters);
    if (first == text.npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(characters) + 1 - first));
}

std::optional<int32_t> ParseInt(std::string_view text) { return ParseNumber<int32_t>(text); }
std::optional<int64_t> ParseLong(std::string_view text) { return ParseNumber<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::string ToBase64(std::string_view bytes) {
    std::string text;
    uint32_t pending = 0;
    int bits = 0;
    for (const unsigned char byte : bytes) {
        pending = pending << 8 | byte;
        // Emits six bits at a time from the top of those waiting; the mask drops bits already
        // written. For "M" (77), 77 >> 2 is 19, "T", with two bits left. The line after the loop
        // pads them with zeros to 16, "Q", and the padding makes "TQ==".
        for (bits += 8; bits >= 6; bits -= 6) text += kBase64Digits[pending >> (bits - 6) & 63];
    }
    if (bits > 0) text += kBase64Digits[pending << (6 - bits) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    text.remove_suffix(text.ends_with("==") ? 2 : text.ends_with('='));
    std::string bytes;
    uint32_t pending = 0;
    int bits = 0;
    for (const char character : text) {
        const size_t digit = kBase64Digits.find(character);
        if (digit == kBase64Digits.npos) return std::nullopt;
        pending = pending << 6 | digit;
        bits += 6;
        // For "TQ", 19 and 16 make 1232 in 12 bits; shifting by 4 gives 77, "M". The cast keeps
        // the low byte, so older bits in `pending` do no harm.
        if (bits >= 8) bytes += static_cast<char>(pending >> (bits -= 8));
    }
    return bytes;
}

std::string UrlEncode(std::string_view text) {
    std::string encoded;
    for (const unsigned char byte : text) {
        const bool plain = (byte < 128 && std::isalnum(byte)) || Contains("-._~", std::string(1, byte));
        encoded += plain ? std::string(1, byte) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

std::string UrlDecode(std::string_view text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        // Both hex digits must be there and be read; otherwise the percent sign is copied as it
        // is, as in "%4" or "%zz".
        if (text[i] == '%' && i + 2 < text.size() &&
            std::from_chars(text.data() + i + 1, text.data() + i + 3, byte, 16).ptr == text.data() + i + 3) {
            decoded += static_cast<char>(byte);
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

} // namespace Vellmor
