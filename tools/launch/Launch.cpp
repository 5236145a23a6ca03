// vellmor-launch [--visit] [OPTIONS of the game]: starts the game in its real window as the player does, and prints
// the seconds from the start of the program to the first shown frame of the title page (and the clock's time then), and from a tap on Continue
// (or New Game) to the first shown frame of the battle. With --visit it then opens every page and prints its resident
// memory. It ends by itself.

#include <SDL.h>

#include <chrono>
#include <cstring>
#include <deque>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/CommandLine.h"
#include "engine/Engine.h"
#include "engine/Window.h"

using namespace Vellmor;

namespace {

using RealClock = std::chrono::steady_clock;
const RealClock::time_point kStart = RealClock::now();

double SecondsSince(RealClock::time_point start) { return std::chrono::duration<double>(RealClock::now() - start).count(); }

Node* Find(const std::string& path) {
    try {
        return &Scene::At(path);
    } catch (const std::exception&) {
        return nullptr;
    }
}

bool Shown(const std::string& path) {
    const Node* node = Find(path);
    return node && node->IsShownInTree();
}

void PrintMemory() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS") || line.starts_with("VmHWM")) std::cout << line << '\n';
    }
}

// Steps that each run once a frame until they say they are done.
class Script {
public:
    void Then(std::function<bool()> step) { steps.push_back(std::move(step)); }
    // A tap, as the window forwards it: down in one frame and up in the next.
    void Tap(std::function<std::string()> target) {
        auto point = std::make_shared<Vec2>();
        Then([target, point] {
            Node* node = Find(target());
            if (!node || !node->IsShownInTree()) return false;
            *point = node->WorldBounds().Center();
            Input::Push({.kind = InputEvent::Kind::Down, .point = *point});
            return true;
        });
        Then([point] {
            Input::Push({.kind = InputEvent::Kind::Up, .point = *point});
            return true;
        });
    }
    void Tap(const std::string& path) {
        Tap([path] { return path; });
    }
    // Taps through the story pages that are up.
    void ReadStory() {
        Then([down = false]() mutable {
            if (!down && !Shown("/View Root/Story Panel")) return true;
            down = !down;
            Input::Push({.kind = down ? InputEvent::Kind::Down : InputEvent::Kind::Up, .point = {621, 1344}});
            return false;
        });
    }
    void Wait(int frames) {
        Then([left = frames]() mutable { return --left <= 0; });
    }
    bool Step() {
        if (steps.empty()) return false;
        if (steps.front()()) steps.pop_front();
        return true;
    }

private:
    std::deque<std::function<bool()>> steps;
};

} // namespace

int main(int argc, char** argv) {
    bool visit = false;
    std::vector<char*> passed;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--visit") == 0) visit = true;
        else passed.push_back(argv[i]);
    }
    GameOptions options;
    if (const auto status = ReadCommandLine(Program::Game, static_cast<int>(passed.size()), passed.data(), options))
        return *status;
    return ReportingFailure([&] {
        Window window("Vellmor");
        options.audio = window.Audio();
        options.seed = 1;
        options.log = [](LogLevel level, const std::string& text) {
            if (level == LogLevel::Error) std::cerr << Log::LevelName(level) << ": " << text << '\n';
        };
        Game game(options);
        const std::string title = "/View Root/Title Page";
        Script script;
        // A frame is shown when the next one begins.
        script.Then([&] { return Shown(title); });
        script.Wait(1);
        script.Then([&] {
            const auto epoch = std::chrono::system_clock::now().time_since_epoch();
            std::cout << "title page " << SecondsSince(kStart) << " s, at " << std::fixed
                      << std::chrono::duration<double>(epoch).count() << std::defaultfloat << '\n';
            return true;
        });
        RealClock::time_point tapped;
        int frames = 0;
        script.Then([&] {
            tapped = RealClock::now();
            frames = 0;
            return true;
        });
        script.Tap([&] { return title + (Shown(title + "/**/Continue") ? "/**/Continue" : "/**/New Game"); });
        script.Then([&] { return !Shown(title) && Shown("/UI/Contents/3 Battle"); });
        script.Wait(1);
        script.Then([&] {
            std::cout << "tap to battle " << SecondsSince(tapped) << " s, " << frames << " frames\n";
            return true;
        });
        if (visit) {
            for (const char* tab : {"Status", "Skill", "Village", "Map", "Book", "Battle"}) {
                script.ReadStory();
                script.Tap(std::string("/UI/Bottom Bar/Tabs/") + tab);
                script.Wait(60);
            }
            script.Then([] {
                PrintMemory();
                return true;
            });
        }
        window.Play(game.GetRun(), [&](double seconds) {
            game.Frame(seconds);
            ++frames;
            if (script.Step()) return;
            SDL_Event quit{.type = SDL_QUIT};
            SDL_PushEvent(&quit);
        });
        return 0;
    });
}
