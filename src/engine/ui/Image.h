#pragma once

#include "engine/draw/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Vellmor {

// Fills its rectangle with a picture, or with plain colour when it has none. A picture that has borders
// (`data-slice`) stretches only its middle.
class Image : public Graphic {
public:
    Image() { blocksTaps = true; }
    void Wire(Fields& fields) override;
    void Draw(Painter& painter, const Transform& toScreen, Color tint) const override;

    Sprite sprite;
    bool preserveAspect = false;
    float borderScale = 1; // of a sliced picture's borders
    float fillAmount = 1;  // below 1, only that share is drawn, clockwise from the top
};

} // namespace Vellmor
