#pragma once

#include <memory>
#include <vector>

#include "engine/draw/Sprite.h"

struct SDL_Renderer;

namespace Vellmor {

class TextureCache;
struct Patch;
struct PlacedNode;

struct GlyphStyle {
    char32_t code;
    float size;
    bool bold;
    float outline; // above 0: the stroke around the glyph instead of the glyph
};

// Draws the scene in two halves: `Record` asks every graphic what it shows, `Fill` puts the pixels down. A painter
// must not outlive its run.
class Painter {
public:
    explicit Painter(SDL_Renderer* renderer);
    ~Painter();

    // The screen is letterboxed into a target of that many pixels.
    void Record(Vec2 targetSize);
    void Fill();
    // From the target's pixels (y downward) to screen units.
    Vec2 ScreenPoint(Vec2 pixel) const { return toPixels.Undo(pixel); }
    // How many pictures and glyphs have been rasterised so far.
    int RasterisedCount() const;

    // `area` and `pen` are in the space that `toScreen` maps from. Without a picture the area is filled plainly.
    void DrawPicture(Sprite sprite, const Transform& toScreen, const Bounds& area, Color color, float fillAmount = 1);
    void DrawSliced(Sprite sprite, const Transform& toScreen, const Bounds& area, Color color, float borderScale);
    // `toScreen` maps from the picture's units; `restScale` is the screen units of one of those, at rest.
    void DrawPart(Sprite sprite, int part, const Transform& toScreen, float restScale, Color color);
    void DrawGlyph(const GlyphStyle& glyph, const Transform& toScreen, Vec2 pen, Color color);
    // For the rest of one graphic's drawing: only what lies inside `area` shows, as well as inside the clip it had.
    void ClipTo(const Transform& toScreen, const Bounds& area) { clip = clip.ClippedTo(toScreen(area)); }

private:
    struct Quad;
    void RecordAll();
    void Add(const Patch& patch, const Transform& toScreen, const Bounds& area, Color color, bool snap, float fill = 1);
    bool IsVisible(const Transform& toScreen, const Bounds& area) const;
    // Whether it is a picture without see-through pixels over the whole screen.
    bool CoversScreen(const PlacedNode& placed) const;
    const Patch& WholePicture(Sprite sprite, float pixelsPerUnit);
    float PixelScale(const Transform& toScreen) const;
    void FillQuad(const Quad& quad);
    void FillFan(const Quad& quad);

    SDL_Renderer* renderer;
    std::unique_ptr<TextureCache> cache;
    std::vector<Quad> quads;
    Transform toPixels;
    Bounds clip; // screen units
};

} // namespace Vellmor
