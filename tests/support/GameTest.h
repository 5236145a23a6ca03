#pragma once

#include <gmock/gmock.h>

#include "driver/Driver.h"
#include "engine/Engine.h"
#include "support/TempFolder.h"

namespace Vellmor::Testing {

// The real game on a fresh data folder, played through the driver. An error in the log fails the test unless the test
// takes it with `TakeErrors`.
class GameTest : public testing::Test {
protected:
    ~GameTest() override;

    // Starts the application at its title page; a running one quits first. The clock goes on from where it stood.
    void Launch(double secondsClosed = 0);
    // Ends the application without its quit steps.
    void Kill();

    // From the title page to the battle page, in English. Launches the application unless its title page is shown, so
    // `Continue` in the middle of a game quits and comes back.
    void StartNewGame();
    void Continue();
    void PickEnglish();
    // Until the title page is gone and the opening story is read. Unless `withTutorials` is set, the tutorials are
    // then skipped, as by the developer panel, so that no lock covers what a test taps.
    void WaitForGame();
    // Taps through the story pages that are shown, if any. They pause the game and cover it.
    void ReadStory();

    void Wait(double seconds) { driver->Wait(seconds); }
    // Throws when the condition does not come to hold in time. Gives the seconds that it took.
    double WaitUntil(const std::function<bool()>& condition, double atMostSeconds);
    Node& At(std::string_view target) const { return driver->Resolve(target); }
    void Tap(std::string_view target) { driver->Tap(At(target)); }
    // Once a video is loaded, taps the button that offers it and, unless it plays no reel, watches the reel to its
    // end. Gives whether a reel played.
    bool WatchVideo(std::string_view button);
    // False also when there is no such node.
    bool IsShown(std::string_view target) const;
    // The node's own text, or the first inside it.
    std::string TextOf(std::string_view target) const;

    // The paths of the shown texts that are larger than their boxes.
    std::vector<std::string> Overflowing() const;
    std::vector<std::string> TakeErrors();
    // The analytics events since the last call, each as its name and its properties in JSON.
    std::vector<std::string> TakeEvents();

    TempFolder dataFolder;
    GameOptions options{.dataFolder = dataFolder.Path(), .seed = 1, .simulatedNow = DateTime(2026, 1, 5, 12)};
    std::optional<Driver> driver;
    bool withTutorials = false;

private:
    void ReachTitlePage();
};

} // namespace Vellmor::Testing
