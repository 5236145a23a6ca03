#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Small operations on UTF-8 texts.
namespace Vellmor {

// Split keeps empty parts, so an empty text has one; SplitNonEmpty drops them.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> SplitNonEmpty(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to); // every occurrence
std::string Trim(std::string_view text, std::string_view characters = " \t\r\n");
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

// Decimal numbers with an optional sign and surrounding blanks; none for anything else or for one out of range.
std::optional<int32_t> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// Standard Base64 with padding. Decoding gives none for any other text.
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

// Percent-encoding of one value in a query or a form.
std::string UrlEncode(std::string_view text);
std::string UrlDecode(std::string_view text);

} // namespace Vellmor
