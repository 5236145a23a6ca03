#pragma once

// Inside the engine only.

#include <SDL.h>

#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/draw/Sprite.h"

namespace Vellmor {

// A piece of a texture, and where it lies in the pixels of the picture or from the pen of the glyph (y downward).
struct Patch {
    SDL_Texture* texture = nullptr; // none when there is nothing to see
    SDL_Rect source{};
    SDL_Point offset{};
};

// Rasterises each picture and glyph once for each size that it is drawn at.
class TextureCache {
public:
    static constexpr int kWholePicture = -1;

    explicit TextureCache(SDL_Renderer* renderer) : renderer(renderer) {}
    TextureCache(const TextureCache&) = delete;
    ~TextureCache();

    const Patch& White();
    // `size` is that of the whole picture in pixels. A part is cut down to what it covers.
    const Patch& PictureAt(const Picture& picture, int part, SDL_Point size);
    const Patch& Glyph(char32_t code, bool bold, int pixelSize, int outline);
    // Whether the picture has no pixel that lets what is under it show; judged once, on a small copy.
    bool IsOpaque(const Picture& picture);
    // Between frames: frees what was not drawn for longest, when the textures have grown too large.
    void Trim();
    // While noting, a picture that is not made yet is drawn as nothing and only noted. `MakeNoted` then rasterises
    // all of them side by side on a few threads, and says whether there were any, so that the frame is drawn again.
    void NoteMissing(bool on) { noting = on; }
    bool MakeNoted();

    int RasterisedCount() const { return rasterised; }

    struct Raster; // the pixels of one picture, or why there are none

private:
    struct Entry {
        Patch patch;
        uint64_t lastUsed = 0;
    };
    struct Missing {
        const Picture* picture;
        int part;
        SDL_Point size;
    };
    Entry& Keep(const Missing& missing, const Raster& raster);
    SDL_Texture* Upload(SDL_Surface* surface, const SDL_Rect& area);
    SDL_Texture* MakeTexture(int width, int height);
    Patch AddToSheet(SDL_Surface* surface, const SDL_Rect& area);
    void DropGlyphs();

    SDL_Renderer* renderer;
    Patch white;
    std::map<std::tuple<const Picture*, int, int>, Entry> pictures;
    size_t pictureBytes = 0;
    std::unordered_map<uint64_t, Patch> glyphs;
    std::unordered_map<const Picture*, bool> opaque;
    std::vector<SDL_Texture*> sheets;
    SDL_Rect shelf{}; // the free rest of the newest sheet's current row
    uint64_t frame = 0;
    int rasterised = 0;
    bool noting = false;
    std::vector<Missing> missing;
};

} // namespace Vellmor
