#include <iostream>
#include <random>

#include "app/CommandLine.h"
#include "engine/Window.h"

using namespace Vellmor;

int main(int argc, char** argv) {
    GameOptions options;
    if (const auto status = ReadCommandLine(Program::Game, argc, argv, options)) return *status;
    return ReportingFailure([&] {
        Window window("Vellmor");
        options.audio = window.Audio();
        options.seed = std::random_device()();
        options.log = [verbose = options.dev](LogLevel level, const std::string& text) {
            if (verbose || level == LogLevel::Error) std::cerr << Log::LevelName(level) << ": " << text << '\n';
        };
        Game game(options);
        window.Play(game.GetRun(), [&](double seconds) { game.Frame(seconds); });
        // A window that has closed can tell the player nothing more, so a save refused on quitting is said here.
        if (const auto lost = game.UnsavedProgress()) {
            std::cerr << "Vellmor: " << *lost << '\n';
            return 1;
        }
        return 0;
    });
}
