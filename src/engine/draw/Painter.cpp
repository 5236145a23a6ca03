/*
 * Turns a frame into a list of textured quads, and then draws that list. Record sets up the
 * letterbox, walks the scene and lets the graphics call the Draw methods; these get a texture of
 * fitting size from the cache and end in Add, which drops what cannot be seen and appends a quad
 * in pixels. Fill replays the list in order, so later quads cover earlier ones. The transform to
 * pixels and the current clip are shared by all these steps and must be set before a Draw method
 * runs.
 */
#include "engine/draw/Painter.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/draw/TextureCache.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenWalker.h"

namespace Vellmor {

namespace {

constexpr float kLargestTexture = 4096;

// The clamp keeps huge coordinates within the range of an int.
int Round(float value) { return static_cast<int>(std::lround(std::clamp(value, -1e6f, 1e6f))); }

SDL_Rect Snapped(const Bounds& pixels) {
    const int left = Round(pixels.min.x);
    const int top = Round(pixels.min.y);
    return {left, top, Round(pixels.max.x) - left, Round(pixels.max.y) - top};
}

SDL_Color ToBytes(Color color) {
    const auto byte = [](float share) { return static_cast<Uint8>(Round(std::clamp(share, 0.0f, 1.0f) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// The height follows from the rounded width, which keeps the proportions close. The longer side is
// held to the largest texture: 8192 by 2048 units at 1 pixel a unit become 4096 by 1024.
SDL_Point PixelSize(Vec2 size, float pixelsPerUnit) {
    const float scale = std::min(pixelsPerUnit, kLargestTexture / std::max(size.x, size.y));
    const int width = std::max(1, Round(size.x * scale));
    return {width, std::max(1, Round(size.y * static_cast<float>(width) / size.x))};
}

// A size that is zoomed or animated goes up to the next half octave, so that it needs a few textures and not one a
// frame. A scale of 1 stays exact.
float Stepped(float scale) { return std::exp2(std::ceil(std::log2(std::max(scale, 1e-6f)) * 2 - 0.15f) / 2); }

} // namespace

// One recorded picture, complete in itself, so that Fill needs neither the scene nor the graphics.
struct Painter::Quad {
    // Borrowed from the cache; it has to stay alive until Fill has run.
    SDL_Texture* texture;
    SDL_Rect source;
    Transform fromUnit; // from the square of -0.5 to 0.5, y downward, to pixels
    SDL_Color color;
    SDL_Rect clip;
    float fill;
    // Rounds an unrotated quad to whole pixels. DrawPart leaves it off, so its pieces keep their
    // fractional positions.
    bool snap;
};

Painter::Painter(SDL_Renderer* renderer) : renderer(renderer), cache(std::make_unique<TextureCache>(renderer)) {}

Painter::~Painter() = default;

int Painter::RasterisedCount() const { return cache->RasterisedCount(); }

void Painter::Record(Vec2 targetSize) {
    // The smaller ratio lets the whole screen fit. A target of the screen's height and twice its
    // width gets a scale of 1 and a margin of half a screen's width on either side.
    const float scale = std::min(targetSize.x / kScreenSize.x, targetSize.y / kScreenSize.y);
    const Vec2 margin = (targetSize - kScreenSize * scale) / 2;
    // Screen y grows upward and pixel y downward, hence the negative scale and an origin at the
    // lower margin.
    toPixels = Transform::From({std::round(margin.x), targetSize.y - std::round(margin.y)}, 0, {scale, -scale});
    // Comes before the recording, because the new quads hold the cache's textures until Fill.
    cache->Trim();
    // The pictures that a frame shows for the first time are made together, and the frame is then drawn again.
    cache->NoteMissing(true);
    RecordAll();
    cache->NoteMissing(false);
    if (cache->MakeNoted()) RecordAll();
}

void Painter::RecordAll() {
    // Record may run this twice for one frame; the second pass replaces the first.
    quads.clear();
    const auto draw = [this](const PlacedNode& placed) {
        if (!placed.graphic) return;
        // Set afresh for each graphic, so that a ClipTo made while drawing one does not reach the
        // next.
        clip = placed.clip;
        Guarded([&] { placed.graphic->Draw(*this, placed.toScreen, placed.tint * placed.graphic->color); });
    };
    // Gathered before anything is drawn, since it decides whether the world is needed at all.
    std::vector<PlacedNode> interface;
    ScreenWalker::WalkInterface(true, [&](const PlacedNode& placed) {
        if (placed.graphic) interface.push_back(placed);
    });
    // What lies under a picture that fills the screen with no see-through pixel is never seen, and is not drawn.
    const auto cover = std::ranges::find_if(interface.rbegin(), interface.rend(), [this](const PlacedNode& placed) {
        return CoversScreen(placed);
    });
    if (cover == interface.rend()) {
        // Sorted by layer and then by order. Equal keys keep the order of insertion, so ties are
        // drawn as they were walked.
        std::multimap<std::pair<SortingLayer, int>, PlacedNode> world;
        ScreenWalker::WalkWorld([&](const PlacedNode& placed) {
            if (placed.graphic) world.insert({{placed.graphic->sortingLayer, placed.graphic->sortingOrder}, placed});
        });
        for (const auto& [order, placed] : world) draw(placed);
    }
    // The base of a reverse iterator is one past its element, so the step back lands on the cover
    // itself. If the fourth of five covers the screen, the fourth and fifth are drawn.
    std::for_each(cover == interface.rend() ? interface.begin() : std::prev(cover.base()), interface.end(), draw);
}

// A wrong yes would make things vanish, while a wrong no only costs drawing time, so every
// doubtful case is refused.
bool Painter::CoversScreen(const PlacedNode& placed) const {
    const auto* image = dynamic_cast<const Image*>(placed.graphic);
    if (!image || image->preserveAspect || image->fillAmount < 1) return false;
    // Bounds tell what is covered only for an unrotated picture; a tilted one can have bounds
    // larger than what it paints.
    if ((placed.tint * image->color).a < 1 || placed.toScreen.xAxis.y != 0 || placed.toScreen.yAxis.x != 0) return false;
    const auto covers = [](const Bounds& area) {
        constexpr float kSlack = 0.5f; // of a unit, for rounding in the placement
        return area.min.x <= kSlack && area.min.y <= kSlack && area.max.x >= kScreenSize.x - kSlack &&
               area.max.y >= kScreenSize.y - kSlack;
    };
    return covers(placed.clip) && covers(placed.toScreen(placed.node.LocalBounds())) &&
           (!image->sprite || cache->IsOpaque(*image->sprite.Get()));
}

bool Painter::IsVisible(const Transform& toScreen, const Bounds& area) const {
    return area.Size().x > 0 && area.Size().y > 0 && clip.Intersects(toScreen(area));
}

// Texture pixels for one unit of the space that toScreen maps from. The longer axis decides, so
// that a stretched graphic has enough of them. At 1.3 times its size a graphic gets a texture for
// about 1.41; up to about 1.05 it keeps the one for 1.
float Painter::PixelScale(const Transform& toScreen) const {
    return toPixels.xAxis.x * Stepped(std::max(toScreen.xAxis.Length(), toScreen.yAxis.Length()));
}

void Painter::Add(const Patch& patch, const Transform& toScreen, const Bounds& area, Color color, bool snap,
                  float fill) {
    if (!patch.texture || color.a <= 0 || fill <= 0 || !IsVisible(toScreen, area)) return;
    // The unit square has its y downward and the area upward, so the height is negated: in an area
    // from 0 to 10, the square's top at -0.5 lands on 10.
    const Transform fromUnit = toPixels * toScreen * Transform::From(area.Center(), 0, area.Size() * Vec2{1, -1});
    quads.push_back({patch.texture, patch.source, fromUnit, ToBytes(color), Snapped(toPixels(clip)), fill, snap});
}

// The sprite must hold a picture, as it is dereferenced here.
const Patch& Painter::WholePicture(Sprite sprite, float pixelsPerUnit) {
    return cache->PictureAt(*sprite.Get(), TextureCache::kWholePicture, PixelSize(sprite.Size(), pixelsPerUnit));
}

void Painter::DrawPicture(Sprite sprite, const Transform& toScreen, const Bounds& area, Color color, float fillAmount) {
    if (!IsVisible(toScreen, area)) return;
    // Has to come before the divisions below, because an empty sprite has a size of zero.
    if (!sprite) return Add(cache->White(), toScreen, area, color, true, fillAmount);
    // The larger ratio wins, so that neither direction lacks pixels: a picture of 100 by 50 in an
    // area of 200 by 200 is made for a scale of 4.
    const float fit = std::max(area.Size().x / sprite.Size().x, area.Size().y / sprite.Size().y);
    Add(WholePicture(sprite, fit * PixelScale(toScreen)), toScreen, area, color, true, fillAmount);
}

// Cuts the picture into nine pieces: the corners keep the border scale, and the edges and the
// middle stretch between them.
void Painter::DrawSliced(Sprite sprite, const Transform& toScreen, const Bounds& area, Color color, float borderScale) {
    if (!IsVisible(toScreen, area)) return;
    const Patch& whole = WholePicture(sprite, borderScale * PixelScale(toScreen));
    const Edges& edges = sprite.Get()->borders;
    // In a rectangle too small for its borders, they shrink to meet in the middle.
    const float kx = std::min(borderScale, area.Size().x / std::max(edges.left + edges.right, 1.0f));
    // Two borders of 30 in an area 40 high give 40 / 60, so each takes 20 and nothing is left
    // between them. The 1 prevents a division by zero for a picture without borders.
    const float ky = std::min(borderScale, area.Size().y / std::max(edges.top + edges.bottom, 1.0f));
    const float xs[] = {area.min.x, area.min.x + edges.left * kx, area.max.x - edges.right * kx, area.max.x};
    const float ys[] = {area.max.y, area.max.y - edges.top * ky, area.min.y + edges.bottom * ky, area.min.y};
    // Turns borders in units into pixel columns or rows of the texture. Borders of 10 and 20 in
    // 100 units over 50 pixels give 0, 5, 40 and 50. At least one pixel always remains between the
    // borders, for the middle to stretch.
    const auto cuts = [](float near, float far, float units, int pixels) {
        const float k = static_cast<float>(pixels) / units;
        const int first = std::min(Round(near * k), pixels - 1);
        return std::array{0, first, std::max(first + 1, pixels - Round(far * k)), pixels};
    };
    const auto us = cuts(edges.left, edges.right, sprite.Size().x, whole.source.w);
    const auto vs = cuts(edges.top, edges.bottom, sprite.Size().y, whole.source.h);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Patch piece{whole.texture, {us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]}};
            // The ys run from top to bottom, so the lower edge is the next entry. Add drops pieces
            // that shrank to nothing.
            Add(piece, toScreen, {{xs[column], ys[row + 1]}, {xs[column + 1], ys[row]}}, color, true);
        }
    }
}

void Painter::DrawPart(Sprite sprite, int part, const Transform& toScreen, float restScale, Color color) {
    // Sized by the scale at rest and not by the moving transform, so that an animation does not
    // ask for new textures.
    const SDL_Point size = PixelSize(sprite.Size(), toPixels.xAxis.x * Stepped(restScale));
    const Patch& patch = cache->PictureAt(*sprite.Get(), part, size);
    const float units = sprite.Size().x / static_cast<float>(size.x);
    const Vec2 extent = Vec2{static_cast<float>(patch.source.w), static_cast<float>(patch.source.h)} * units;
    // The offset counts down from the picture's top, the result up from its bottom. In a picture
    // 100 units high at half a unit a pixel, a patch 60 pixels high at offset 40 starts at 100 -
    // 20 - 30 = 50.
    const Vec2 min{static_cast<float>(patch.offset.x) * units,
                   sprite.Size().y - static_cast<float>(patch.offset.y) * units - extent.y};
    Add(patch, toScreen, {min, min + extent}, color, false);
}

void Painter::DrawGlyph(const GlyphStyle& glyph, const Transform& toScreen, Vec2 pen, Color color) {
    // A generous box, reaching one and a half sizes from the pen each way, rejects a glyph before
    // the cache is asked for it.
    if (!IsVisible(toScreen, Bounds::Around(pen, {glyph.size * 1.5f, glyph.size * 1.5f}))) return;
    const float scale = PixelScale(toScreen);
    const int pixelSize = std::clamp(Round(glyph.size * scale), 1, 400);
    // A stroke that was asked for is at least one pixel wide, however small the text.
    const int outline = glyph.outline > 0 ? std::clamp(Round(glyph.outline * scale), 1, 40) : 0;
    const Patch& patch = cache->Glyph(glyph.code, glyph.bold, pixelSize, outline);
    const Vec2 extent = Vec2{static_cast<float>(patch.source.w), static_cast<float>(patch.source.h)} / scale;
    const Vec2 min =
        pen + Vec2{static_cast<float>(patch.offset.x), static_cast<float>(-patch.offset.y)} / scale - Vec2{0, extent.y};
    // The pen goes to a whole pixel, so that every glyph of a line keeps its sharpness and its baseline.
    const Vec2 exact = toPixels(toScreen(pen));
    Transform snapped = toScreen;
    // Only the origin moves, by the difference between the rounded pen and the exact one in screen
    // units.
    snapped.origin = snapped.origin + toPixels.Undo({std::round(exact.x), std::round(exact.y)}) - toScreen(pen);
    Add(patch, snapped, {min, min + extent}, color, true);
}

void Painter::Fill() {
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 14, 11, 9, 255);
    SDL_RenderClear(renderer);
    for (const Quad& quad : quads) {
        if (SDL_RectEmpty(&quad.clip)) continue;
        SDL_RenderSetClipRect(renderer, &quad.clip);
        quad.fill < 1 ? FillFan(quad) : FillQuad(quad);
    }
}

void Painter::FillQuad(const Quad& quad) {
    SDL_SetTextureColorMod(quad.texture, quad.color.r, quad.color.g, quad.color.b);
    SDL_SetTextureAlphaMod(quad.texture, quad.color.a);
    const Transform& place = quad.fromUnit;
    if (quad.snap && place.xAxis.y == 0 && place.yAxis.x == 0) {
        const SDL_Rect target = Snapped(place(Bounds{{-0.5f, -0.5f}, {0.5f, 0.5f}}));
        // The target rectangle has no direction, so a negative axis is passed on as a flip.
        const int flip = (place.xAxis.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (place.yAxis.y < 0 ? SDL_FLIP_VERTICAL : 0);
        if (SDL_RectEmpty(&target)) return;
        SDL_RenderCopyEx(renderer, quad.texture, &quad.source, &target, 0, nullptr,
                         static_cast<SDL_RendererFlip>(flip));
        return;
    }
    // SDL takes an upright rectangle, an angle and a flip. For a mirrored quad the x axis is
    // turned back before the angle is taken, and the flip restores the mirroring: an x axis of
    // (-20, 0) with a y axis of (0, 10) gives angle 0 and a horizontal flip.
    const bool mirrored = place.Determinant() < 0;
    const Vec2 across = mirrored ? -place.xAxis : place.xAxis;
    const Vec2 size{place.xAxis.Length(), place.yAxis.Length()};
    if (size.x < 1 || size.y < 1) return;
    const SDL_FRect target{place.origin.x - size.x / 2, place.origin.y - size.y / 2, size.x, size.y};
    SDL_RenderCopyExF(renderer, quad.texture, &quad.source, &target, std::atan2(across.y, across.x) / kRadiansPerDegree,
                      nullptr, mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

// A share of the square, clockwise from the top, as triangles around its middle.
void Painter::FillFan(const Quad& quad) {
    const auto vertex = [&](Vec2 unit) {
        const Vec2 pixel = quad.fromUnit(unit);
        return SDL_Vertex{{pixel.x, pixel.y}, quad.color, {unit.x + 0.5f, unit.y + 0.5f}};
    };
    const auto onEdge = [&](float turns) {
        // With y downward, 0 turns point up and a quarter turn points right.
        const Vec2 ray{std::sin(turns * 360 * kRadiansPerDegree), -std::cos(turns * 360 * kRadiansPerDegree)};
        // Dividing by the larger component stretches the ray to the square's edge: an eighth of a
        // turn ends in the corner (0.5, -0.5).
        return vertex(ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y))));
    };
    std::vector<SDL_Vertex> triangles;
    // Steps of an eighth of a turn hit every corner, so no triangle cuts one off. A fill of 0.3
    // makes three: to 0.125, to 0.25 and to 0.3.
    for (float from = 0; from < quad.fill; from += 0.125f) {
        triangles.insert(triangles.end(), {vertex({}), onEdge(from), onEdge(std::min(from + 0.125f, quad.fill))});
    }
    SDL_SetTextureColorMod(quad.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(quad.texture, 255);
    SDL_RenderGeometry(renderer, quad.texture, triangles.data(), static_cast<int>(triangles.size()), nullptr, 0);
}

} // namespace Vellmor
