#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Run.h"

struct SDL_Window;
struct SDL_Renderer;

namespace Vellmor {

class Mixer;

// The desktop window, with the sound device when there is one.
class Window {
public:
    // Throws when there is no display.
    explicit Window(const std::string& title);
    ~Window();

    AudioOutput* Audio() const;
    // Calls `frame` with the real seconds since the last one, and draws, until the window is closed or the process is
    // told to end; then quits the run.
    void Play(Run& run, const std::function<void(double)>& frame);

private:
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Mixer> mixer;
};

} // namespace Vellmor
