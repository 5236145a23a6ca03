#pragma once

#include "engine/scene/Node.h"

// Both take effect at the end of the frame; until then the children are still counted.
namespace Vellmor::TransformExtensions {

inline void DestroyChilds(const Node& parent) {
    for (Node* child : parent.Children()) child->Destroy();
}

inline void DestroyChild(const Node& parent, int index) { parent.Child(index).Destroy(); }

} // namespace Vellmor::TransformExtensions
