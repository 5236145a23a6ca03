/*
 * Drives the game for the tests: it launches and ends the application, walks from the title page
 * into a battle, and reads back what is shown or logged. The optional `driver` is the running
 * application, and `options` outlives it, so the simulated clock carries over from one launch to
 * the next. What needs a running game uses `driver` unchecked, so a launch has to come first.
 */
#include "support/GameTest.h"

#include "driver/Journey.h"
#include "platform/local/LocalRewardedVideo.h"
#include "rewards/tutorials/TutorialsManager.h"
#include "services/ads/VideoOffer.h"

namespace Vellmor::Testing {

GameTest::~GameTest() { Kill(); }

// `Kill` stores the clock before the seconds are added, so a game ended at 12:00 and launched with
// 7200 starts at 14:00. After an explicit `Kill` there is no driver left, and the quit steps are
// skipped.
void GameTest::Launch(double secondsClosed) {
    if (driver) driver->Quit();
    Kill();
    options.simulatedNow = options.simulatedNow->AddSeconds(secondsClosed);
    driver.emplace(options);
}

// Does nothing without a running game, so it may be called twice. The log and the clock belong to
// the driver and must be read before the reset.
void GameTest::Kill() {
    if (!driver) return;
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    options.simulatedNow = driver->GetGame().GetPlatform().Clock().Now();
    driver.reset();
}

void GameTest::PickEnglish() {
    Tap("TitlePageUiController.settingsBtn");
    Tap("TitlePageUiController.settingsPanel/**/English");
    Tap("TitlePageUiController.settingsPanel/Panel/Close");
}

void GameTest::ReachTitlePage() {
    if (!driver || !IsShown("TitlePageUiController")) Launch();
    PickEnglish();
}

void GameTest::WaitForGame() {
    Journey::WaitForGame(*driver);
    if (withTutorials) return;
    TutorialsManager& tutorials = *TutorialsManager::Instance();
    tutorials.Skip();
    tutorials.isCheatSkip = false; // the bonus window offers what it offers a player
}

void GameTest::ReadStory() { Journey::ReadStory(*driver); }

void GameTest::StartNewGame() {
    ReachTitlePage();
    Tap("TitlePageUiController.newGameBtn");
    WaitForGame();
}

void GameTest::Continue() {
    ReachTitlePage();
    Tap("TitlePageUiController.continueBtn");
    WaitForGame();
}

// The condition is tested before the first frame passes, so one that already holds gives 0 and
// leaves the game where it was.
double GameTest::WaitUntil(const std::function<bool()>& condition, double atMostSeconds) {
    for (double waited = 0; waited <= atMostSeconds; waited += Driver::kFrameSeconds) {
        if (condition()) return waited;
        Wait(Driver::kFrameSeconds);
    }
    throw std::runtime_error("Still waiting after " + std::to_string(atMostSeconds) + " s");
}

bool GameTest::WatchVideo(std::string_view button) {
    WaitUntil(VideoOffer::IsReady, 16);
    Wait(0.3); // as a player would, after the button appeared
    Tap(button);
    Wait(0.2);
    // The reel has had 0.2 seconds to appear; without it there is nothing to watch, and the tap
    // alone was the whole offer.
    if (!IsShown("StandInReel")) return false;
    Wait(LocalRewardedVideo::kReelSeconds + 0.1);
    return true;
}

bool GameTest::IsShown(std::string_view target) const {
    try {
        return At(target).IsShownInTree();
    } catch (const std::runtime_error&) {
        return false;
    }
}

std::string GameTest::TextOf(std::string_view target) const {
    return Ref<Text>(At(target).GetInChildren<Text>())->GetText();
}

std::vector<std::string> GameTest::Overflowing() const {
    std::vector<std::string> paths;
    for (const Text* text : Scene::Root().GetAllInChildren<Text>()) {
        if (text->Overflows()) paths.push_back(text->GetNode().Path());
    }
    return paths;
}

std::vector<std::string> GameTest::TakeErrors() {
    std::vector<std::string> errors;
    // This takes the whole log, so lines of other levels are dropped too, and `Kill` later checks
    // only errors logged since.
    for (const auto& line : driver->TakeLog()) {
        if (line.level == LogLevel::Error) errors.push_back(line.text);
    }
    return errors;
}

std::vector<std::string> GameTest::TakeEvents() {
    std::vector<std::string> lines;
    for (const auto& event : driver->GetGame().GetPlatform().TakeAnalyticsEvents()) {
        lines.push_back(event.name + Value(event.properties).ToJson());
    }
    return lines;
}

} // namespace Vellmor::Testing
