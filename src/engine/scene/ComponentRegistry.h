#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"

namespace Vellmor {

// The component classes that templates may name, each under its class name without namespaces.
class ComponentRegistry {
public:
    static ComponentRegistry& Current();

    template <class... T>
    void Add() {
        (Add(TypeName(typeid(T)), [] { return std::unique_ptr<Component>(new T); }), ...);
    }
    // None for an unknown name.
    std::unique_ptr<Component> Make(std::string_view name) const;

private:
    using Factory = std::unique_ptr<Component> (*)();
    void Add(const std::string& name, Factory factory);

    std::map<std::string, Factory, std::less<>> factories;
};

void AddEngineComponents(ComponentRegistry& registry);

} // namespace Vellmor
