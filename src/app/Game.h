#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Run.h"
#include "platform/Platform.h"

namespace Vellmor {

struct GameOptions {
    std::string dataFolder;    // empty: the user's own
    std::string contentFolder; // empty: the one beside the build folder
    std::string servicesFile;
    bool dev = false;
    uint64_t seed = 0;
    std::optional<DateTime> simulatedNow; // none: the machine's clock
    TimeSpan simulatedZone;               // the simulated clock's offset from UTC
    std::function<void(LogLevel, const std::string&)> log;
    AudioOutput* audio = nullptr;
};

// The game from its title page on: the platform, the run, and the frame that ties them together. The window, the
// driver and the tests all play this.
class Game {
public:
    // Throws, with a message for the player, when the game cannot start.
    explicit Game(const GameOptions& options);

    void Frame(double realSeconds);
    Run& GetRun() { return run; }
    // After the quit: why the progress since the last save that reached the disk is lost, when it is.
    std::optional<std::string> UnsavedProgress() const;
    Platform& GetPlatform() { return platform; }

private:
    Platform platform;
    Run run;
};

// What every run of this game is given, also one that only checks the content.
RunOptions MakeRunOptions(const GameOptions& options);

} // namespace Vellmor
