/*
 * Draws a node's rectangle as a sliced or a plain picture, first fitting the area to the sprite
 * when its proportions must be kept.
 */
#include "engine/ui/Image.h"

#include "engine/draw/Painter.h"
#include "engine/scene/Fields.h"

namespace Vellmor {

void Image::Wire(Fields& fields) {
    Graphic::Wire(fields);
    fields("sprite", sprite)("preserveAspect", preserveAspect)("borderScale", borderScale)("fillAmount", fillAmount);
}

void Image::Draw(Painter& painter, const Transform& toScreen, Color tint) const {
    Bounds area = GetNode().LocalBounds();
    if (sprite && preserveAspect) {
        // The smaller ratio lets the whole sprite fit: 200 by 100 in an area of 100 by 100 gives
        // min(0.5, 1) = 0.5, so it is drawn 100 by 50.
        const float fit = std::min(area.Size().x / sprite.Size().x, area.Size().y / sprite.Size().y);
        area = Bounds::Around(area.Center(), sprite.Size() * (fit / 2));
    }
    if (sprite && sprite.IsSliced() && !preserveAspect && fillAmount >= 1) {
        painter.DrawSliced(sprite, toScreen, area, tint, borderScale);
    } else {
        painter.DrawPicture(sprite, toScreen, area, tint, fillAmount);
    }
}

} // namespace Vellmor
