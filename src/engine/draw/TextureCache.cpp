/*
 * Turns SVG pictures and font glyphs into SDL textures and keeps them for later frames. PictureAt
 * rasterises a missing picture at once or, while noting, only lists it for MakeNoted, which shares
 * the list among threads; both ways end in Keep, which uploads the pixels. Each picture has a
 * texture of its own, while glyphs share sheets filled row by row. Trim ends a frame and may
 * destroy textures, so patches handed out must not be used after it.
 */
#include "engine/draw/TextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <system_error>
#include <thread>

#include "engine/core/Log.h"
#include "engine/draw/Fonts.h"

namespace Vellmor {

namespace {
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
}

struct TextureCache::Raster {
    Surface surface{nullptr, SDL_FreeSurface};
    std::string error;
};

namespace {

constexpr int kSheetSize = 1024;
constexpr size_t kMostSheets = 4;
constexpr size_t kMostPictureBytes = 32 << 20;

// Takes over the raw surface and frees it even when the conversion fails, so callers must not
// touch it afterwards. Null in gives null out.
Surface ToArgb(SDL_Surface* raw) {
    const Surface original(raw, SDL_FreeSurface);
    return {raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr, SDL_FreeSurface};
}

uint32_t* PixelAt(const SDL_Surface* surface, int x, int y) {
    // The pitch counts bytes and may exceed the width of a row, hence the division by 4 bytes a
    // pixel.
    return static_cast<uint32_t*>(surface->pixels) + y * (surface->pitch / 4) + x;
}

// What is not transparent, with a margin of one pixel for smooth edges.
SDL_Rect CoveredArea(const SDL_Surface* surface) {
    int left = surface->w, top = surface->h, right = -1, bottom = -1;
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if (*PixelAt(surface, x, y) >> 24 == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    // Covered columns 5 to 9 give left 4 and width 9 - 5 + 3 = 7, so columns 4 to 10. The
    // intersection cuts the margin off at the surface's edge.
    const SDL_Rect grown{left - 1, top - 1, right - left + 3, bottom - top + 3};
    SDL_Rect area{};
    if (right >= 0) SDL_IntersectRect(&grown, &surface->clip_rect, &area);
    return area;
}

// The most threads, the drawing one among them, that rasterise the pictures of one frame.
constexpr size_t kRasterThreads = 4;

std::string Svg(const Picture& picture, int part) {
    return part == TextureCache::kWholePicture ? picture.svg : picture.PartSvg(part);
}

using Raster = TextureCache::Raster;

// Safe on any thread: it touches nothing but its own text and surface, and the error is the thread's own.
Raster Rasterise(const std::string& svg, int width) {
    SDL_RWops* text = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    Raster raster{ToArgb(IMG_LoadSizedSVG_RW(text, width, 0)), {}};
    SDL_RWclose(text);
    if (!raster.surface) raster.error = IMG_GetError();
    return raster;
}

size_t Bytes(const Patch& patch) { return static_cast<size_t>(patch.source.w) * patch.source.h * 4; }

} // namespace

TextureCache::~TextureCache() {
    DropGlyphs();
    for (const auto& [key, entry] : pictures) SDL_DestroyTexture(entry.patch.texture);
    SDL_DestroyTexture(white.texture);
}

SDL_Texture* TextureCache::MakeTexture(int width, int height) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

SDL_Texture* TextureCache::Upload(SDL_Surface* surface, const SDL_Rect& area) {
    SDL_Texture* texture = MakeTexture(area.w, area.h);
    SDL_UpdateTexture(texture, nullptr, PixelAt(surface, area.x, area.y), surface->pitch);
    return texture;
}

const Patch& TextureCache::White() {
    if (!white.texture) {
        const std::vector<uint32_t> pixels(16, 0xFFFFFFFF);
        white = {MakeTexture(4, 4), {0, 0, 4, 4}};
        SDL_UpdateTexture(white.texture, nullptr, pixels.data(), 16);
    }
    return white;
}

const Patch& TextureCache::PictureAt(const Picture& picture, int part, SDL_Point size) {
    const Missing wanted{&picture, part, size};
    // The height is not in the key, as the rasteriser is given the width alone.
    if (const auto found = pictures.find({&picture, part, size.x}); found != pictures.end()) {
        found->second.lastUsed = frame;
        return found->second.patch;
    }
    if (!noting) return Keep(wanted, Rasterise(Svg(picture, part), size.x)).patch;
    const auto same = [&](const Missing& noted) {
        return noted.picture == &picture && noted.part == part && noted.size.x == size.x;
    };
    // Noted twice, a picture would get two textures for one entry: the first would leak and its
    // bytes stay counted.
    if (std::ranges::none_of(missing, same)) missing.push_back(wanted);
    static const Patch nothing;
    return nothing;
}

bool TextureCache::MakeNoted() {
    if (missing.empty()) return false;
    std::vector<std::string> svgs;
    for (const Missing& each : missing) svgs.push_back(Svg(*each.picture, each.part));
    std::vector<Raster> made(missing.size());
    // The rasteriser keeps no state between calls, so each thread takes the next picture until none is left.
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i = next++; i < missing.size(); i = next++) made[i] = Rasterise(svgs[i], missing[i].size.x);
    };
    std::vector<std::thread> helpers;
    try {
        // Starts at 1 because the calling thread works too: ten pictures give min(10, 4) - 1 = 3
        // helpers.
        for (size_t i = 1; i < std::min(missing.size(), kRasterThreads); ++i) helpers.emplace_back(work);
    } catch (const std::system_error&) {
        // Without more threads this one does the rest.
    }
    work();
    // Every slot must be written before Keep reads it, and uploads have to stay on the renderer's
    // thread.
    for (std::thread& helper : helpers) helper.join();
    // In the order they were asked for, as one by one.
    for (size_t i = 0; i < missing.size(); ++i) Keep(missing[i], made[i]);
    missing.clear();
    return true;
}

TextureCache::Entry& TextureCache::Keep(const Missing& made, const Raster& raster) {
    Entry& entry = pictures[{made.picture, made.part, made.size.x}];
    entry.lastUsed = frame;
    ++rasterised;
    SDL_Surface* surface = raster.surface.get();
    // The entry stays with an empty patch, so a picture that fails is not tried or logged again
    // until Trim drops it.
    if (!surface) {
        Log::Error("The picture " + made.picture->path + " cannot be drawn: " + raster.error);
        return entry;
    }
    // The rasteriser rounds its size up, which would leave a faint last row and column.
    const SDL_Rect whole{0, 0, std::min(surface->w, made.size.x), std::min(surface->h, made.size.y)};
    const SDL_Rect area = made.part == kWholePicture ? whole : CoveredArea(surface);
    if (!SDL_RectEmpty(&area)) entry.patch = {Upload(surface, area), {0, 0, area.w, area.h}, {area.x, area.y}};
    pictureBytes += Bytes(entry.patch);
    return entry;
}

bool TextureCache::IsOpaque(const Picture& picture) {
    // False goes in first, so each early return below leaves that answer remembered, and only a
    // full scan turns it to true.
    const auto [place, isNew] = opaque.try_emplace(&picture, false);
    if (!isNew) return place->second;
    constexpr int kWidth = 48;
    SDL_RWops* text = SDL_RWFromConstMem(picture.svg.data(), static_cast<int>(picture.svg.size()));
    const Surface surface = ToArgb(IMG_LoadSizedSVG_RW(text, kWidth, 0));
    SDL_RWclose(text);
    if (!surface) return false;
    // Without the last row and column, which the rasteriser may add when it rounds the size up.
    for (int y = 0; y + 1 < surface->h; ++y) {
        for (int x = 0; x + 1 < surface->w; ++x) {
            if (*PixelAt(surface.get(), x, y) >> 24 != 0xFF) return false;
        }
    }
    return place->second = true;
}

Patch TextureCache::AddToSheet(SDL_Surface* surface, const SDL_Rect& area) {
    if (area.w >= kSheetSize || area.h >= kSheetSize) return {};
    // A full row starts the next one below it, with a pixel between: at x 1000 in a row 40 high
    // from y 0, an area 30 wide moves to x 0, y 41.
    if (shelf.x + area.w > kSheetSize) shelf = {0, shelf.y + shelf.h + 1, 0, 0};
    if (sheets.empty() || shelf.y + area.h > kSheetSize) {
        sheets.push_back(MakeTexture(kSheetSize, kSheetSize));
        // Transparent white rather than transparent black, since linear scaling mixes in the
        // colour of neighbouring pixels and would darken the edges.
        const std::vector<uint32_t> clear(kSheetSize * kSheetSize, 0x00FFFFFF);
        SDL_UpdateTexture(sheets.back(), nullptr, clear.data(), kSheetSize * 4);
        shelf = {};
    }
    const SDL_Rect place{shelf.x, shelf.y, area.w, area.h};
    SDL_UpdateTexture(sheets.back(), &place, PixelAt(surface, area.x, area.y), surface->pitch);
    shelf.x += area.w + 1;
    shelf.h = std::max(shelf.h, area.h);
    return {sheets.back(), place, {area.x, area.y}};
}

const Patch& TextureCache::Glyph(char32_t code, bool bold, int pixelSize, int outline) {
    // The code point fits below bit 24. The casts to 64 bits come before the shifts, because
    // shifting a 32-bit value by 32 or more is undefined.
    const uint64_t key = code | uint64_t{bold} << 24 | static_cast<uint64_t>(Fonts::Face()) << 25 |
                         static_cast<uint64_t>(outline) << 32 | static_cast<uint64_t>(pixelSize) << 48;
    const auto [place, isNew] = glyphs.try_emplace(key);
    if (!isNew) return place->second;

    ++rasterised;
    const Fonts::Bitmap bitmap = Fonts::Render(code, bold, pixelSize, outline);
    const Surface surface = ToArgb(bitmap.surface);
    const SDL_Rect area = surface ? CoveredArea(surface.get()) : SDL_Rect{};
    // A blank glyph keeps the empty patch put in above and is not rendered again.
    if (SDL_RectEmpty(&area)) return place->second;
    Patch patch = AddToSheet(surface.get(), area);
    // The offset now counts from the pen. As y runs downward, top is subtracted: an area at y 1
    // with top 30 gets -29.
    patch.offset = {patch.offset.x + bitmap.left, patch.offset.y - bitmap.top};
    return place->second = patch;
}

// The glyph patches point into the sheets, so both go together. The shelf needs no reset here:
// AddToSheet clears it when there is no sheet.
void TextureCache::DropGlyphs() {
    for (SDL_Texture* sheet : sheets) SDL_DestroyTexture(sheet);
    sheets.clear();
    glyphs.clear();
}

void TextureCache::Trim() {
    if (sheets.size() > kMostSheets) DropGlyphs();
    while (pictureBytes > kMostPictureBytes) {
        const auto oldest = std::min_element(pictures.begin(), pictures.end(), [](const auto& a, const auto& b) {
            return a.second.lastUsed < b.second.lastUsed;
        });
        // If even the least recently used was drawn in this frame, so were all the others.
        // Dropping them would only mean rasterising them again, so the limit gives way.
        if (oldest->second.lastUsed == frame) break;
        pictureBytes -= Bytes(oldest->second.patch);
        SDL_DestroyTexture(oldest->second.patch.texture);
        pictures.erase(oldest);
    }
    ++frame;
}

} // namespace Vellmor
