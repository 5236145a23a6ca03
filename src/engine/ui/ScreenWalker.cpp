/*
 * Walks the shown nodes depth first and hands each to a visitor with the transform, clip and tint
 * that follow from its parent's. A parent comes before its children and siblings go in child
 * order, so later visits lie on top. Canvases are walked by their `order`, and the world as the
 * main camera sees it, or not at all without one.
 */
#include "engine/ui/ScreenWalker.h"

#include "engine/draw/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Vellmor {

namespace {
constexpr Bounds kWholeScreen{{}, kScreenSize};
}

void ScreenWalker::Walk(const PlacedNode& parent, const Node& node, bool withLooks, const Visit& visit) {
    PlacedNode placed{node, node.graphic && node.graphic->IsEnabled() ? node.graphic : nullptr,
                      parent.toScreen * node.LocalTransform(), parent.clip, parent.tint};
    if (withLooks) {
        placed.tint = placed.tint * node.look.tint.WithAlpha(node.opacity);
        // Tints multiply down the tree, so nothing below could show either and the whole branch is
        // skipped. A walk without looks still visits such nodes.
        if (placed.tint.a <= 0) return;
        placed.toScreen.origin = placed.toScreen.origin + parent.toScreen.Turn(node.look.shift);
        if (const float scale = node.look.scale; scale != 1) {
            const Vec2 center = node.LocalBounds().Center();
            // Scales about the centre: for a centre of (50, 20) and a scale of 0.96 the shift is
            // (2, 0.8), and 50 * 0.96 + 2 is 50 again.
            placed.toScreen = placed.toScreen * Transform::From(center * (1 - scale), 0, {scale, scale});
        }
    }
    visit(placed);
    // Narrowed after the visit, so it binds the children but not the node itself.
    if (node.clipsChildren) placed.clip = placed.clip.ClippedTo(placed.toScreen(node.LocalBounds()));
    for (const auto& child : node.children) {
        if (child->shown) Walk(placed, *child, withLooks, visit);
    }
}

void ScreenWalker::WalkInterface(bool withLooks, const Visit& visit) {
    std::vector<const Canvas*> canvases;
    for (const auto& top : Scene::Root().children) {
        if (top->shown && top->canvas) canvases.push_back(top->canvas);
    }
    // Stable, so canvases of equal order keep their order in the tree.
    std::stable_sort(canvases.begin(), canvases.end(), [](auto* a, auto* b) { return a->order < b->order; });
    for (const Canvas* canvas : canvases) {
        Walk({Scene::Root(), nullptr, {}, kWholeScreen, {}}, canvas->GetNode(), withLooks, visit);
    }
}

void ScreenWalker::WalkWorld(const Visit& visit) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const PlacedNode view{Scene::Root(), nullptr, camera->WorldToScreen(), kWholeScreen, {}};
    for (const auto& top : Scene::Root().children) {
        if (top->shown && !top->Get<Canvas>()) Walk(view, *top, true, visit);
    }
}

} // namespace Vellmor
