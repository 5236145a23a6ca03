#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace Vellmor {

// Draws the hero's gold, crystals, skill points, souls and leaves in the texts of its first five children.
class TopBar : public Component {
public:
    // 99999, but 123 K.
    static std::string GetValueString(int value);

private:
    void OnFrame() override;

    std::optional<std::array<int, 6>> drawn; // the five amounts and the leaves' capacity
};

} // namespace Vellmor
