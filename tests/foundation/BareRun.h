#pragma once

#include <gmock/gmock.h>

#include "engine/Run.h"
#include "engine/scene/Scene.h"
#include "foundation/Host.h"
#include "foundation/save/UserData.h"
#include "support/SmallContent.h"

namespace Vellmor::Testing {

// A run with no scene, on empty tables and a simulated clock. It can be ended and started again on the same data.
class BareRun : public testing::Test {
protected:
    BareRun() { Restart(); }

    // As after a kill: nothing gets a quit step.
    void Restart() {
        run.reset();
        platform.emplace(options);
        log.clear();
        run.emplace(RunOptions{.contentFolder = content.Path(),
                               .log = [this](LogLevel, const std::string& line) { log.push_back(line); }});
        Host::Attach(*platform);
    }

    void Wait(double seconds) {
        constexpr double kFrame = 1.0 / 64; // sums of it are exact
        for (double waited = 0; waited < seconds; waited += kFrame) {
            platform->AdvanceSimulatedClock(kFrame);
            platform->Poll();
            run->Frame(kFrame);
        }
    }

    template <class T>
    T& Create() {
        return Node::Create("Tested").Add<T>();
    }

    SaveFile OnDisk(const std::string& name = UserData::DefaultSaveFileName) {
        return SaveFile::Read(platform->Data(), name).value();
    }

    // The events since the last call, each as its name and its properties in JSON.
    std::vector<std::string> Events() {
        std::vector<std::string> lines;
        for (const auto& event : platform->TakeAnalyticsEvents()) {
            lines.push_back(event.name + Value(event.properties).ToJson());
        }
        return lines;
    }

    const DateTime start{2026, 1, 5, 12};
    SmallContent content;
    TempFolder dataFolder;
    PlatformOptions options{.dataFolder = dataFolder.Path(), .simulatedNow = start};
    std::vector<std::string> log;
    std::optional<Platform> platform;
    std::optional<Vellmor::Run> run;
};

} // namespace Vellmor::Testing
