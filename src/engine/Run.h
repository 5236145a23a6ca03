#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"

namespace Vellmor {

class AudioOutput;

struct RunOptions {
    std::string contentFolder;
    std::string soundFolder;
    uint64_t seed = 0;
    // The components that templates may name, besides the engine's own.
    std::function<void(ComponentRegistry&)> addComponents;
    // The layer names that nodes may use, after "Default".
    std::vector<std::string> layers;
    std::function<void(LogLevel, const std::string&)> log;
    AudioOutput* audio = nullptr; // none: silent
};

// One start of the application, from launch to quit. It owns all state: when it ends, every node, task and
// `RunStatic` is gone. A process has one run at a time.
class Run {
public:
    explicit Run(const RunOptions& options);
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
    ~Run();

    // Runs one frame that comes `realSeconds` after the last.
    void Frame(double realSeconds);

    void GoToBackground();
    // Only real time passes while the application is away.
    void ComeBack(double secondsAway);
    // Gives every component its quit step, once.
    void Quit();

private:
    double unsteppedTime = 0; // game seconds that physics has still to cover
    bool inBackground = false;
    bool hasQuit = false;
};

} // namespace Vellmor
