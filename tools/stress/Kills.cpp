#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <iostream>

#include "combat/creatures/Hero.h"
#include "driver/Journey.h"
#include "driver/TempFolder.h"
#include "engine/core/Random.h"
#include "foundation/boot/GameManager.h"
#include "foundation/save/UserData.h"
#include "stages/BaseStage.h"
#include "stress/Stress.h"

namespace Vellmor::Stress {

namespace {

using Core::Creatures::Hero;
using Modules::Map::BaseStage;

constexpr std::string_view kTalent = "tl-gold";
// A start that takes longer hangs, even under the sanitizers on a busy machine.
constexpr int kStartMilliseconds = 120'000;

// Shared between the games and the one who kills them.
struct Witness {
    std::atomic<int> savedLevel = 0; // of the talent, in the last save that was reported done
    std::atomic<int> starts = 0;
};

// The talent's level also says how many stages were cleared.
int StagesFor(int level) { return std::min(level / 20, static_cast<int>(GameManager::StageDataArray().size())); }

[[noreturn]] void PlayUntilKilled(const std::string& folder, Witness& witness) {
    Driver driver({.dataFolder = folder, .simulatedNow = DateTime(2026, 1, 5, 12)});
    Journey::EnterGame(driver);
    Hero& hero = *Hero::Instance();
    if (hero.GetTalentLv(kTalent) < witness.savedLevel ||
        std::ssize(BaseStage::ClearedStages()) < StagesFor(witness.savedLevel)) {
        throw std::runtime_error("Progress that had been saved is lost");
    }
    UserData::OnSaveSucceeded.Add([&] { witness.savedLevel = hero.GetTalentLv(kTalent); });
    ++witness.starts;
    while (true) {
        const int level = ++hero._masteredTalents[kTalent];
        for (int i = 0; i < StagesFor(level); ++i) BaseStage::ClearedStages().Add(GameManager::StageDataArray()[i].key);
        BaseStage::Save();
        UserData::Save("auto");
        driver.Wait(Driver::kFrameSeconds);
    }
}

} // namespace

void Kills(int kills, uint64_t seed) {
    const TempFolder folder;
    auto& witness =
        *new (mmap(nullptr, sizeof(Witness), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Witness;
    SeededRandom draws(seed);
    for (int round = 0; round <= kills; ++round) {
        const int startsBefore = witness.starts;
        const pid_t game = fork();
        if (game < 0) throw std::runtime_error("Cannot start a game");
        if (game == 0) {
            try {
                PlayUntilKilled(folder.Path(), witness);
            } catch (const std::exception& error) {
                std::cerr << error.what() << '\n';
            }
            _exit(1);
        }
        // One kill in five strikes while the game is still starting; the last start is always seen through.
        const bool early = round < kills && draws.Below(5) == 0;
        for (int waited = 0; !early && witness.starts == startsBefore; ++waited) {
            if (waitpid(game, nullptr, WNOHANG) != 0 || waited > kStartMilliseconds) {
                kill(game, SIGKILL);
                throw std::runtime_error("No start after kill " + std::to_string(round));
            }
            usleep(1000);
        }
        usleep(draws.Below(early ? 200'000 : 30'000));
        kill(game, SIGKILL);
        int status = 0;
        waitpid(game, &status, 0);
        if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) throw std::runtime_error("The game ended by itself");
    }
    std::cout << kills << " kills, " << witness.starts << " whole starts, " << witness.savedLevel << " saves\n";
}

} // namespace Vellmor::Stress
