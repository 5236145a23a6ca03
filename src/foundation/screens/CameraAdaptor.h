#pragma once

#include "engine/draw/Camera.h"
#include "engine/scene/Node.h"

namespace Vellmor {

// Points the camera at the place in the world that has the coordinates of the screen's middle.
class CameraAdaptor : public Component {
public:
    static constexpr float halfWidth = kScreenSize.x / 2;
    static constexpr float halfHeight = kScreenSize.y / 2;
    static constexpr float kOrthographicSize = 1.780035f;

private:
    void OnFirstFrame() override {
        GetNode().Need<Camera>().orthographicSize = kOrthographicSize;
        GetNode().SetPosition({halfWidth, halfHeight});
    }
};

} // namespace Vellmor
