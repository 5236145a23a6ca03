#include "stress/Monkey.h"

#include "combat/creatures/Hero.h"
#include "driver/Journey.h"
#include "engine/Engine.h"
#include "engine/core/Resources.h"
#include "foundation/save/UserData.h"
#include "platform/Format.h"

namespace Vellmor::Stress {

namespace {
constexpr double kAbsences[] = {1, 100, 600, 3 * 3600, 30 * 3600, 40 * 86400};
constexpr const char* kKeys[] = {"Q", "E", "Return", "Backspace"};
constexpr int kActionsBetweenEscapes = 250;
} // namespace

Monkey::Monkey(uint64_t seed, float progress)
    : draws(seed), options{.dataFolder = folder.Path(), .seed = seed, .simulatedNow = DateTime(2026, 1, 5, 12)} {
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

void Monkey::LeaveEveryWindow() {
    for (int attempt = 0; attempt < 500; ++attempt) {
        Node& title = driver->Resolve("TitlePageUiController");
        if (driver->TryTap(title.IsShownInTree() ? driver->Resolve("TitlePageUiController.creditsBtn")
                                                 : driver->Resolve("UiManager.battleToggle"))) {
            return;
        }
        TapAnyControl();
        driver->Wait(0.1);
        Inspect();
    }
    throw std::runtime_error("No way out from under " + Input::HitTest({100, 100})->Path());
}

void Monkey::Inspect() {
    for (const auto& line : driver->TakeLog()) {
        const bool expected = tampered && !line.text.starts_with("Exception");
        if (line.level == LogLevel::Error && !expected)
            throw std::runtime_error(line.text + " (after " + lastAction + ")");
    }
    const auto hero = Core::Creatures::Hero::Instance();
    if (hero && !tampered && std::min({hero->Gold, hero->Crystal, hero->Soul, hero->Leaf, hero->Skp}) < 0) {
        throw std::runtime_error("A balance is negative after " + lastAction);
    }
}

void Monkey::Play(int actions) {
    for (int done = 1; done <= actions; ++done) {
        Act();
        Inspect();
        if (done % kActionsBetweenEscapes == 0) LeaveEveryWindow();
    }
}

void Monkey::Tamper(const std::function<std::string(const std::string&)>& change) {
    driver->Quit();
    options.simulatedNow = driver->GetGame().GetPlatform().Clock().Now();
    driver.reset();
    const auto save = Resources::Read(folder.Path() + "/" + UserData::DefaultSaveFileName);
    if (save) folder.Put(UserData::DefaultSaveFileName, change(*save));
    tampered = true;
    lastAction = "continuing";
    driver.emplace(options);
    Journey::EnterGame(*driver);
    Inspect();
}

} // namespace Vellmor::Stress
