#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/Engine.h"

namespace Vellmor {

// The look of a button that cannot be pressed yet: a plain grey face with dark lettering, which reads on a green or
// amber button as well as on any window. The button's own face and lettering come back once it can be pressed.
class GreyedLook {
public:
    void Show(Button& button, bool pressable);

private:
    struct Own {
        Sprite face;
        std::vector<std::pair<Ref<Text>, Color>> labels;
    };
    std::optional<Own> own;
};

} // namespace Vellmor
