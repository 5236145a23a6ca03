#pragma once

#include <memory>
#include <string>

#include "engine/draw/Painter.h"

struct SDL_Surface;

namespace Vellmor {

// A picture of the screen at half size, drawn without a display. It must not outlive its run.
class Offscreen {
public:
    Offscreen();
    ~Offscreen();

    // Everything of a frame's drawing but the filling of pixels.
    void Record();
    void Draw();
    // Of the last drawing; `point` is in screen units.
    Color ColorAt(Vec2 point) const;
    // Draws, and throws when the file cannot be written.
    void SavePng(const std::string& file);
    const Painter& GetPainter() const { return *painter; }

private:
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    std::unique_ptr<Painter> painter;
};

} // namespace Vellmor
