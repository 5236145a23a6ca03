#pragma once

#include <optional>

#include "driver/Driver.h"
#include "driver/TempFolder.h"
#include "engine/core/Random.h"

namespace Vellmor::Stress {

// A player without a plan, on a data folder of its own. After every action it looks for errors and negative balances.
class Monkey {
public:
    // `progress` is the share of the game that is skipped first.
    Monkey(uint64_t seed, float progress);

    void Play(int actions);
    // Quits, lets `change` work on the save file's text, and continues. From then on errors that the game logs on
    // purpose are accepted, and so are the balances of that save.
    void Tamper(const std::function<std::string(const std::string&)>& change);

private:
    int Pick(size_t count) { return static_cast<int>(draws.Below(static_cast<uint32_t>(count))); }
    Vec2 AnyPoint() { return kScreenSize * Vec2{draws.Unit(), draws.Unit()}; }
    Node* AnyControl(Node& node);
    void TapAnyControl();
    void Act();
    void Restart(bool quit);
    void LeaveEveryWindow();
    void Inspect();

    SeededRandom draws;
    TempFolder folder;
    GameOptions options;
    std::optional<Driver> driver;
    std::string lastAction;
    bool tampered = false;
};

} // namespace Vellmor::Stress
