/*
 * Places a sprite in its node and hands it to the painter, whole or as moving parts. Draw shifts
 * the node's space by the pivot and scales it to picture units, then chooses: a sprite with parts
 * beside an Animator goes to DrawPuppet, and everything else is drawn in one piece. DrawPuppet
 * composes each part's pose with those of its parents and of the root.
 */
#include "engine/draw/SpriteRenderer.h"

#include "engine/animation/Animator.h"
#include "engine/draw/Painter.h"
#include "engine/scene/Fields.h"

namespace Vellmor {

void SpriteRenderer::Wire(Fields& fields) {
    Graphic::Wire(fields);
    fields("sprite", sprite)("size", size)("pivot", pivot)("pixelsPerUnit", pixelsPerUnit);
}

void SpriteRenderer::Draw(Painter& painter, const Transform& toScreen, Color tint) const {
    // Drawing goes through the picture's own units, in which a picture at its natural size has a scale of 1.
    const Transform fromPicture = toScreen * Transform::From(-Size() * pivot, 0, Vec2{1, 1} / pixelsPerUnit);
    const Animator* animator = sprite && !sprite.Get()->parts.empty() ? GetNode().Get<Animator>() : nullptr;
    if (animator) return DrawPuppet(painter, *animator, fromPicture, tint);
    painter.DrawPicture(sprite, fromPicture, {{}, Size() * pixelsPerUnit}, tint);
}

void SpriteRenderer::DrawPuppet(Painter& painter, const Animator& animator, const Transform& toScreen,
                                Color tint) const {
    const auto& parts = sprite.Get()->parts;
    const Pose root = animator.PoseOf("root");
    std::vector<Pose> poses;
    // Gathered first, because a parent may stand later in the list than its child.
    for (const Picture::Part& part : parts) poses.push_back(animator.PoseOf(part.name));
    for (int i = 0; i < static_cast<int>(parts.size()); ++i) {
        Transform moved;
        float alpha = tint.a * root.alpha;
        // The count bounds the climb, should two parts name each other as parent.
        for (int link = i, count = 0; link >= 0 && count < static_cast<int>(parts.size()); link = parts[link].parent) {
            // The climb goes from part to parent, so each parent's pose is multiplied on the left
            // and carries along what its children have done.
            moved = poses[link].About(parts[link].pivot) * moved;
            alpha *= poses[link].alpha;
            ++count;
        }
        painter.DrawPart(sprite, i, toScreen * root.About({sprite.Size().x / 2, 0}) * moved, toScreen.yAxis.Length(),
                         tint.WithAlpha(alpha));
    }
}

} // namespace Vellmor
