#pragma once

#include "engine/scene/Node.h"

namespace Vellmor {

// Marks a piece of interface that a button dismisses for good. Templates bind it as "path:Destroy".
class CommonControl : public Component {
public:
    void Destroy() { GetNode().Destroy(); }
};

} // namespace Vellmor
