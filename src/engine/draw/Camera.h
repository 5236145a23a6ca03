#pragma once

#include "engine/core/RunStatic.h"
#include "engine/scene/Fields.h"

namespace Vellmor {

// Shows the world around its node's position. Without a camera only the canvases are drawn.
class Camera : public Component {
public:
    // The camera that was shown last.
    static Camera* Main() { return *main; }
    void Wire(Fields& fields) override { fields("orthographicSize", orthographicSize); }

    // The part of the world that is on the screen.
    Bounds View() const {
        return Bounds::Around(GetNode().Position(), kScreenSize * (orthographicSize / kScreenSize.y));
    }
    Transform WorldToScreen() const {
        const float scale = kScreenSize.y / 2 / orthographicSize;
        return Transform::From(kScreenSize / 2 - GetNode().Position() * scale, 0, {scale, scale});
    }

    float orthographicSize = 5; // half the height of the view, in world units

private:
    void OnShow() override { main = this; }

    inline static RunStatic<Ref<Camera>> main;
};

} // namespace Vellmor
