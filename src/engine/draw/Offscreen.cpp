/*
 * Draws frames into a memory surface with SDL's software renderer and an ordinary painter, then
 * reads pixels back or saves them as a PNG.
 */
#include "engine/draw/Offscreen.h"

#include <SDL_image.h>

#include <stdexcept>

namespace Vellmor {

namespace {
constexpr int kWidth = static_cast<int>(kScreenSize.x) / 2;
constexpr int kHeight = static_cast<int>(kScreenSize.y) / 2;
} // namespace

Offscreen::Offscreen()
    : surface(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888)),
      renderer(SDL_CreateSoftwareRenderer(surface)),
      painter(std::make_unique<Painter>(renderer)) {}

// The reverse of construction: the painter uses the renderer, which draws into the surface.
Offscreen::~Offscreen() {
    painter.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

void Offscreen::Record() { painter->Record(kScreenSize / 2); }

void Offscreen::Draw() {
    Record();
    painter->Fill();
    // SDL queues draw calls; without the flush the surface may still hold older pixels.
    SDL_RenderFlush(renderer);
}

Color Offscreen::ColorAt(Vec2 point) const {
    const int x = std::clamp(static_cast<int>(point.x / 2), 0, kWidth - 1);
    // Rows count downward and screen units upward, so y = 0 reads the bottom row.
    const int y = std::clamp(kHeight - 1 - static_cast<int>(point.y / 2), 0, kHeight - 1);
    return Color::Rgb(static_cast<const uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x]);
}

void Offscreen::SavePng(const std::string& file) {
    Draw();
    if (IMG_SavePNG(surface, file.c_str()) != 0) throw std::runtime_error(file + ": " + IMG_GetError());
}

} // namespace Vellmor
