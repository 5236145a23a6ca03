/*
 * Maps component names to factories, so that a component can be made from its name alone, and
 * enters the engine's own components in such a registry.
 */
#include "engine/scene/ComponentRegistry.h"

#include "engine/Engine.h"
#include "engine/draw/BurstPlayer.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace Vellmor {

namespace {
RunStatic<ComponentRegistry> current;
}

ComponentRegistry& ComponentRegistry::Current() { return *current; }

void ComponentRegistry::Add(const std::string& name, Factory factory) {
    // A taken name keeps its first factory, because emplace does not overwrite; the clash is
    // reported by the exception.
    if (!factories.emplace(name, factory).second) throw std::logic_error("Two components are named " + name);
}

std::unique_ptr<Component> ComponentRegistry::Make(std::string_view name) const {
    const auto found = factories.find(name);
    // An unknown name gives null and no exception, so the caller has to test the result.
    return found == factories.end() ? nullptr : found->second();
}

void AddEngineComponents(ComponentRegistry& registry) {
    registry.Add<Canvas, Clip, Row, Column, Grid, LayoutElement, Image, Text, TextSizeGroup>();
    registry.Add<Button, Toggle, ToggleGroup, Slider, ScrollView, InputField>();
    registry.Add<Camera, SpriteRenderer, BurstPlayer, Animator, SlideIn, AudioSource>();
    registry.Add<RigidBody, BoxCollider, CircleCollider, EdgeCollider>();
}

} // namespace Vellmor
