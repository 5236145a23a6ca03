#pragma once

#include "engine/draw/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Vellmor {

class Animator;

// Draws a picture in the world. With an animator on the same node, the picture's parts move by its keyframes.
class SpriteRenderer : public Graphic {
public:
    void Wire(Fields& fields) override;
    void Draw(Painter& painter, const Transform& toScreen, Color tint) const override;

    // In the node's own units.
    Vec2 Size() const { return size == Vec2{} ? sprite.Size() / pixelsPerUnit : size; }

    Sprite sprite; // none: a rectangle of plain colour

private:
    void DrawPuppet(Painter& painter, const Animator& animator, const Transform& toScreen, Color tint) const;

    Vec2 size; // zero: the picture's own
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 755; // the picture's units in one of the world
};

} // namespace Vellmor
