/*
 * Inverts transforms, finds the upright box around a transformed one and parses colours from text.
 */
#include "engine/core/Geometry.h"

#include <charconv>
#include <utility>

namespace Vellmor {

Vec2 Transform::Undo(Vec2 p) const {
    const float determinant = Determinant();
    // A transform flattened to a line or point cannot be undone.
    if (determinant == 0) return {};
    const Vec2 v = p - origin;
    // Solves for the two axis factors. With axes (2, 0) and (0, 4) and origin (1, 1), the point
    // (5, 9) gives (16, 16) / 8 = (2, 2).
    return Vec2{v.x * yAxis.y - v.y * yAxis.x, v.y * xAxis.x - v.x * xAxis.y} / determinant;
}

Bounds Transform::operator()(const Bounds& bounds) const {
    const Vec2 half = bounds.Size() * 0.5f;
    // Absolute values add up each axis's reach. A quarter turn makes half sizes (2, 1) into (1,
    // 2).
    return Bounds::Around((*this)(bounds.Center()), {std::abs(xAxis.x) * half.x + std::abs(yAxis.x) * half.y,
                                                     std::abs(xAxis.y) * half.x + std::abs(yAxis.y) * half.y});
}

std::optional<Color> Color::Parse(std::string_view text) {
    constexpr std::pair<std::string_view, unsigned> kNames[] = {
        {"white", 0xFFFFFF}, {"black", 0x000000},  {"red", 0xFF0000},    {"green", 0x008000},
        {"grey", 0x808080},  {"yellow", 0xFFFF00}, {"orange", 0xFFA500}, {"lime", 0x00FF00}};
    for (const auto& [name, rgb] : kNames) {
        if (text == name) return Rgb(rgb);
    }
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    unsigned value = 0;
    const char* end = text.data() + text.size();
    // Parsing must reach the end, so "#12G456" is refused at the G.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    if (text.size() == 7) return Rgb(value);
    // The last two digits are alpha: "#FF000080" is red at 128 / 255, about half.
    return Rgb(value >> 8).WithAlpha(static_cast<float>(value & 255) / 255);
}

} // namespace Vellmor
