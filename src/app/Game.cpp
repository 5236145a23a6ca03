/*
 * Builds a playable game from its options and moves it on frame by frame. The platform and the run
 * are made first, from the same content folder and seed. Then the host is attached, fonts and
 * tables are demanded, and the title scene is loaded last, when all of these are in place. After
 * that the caller drives everything through Frame, and asks UnsavedProgress once the game has
 * quit.
 */
#include "app/Game.h"

#include <filesystem>

#include "app/components/Components.h"
#include "engine/draw/Fonts.h"
#include "engine/scene/Scene.h"
#include "foundation/Host.h"
#include "foundation/save/UserData.h"
#include "foundation/tables/DesignData.h"

namespace Vellmor {

namespace {

// Linux keeps a link to the running executable here, so the result does not depend on the working
// directory. An unreadable link throws.
std::filesystem::path ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

// For a program at /a/build/game the default is /a/content: one step up from the program's folder,
// then down. A folder given in the options is used as it stands.
std::string ContentFolder(const GameOptions& options) {
    return options.contentFolder.empty() ? (ProgramFolder().parent_path() / "content").string() : options.contentFolder;
}

} // namespace

RunOptions MakeRunOptions(const GameOptions& options) {
    return {.contentFolder = ContentFolder(options),
            .soundFolder = ProgramFolder() / "sounds",
            .seed = options.seed,
            .addComponents = AddGameComponents,
            .layers = {"UI", "Player", "Player Bullet", "Enemy", "Enemy Bullet", "Coin"},
            .log = options.log,
            .audio = options.audio};
}

// Members are built in the order of their declaration, platform before run, and destroyed the
// other way round.
Game::Game(const GameOptions& options)
    : platform({options.dataFolder, ContentFolder(options), options.servicesFile, options.simulatedNow,
                options.simulatedZone, options.seed}),
      run(MakeRunOptions(options)) {
    Host::Attach(platform);
    Host::DeveloperMode = options.dev;
    // A fault in either would otherwise show only as a broken screen.
    Fonts::Require();
    DesignData::Get();
    Scene::Load("Title");
}

std::optional<std::string> Game::UnsavedProgress() const {
    // Without a default case the compiler can warn when SaveFault gains a value.
    switch (UserData::Fault()) {
    case UserData::SaveFault::None: return std::nullopt;
    case UserData::SaveFault::NoSpace: return "the latest progress was not saved: the disk is full";
    case UserData::SaveFault::NoRight:
        return "the latest progress was not saved: the game may not write to its data folder";
    case UserData::SaveFault::Other: return "the latest progress was not saved: the data folder refused the write";
    }
    return std::nullopt;
}

void Game::Frame(double realSeconds) {
    // The simulated clock moves first, so that the poll and the run both see the new time of this
    // frame.
    platform.AdvanceSimulatedClock(realSeconds);
    Guarded([this] { platform.Poll(); });
    run.Frame(realSeconds);
}

} // namespace Vellmor
