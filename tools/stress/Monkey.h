#pragma once

#include <optional>

#include "driver/Driver.h"
#include "driver/TempFolder.h"
#include "engine/core/Random.h"

namespace Vellmor::Stress {

// A player without a plan, on a data folder of its own. After every action it looks for errors and negative balances.
class Monkey {
public:
    // `progress` is the share of the game that is skipped first. `playedFolder`, when given, holds the data of a game
    // that was played to some point, which is then continued some days later.
    Monkey(uint64_t seed, float progress, const std::string& playedFolder = {});

    void Play(int actions);
    // Quits, lets `change` work on the save file's text, and continues. From then on errors that the game logs on
    // purpose are accepted, and so are the balances of that save.
    void Tamper(const std::function<std::string(const std::string&)>& change);
    // From then on the data folder refuses every write, as a full disk does, also after restarts. The errors that say
    // so are accepted; the save file must stay as it was, unless a new game deletes it.
    void RefuseWrites();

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
    std::optional<std::string> refusedOver; // the save file when the writes began to be refused
};

} // namespace Vellmor::Stress
