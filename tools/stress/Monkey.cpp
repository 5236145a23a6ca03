#include "stress/Monkey.h"

#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>

#include "combat/creatures/Hero.h"
#include "driver/Journey.h"
#include "engine/Engine.h"
#include "engine/core/Resources.h"
#include "foundation/save/UserData.h"
#include "foundation/screens/UiManager.h"
#include "platform/Format.h"

namespace Vellmor::Stress {

namespace {
constexpr double kAbsences[] = {1, 100, 600, 3 * 3600, 30 * 3600, 40 * 86400};
constexpr const char* kKeys[] = {"Q", "E", "Return", "Backspace"};
constexpr int kActionsBetweenEscapes = 250;
// Far beyond the slowest action under the sanitizers: a forty-day absence, or a restart on a late save.
constexpr unsigned kSecondsBeforeHang = 120;

// What the watchdog prints; a signal handler may only copy bytes that are already there.
char hungAction[512];

void ReportHang(int) {
    constexpr char kHead[] = "The game hangs after ";
    [[maybe_unused]] ssize_t written = write(STDERR_FILENO, kHead, sizeof kHead - 1);
    written = write(STDERR_FILENO, hungAction, strnlen(hungAction, sizeof hungAction));
    written = write(STDERR_FILENO, "\n", 1);
    _exit(3);
}

// Arms the watchdog for one action.
void Watch(const std::string& action) {
    std::signal(SIGALRM, ReportHang);
    const size_t length = std::min(action.size(), sizeof hungAction - 1);
    std::memcpy(hungAction, action.data(), length);
    hungAction[length] = 0;
    alarm(kSecondsBeforeHang);
}

// Whether the battle page is what the player sees in the middle of the screen, with nothing over it.
bool BattleIsUncovered() {
    const Node* hit = Input::HitTest(kScreenSize / 2);
    const Node& battle = UiManager::PageOf(UiManager::Panel::Battle);
    for (; hit; hit = hit->Parent()) {
        if (hit == &battle) return true;
    }
    return UiManager::CurrentActivePanel() == "Battle" && !Input::HitTest(kScreenSize / 2);
}
} // namespace

Monkey::Monkey(uint64_t seed, float progress, const std::string& playedFolder)
    : draws(seed), options{.dataFolder = folder.Path(), .seed = seed, .simulatedNow = DateTime(2026, 1, 5, 12)} {
    if (!playedFolder.empty()) {
        std::filesystem::copy(playedFolder, folder.Path(), std::filesystem::copy_options::recursive);
        options.simulatedNow = DateTime(2026, 1, 9, 12);
    }
    driver.emplace(options);
    Journey::EnterGame(*driver);
    if (progress > 0) Journey::SkipAhead(*driver, progress);
}

// Chooses branch by branch, so that a page of two hundred nodes is no likelier than the button beside it.
Node* Monkey::AnyControl(Node& node) {
    std::vector<Node*> choices = node.Children();
    if (node.Get<PointerTarget>()) choices.push_back(&node);
    while (!choices.empty()) {
        std::swap(choices[Pick(choices.size())], choices.back());
        Node* choice = choices.back();
        choices.pop_back();
        if (choice == &node) return choice;
        if (Node* found = choice->IsShown() ? AnyControl(*choice) : nullptr) return found;
    }
    return nullptr;
}

void Monkey::TapAnyControl() {
    for (int attempt = 0; attempt < 40; ++attempt) {
        Node* control = AnyControl(Scene::Root());
        // The bars are always there, and would otherwise carry him off before he has seen a page.
        if (!control || (control->Path().find(" Bar/") != std::string::npos && Pick(6) != 0)) continue;
        lastAction = "tap " + control->Path();
        if (driver->TryTap(*control)) return;
    }
    driver->Wait(0.5);
}

void Monkey::Restart(bool quit) {
    if (quit) driver->Quit();
    Inspect();
    options.simulatedNow =
        driver->GetGame().GetPlatform().Clock().Now().AddSeconds(kAbsences[Pick(std::size(kAbsences))]);
    ++options.seed;
    driver.emplace(options);
    if (refusedOver) {
        // The game has already read and written its files on the way to the title page; from there on it is watched.
        refusedOver.reset();
        RefuseWrites();
    }
    if (Pick(8) != 0) Journey::EnterGame(*driver);
}

void Monkey::Act() {
    const int kind = Pick(1000);
    lastAction = Format("action of kind {0}", kind);
    if (kind < 800) {
        TapAnyControl();
    } else if (kind < 870) {
        driver->TapAt(AnyPoint());
    } else if (kind < 910) {
        const Vec2 from = AnyPoint();
        driver->Drag(from, AnyPoint());
    } else if (kind < 975) {
        driver->Wait(6 * draws.Unit() * draws.Unit());
    } else if (kind < 985) {
        driver->Key(kKeys[Pick(std::size(kKeys))]);
    } else if (kind < 988) {
        driver->Screen().Record();
    } else if (kind < 997) {
        driver->Background(kAbsences[Pick(std::size(kAbsences))]);
    } else {
        Restart(Pick(2) == 0);
    }
}

// Every window must be one that some taps close: at the end the battle page is in sight, or the title page's buttons.
void Monkey::LeaveEveryWindow() {
    for (int attempt = 0; attempt < 500; ++attempt) {
        Watch("leaving the windows");
        Node& title = driver->Resolve("TitlePageUiController");
        if (title.IsShownInTree()) {
            if (driver->TryTap(driver->Resolve("TitlePageUiController.creditsBtn"))) return;
        } else if (driver->TryTap(driver->Resolve("UiManager.battleToggle"))) {
            driver->Wait(0.5);
            if (BattleIsUncovered()) return;
        }
        TapAnyControl();
        driver->Wait(0.1);
        Inspect();
    }
    throw std::runtime_error("No way out from under " + Input::HitTest({100, 100})->Path());
}

void Monkey::Inspect() {
    for (const auto& line : driver->TakeLog()) {
        const bool expected = (tampered && !line.text.starts_with("Exception")) ||
                              (refusedOver && line.text.find(": No space left on device") != std::string::npos &&
                               !line.text.starts_with("Exception"));
        if (line.level == LogLevel::Error && !expected)
            throw std::runtime_error(line.text + " (after " + lastAction + ")");
    }
    if (refusedOver) {
        // A full disk still lets a file be deleted, as a new game does with the old save.
        const auto save = Resources::Read(folder.Path() + "/" + UserData::DefaultSaveFileName);
        if (save && *save != *refusedOver)
            throw std::runtime_error("The save file changed while every write was refused, after " + lastAction);
        if (!save) refusedOver = "";
    }
    const auto hero = Core::Creatures::Hero::Instance();
    if (hero && !tampered &&
        std::min({hero->Gold, hero->Crystal, hero->Soul, hero->Leaf, hero->Skp, hero->Exp, hero->Level}) < 0) {
        throw std::runtime_error("A balance is negative after " + lastAction);
    }
}

void Monkey::Play(int actions) {
    for (int done = 1; done <= actions; ++done) {
        Watch("the action after " + lastAction);
        Act();
        Inspect();
        if (done % kActionsBetweenEscapes == 0) LeaveEveryWindow();
    }
    alarm(0);
}

void Monkey::RefuseWrites() {
    DataFolder& data = driver->GetGame().GetPlatform().Data();
    if (!refusedOver) refusedOver = data.Read(UserData::DefaultSaveFileName).value_or("");
    data.failStep = [](auto, auto) { return true; };
}

void Monkey::Tamper(const std::function<std::string(const std::string&)>& change) {
    driver->Quit();
    options.simulatedNow = driver->GetGame().GetPlatform().Clock().Now();
    driver.reset();
    const auto save = Resources::Read(folder.Path() + "/" + UserData::DefaultSaveFileName);
    if (save) folder.Put(UserData::DefaultSaveFileName, change(*save));
    tampered = true;
    lastAction = "continuing";
    Watch("continuing a changed save");
    driver.emplace(options);
    Journey::EnterGame(*driver);
    alarm(0);
    Inspect();
}

} // namespace Vellmor::Stress
