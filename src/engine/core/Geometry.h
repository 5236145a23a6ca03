#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

namespace Vellmor {

// Every space of the engine has x to the right and y upward.
struct Vec2 {
    float x = 0;
    float y = 0;

    bool operator==(const Vec2&) const = default;
    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    Vec2 operator*(float k) const { return {x * k, y * k}; }
    Vec2 operator/(float k) const { return {x / k, y / k}; }
    Vec2 operator-() const { return {-x, -y}; }
    float& operator[](int axis) { return axis == 0 ? x : y; }
    float operator[](int axis) const { return axis == 0 ? x : y; }
    float Length() const { return std::sqrt(x * x + y * y); }
};

// The screen that the game sees, whatever the size of the window.
constexpr Vec2 kScreenSize{1242, 2688};
constexpr float kRadiansPerDegree = 3.14159265f / 180;

template <class T>
T Lerp(T from, T to, float t) {
    return from + (to - from) * t;
}

// An upright rectangle from its lower left to its upper right corner.
struct Bounds {
    Vec2 min;
    Vec2 max;

    bool operator==(const Bounds&) const = default;
    static Bounds Around(Vec2 center, Vec2 extents) { return {center - extents, center + extents}; }
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    // The point at a fraction of each side: (0, 0) is the lower left, (1, 1) the upper right.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Intersects(const Bounds& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y;
    }
    Bounds ClippedTo(const Bounds& o) const {
        return {{std::max(min.x, o.min.x), std::max(min.y, o.min.y)},
                {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
    }
};

struct Edges {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

// An affine map: where the two axes and the origin go.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    // Scales, then turns counter-clockwise, then moves.
    static Transform From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const float sin = std::sin(degrees * kRadiansPerDegree);
        const float cos = std::cos(degrees * kRadiansPerDegree);
        return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
    }
    Vec2 Turn(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 operator()(Vec2 p) const { return Turn(p) + origin; }
    Transform operator*(const Transform& inner) const {
        return {Turn(inner.xAxis), Turn(inner.yAxis), (*this)(inner.origin)};
    }
    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    // The point that maps to `p`; zero when a scale of 0 has flattened the space.
    Vec2 Undo(Vec2 p) const;
    // The upright rectangle around the image of `bounds`.
    Bounds operator()(const Bounds& bounds) const;
};

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    bool operator==(const Color&) const = default;
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    static constexpr Color Rgb(unsigned rgb) {
        return {static_cast<float>(rgb >> 16 & 255) / 255, static_cast<float>(rgb >> 8 & 255) / 255,
                static_cast<float>(rgb & 255) / 255, 1};
    }
    // Reads "#RRGGBB", "#RRGGBBAA" or a plain colour name such as "red".
    static std::optional<Color> Parse(std::string_view text);
};

} // namespace Vellmor
