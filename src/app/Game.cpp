#include "app/Game.h"

#include <filesystem>

#include "app/components/Components.h"
#include "engine/draw/Fonts.h"
#include "engine/scene/Scene.h"
#include "foundation/Host.h"
#include "foundation/tables/DesignData.h"

namespace Vellmor {

namespace {

std::filesystem::path ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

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

Game::Game(const GameOptions& options)
    : platform({options.dataFolder, ContentFolder(options), options.servicesFile, options.simulatedNow, options.seed}),
      run(MakeRunOptions(options)) {
    Host::Attach(platform);
    Host::DeveloperMode = options.dev;
    // A fault in either would otherwise show only as a broken screen.
    Fonts::Require();
    DesignData::Get();
    Scene::Load("Title");
}

void Game::Frame(double realSeconds) {
    platform.AdvanceSimulatedClock(realSeconds);
    Guarded([this] { platform.Poll(); });
    run.Frame(realSeconds);
}

} // namespace Vellmor
