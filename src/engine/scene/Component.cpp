/*
 * Passes a change of a component's enabled state, or its removal, on to the scene, and gathers its
 * settable fields.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace Vellmor {

const std::string& Component::Name() const { return node->Name(); }

void Component::SetEnabled(bool value) {
    // Setting the same value again causes no layout work or refresh.
    if (std::exchange(enabled, value) == value) return;
    node->InvalidateLayout();
    Scene::Refresh(*this);
}

void Component::RemoveFromNode() { Scene::Doom(*this); }

Fields Component::WiredFields() {
    Fields fields;
    fields("enabled", enabled);
    Wire(fields);
    return fields;
}

} // namespace Vellmor
