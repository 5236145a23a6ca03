/*
 * Opens the window with its renderer and sound, then runs the frame loop. Each turn drains SDL's
 * events into the engine's input, passes the elapsed real time to the frame callback, lets the
 * painter record and fill, and presents the result. The loop and its minimise handling share one
 * time stamp, so time spent away is reported to the run and not counted in the next frame.
 */
#include "engine/Window.h"

#include <SDL.h>

#include <ctime>

#include "engine/audio/Mixer.h"
#include "engine/draw/Painter.h"
#include "engine/input/Input.h"

namespace Vellmor {

namespace {

constexpr double kShortestFrame = 1.0 / 62; // without a display to wait for, the loop sleeps to this pace
constexpr double kLongestStall = 30;        // a longer gap between frames means that the machine slept
constexpr float kWheelStep = 160;
// Tells the mouse apart from touches, which carry SDL's own finger ids.
constexpr int64_t kMouseFinger = -1;

// Keeps counting while the machine sleeps.
double RealSecondsNow() {
    timespec now{};
    // Setting the wall clock does not move this one, so differences between two readings hold.
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

Vec2 ToVec2(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

Vec2 OutputSize(SDL_Renderer* renderer) {
    int width = 1, height = 1;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    return ToVec2(width, height);
}

// Positions are first brought to output pixels and then through the painter; event types without a
// case here are dropped.
void ForwardInput(const SDL_Event& event, SDL_Window* window, Vec2 output, const Painter& painter) {
    using enum InputEvent::Kind;
    // SDL gives the mouse in window units, which differ from output pixels on a high-density
    // display. With a window 500 wide and an output 1000 wide, x = 200 becomes 400. The ratio of
    // the widths serves both axes.
    const auto mouseAt = [&](int x, int y) {
        int width = 1;
        SDL_GetWindowSize(window, &width, nullptr);
        return painter.ScreenPoint(ToVec2(x, y) * (output.x / static_cast<float>(width)));
    };
    // Finger positions are fractions of the window, so they are multiplied by the output size: 0.5
    // of a width of 1000 is 500.
    const auto finger = [&](InputEvent::Kind kind) {
        Input::Push(
            {kind, painter.ScreenPoint(Vec2{event.tfinger.x, event.tfinger.y} * output), event.tfinger.fingerId});
    };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        Input::Push(
            {event.type == SDL_MOUSEBUTTONDOWN ? Down : Up, mouseAt(event.button.x, event.button.y), kMouseFinger});
        break;
    case SDL_MOUSEMOTION: Input::Push({Move, mouseAt(event.motion.x, event.motion.y), kMouseFinger}); break;
    case SDL_MOUSEWHEEL:
        // The sign is turned around: one notch away from the user, +1 in SDL, arrives as -160.
        Input::Push({Wheel, mouseAt(event.wheel.mouseX, event.wheel.mouseY), kMouseFinger,
                     Vec2{event.wheel.preciseX, event.wheel.preciseY} * -kWheelStep});
        break;
    case SDL_FINGERDOWN: finger(Down); break;
    case SDL_FINGERMOTION: finger(Move); break;
    case SDL_FINGERUP: finger(Up); break;
    // SDL repeats this event while a key is held, and the repeats are passed on like first
    // presses.
    case SDL_KEYDOWN: Input::Push({.kind = KeyDown, .text = SDL_GetKeyName(event.key.keysym.sym)}); break;
    case SDL_KEYUP: Input::Push({.kind = KeyUp, .text = SDL_GetKeyName(event.key.keysym.sym)}); break;
    case SDL_TEXTINPUT: Input::Push({.kind = Text, .text = event.text.text}); break;
    }
}

} // namespace

Window::Window(const std::string& title) {
    // Otherwise SDL would also send each touch as a mouse event, and one tap would be pushed
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself SDL falls back to a driver that shows nothing, and the game would run unseen.
    // Wayland's library prints a complaint of its own when it is tried in vain.
    const char* drivers = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    // Must come before SDL_Init, which picks the driver. A driver named in the environment still
    // wins.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_DEFAULT);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("No display: ") + SDL_GetError());

    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // Never above 1, so the window is only shrunk, with its proportions kept. A usable height of
    // 1000 and a screen height of 2000 give at most 0.46.
    const float fit = std::min(
        {1.0f, 0.92f * static_cast<float>(desktop.h) / kScreenSize.y, static_cast<float>(desktop.w) / kScreenSize.x});
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              static_cast<int>(kScreenSize.x * fit), static_cast<int>(kScreenSize.y * fit),
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        // Copied before SDL_Quit, which may change the error text. The destructor does not run
        // when the constructor throws, so SDL is shut down here.
        const std::string reason = SDL_GetError();
        SDL_Quit();
        throw std::runtime_error("The display opens no window: " + reason);
    }
    SDL_SetWindowMinimumSize(window, 120, 260);
    mixer = Mixer::Open();
}

Window::~Window() {
    // The mixer closes its device through SDL, so it has to go before SDL_Quit.
    mixer.reset();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
}

// Null when no sound device could be opened.
AudioOutput* Window::Audio() const { return mixer.get(); }

void Window::Play(Run& run, const std::function<void(double)>& frame) {
    Painter painter(renderer);
    double last = RealSecondsNow();
    bool minimised = false;
    // Acts only on a change, so repeated window events are harmless. On return it moves `last` up
    // to now, which gives the time away to ComeBack and keeps it out of the next frame.
    const auto setMinimised = [&](bool value) {
        if (std::exchange(minimised, value) == value) return;
        if (mixer) mixer->SetPaused(minimised);
        if (minimised) return run.GoToBackground();
        const double now = RealSecondsNow();
        run.ComeBack(now - std::exchange(last, now));
    };
    while (true) {
        // SDL turns SIGINT and SIGTERM into its quit event.
        for (SDL_Event event; minimised ? SDL_WaitEvent(&event) : SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) return run.Quit();
            if (event.type == SDL_WINDOWEVENT) {
                setMinimised((SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0);
            } else if (!minimised) {
                ForwardInput(event, window, OutputSize(renderer), painter);
            }
        }
        // Sleep need not produce a window event, so a long gap is played as a trip to the
        // background. After 40 seconds ComeBack gets the 40 and the frame almost none; a gap of 20
        // goes to the frame whole.
        if (RealSecondsNow() - last > kLongestStall) {
            setMinimised(true);
            setMinimised(false);
        }
        const double now = RealSecondsNow();
        frame(now - std::exchange(last, now));
        painter.Record(OutputSize(renderer));
        painter.Fill();
        SDL_RenderPresent(renderer);
        // A frame that took 5 ms leaves about 11.1 of 16.1 ms, and the loop sleeps 11. When
        // presenting already waited for a 60 Hz display, nothing is left.
        const double rest = kShortestFrame - (RealSecondsNow() - now);
        if (rest > 0.001) SDL_Delay(static_cast<Uint32>(rest * 1000));
    }
}

} // namespace Vellmor
