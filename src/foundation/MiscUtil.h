#pragma once

#include <array>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/RunStatic.h"
#include "engine/scene/Fields.h"

namespace Vellmor::MiscUtil {

// Shared by every overlap query, so its content is good only until the next one.
inline RunStatic<std::array<Collider*, 32>> tempColliders;

// The push that sends a defeated monster flying.
constexpr float deadForceX = 30;
constexpr float deadForceY = 50;

// Empty for 0 and below.
std::string IntToRoman(int num);

// "a/b/name.ext" gives "a/b/name".
std::string GetPathWithoutExtension(std::string_view path);

// Copies the wired fields of `other` into `comp`. None, with nothing changed, when their classes differ.
template <class T>
T* GetCopyOf(Component& comp, T& other) {
    if (typeid(comp) != typeid(other)) return nullptr;
    comp.WiredFields().CopyFrom(other.WiredFields(), [](Object* target) { return target; });
    return static_cast<T*>(&comp);
}

template <class T>
T* AddComponent(Node& obj, T& toAdd) {
    return GetCopyOf(obj.Add<T>(), toAdd);
}

} // namespace Vellmor::MiscUtil
