#include <deque>
#include <functional>

#include "driver/Journey.h"
#include "foundation/boot/GameManager.h"
#include "foundation/save/UserData.h"
#include "support/GameTest.h"
#include "village/shop/ShopManager.h"

namespace Vellmor::Testing {
namespace {

using Modules::Village::ShopMaster;

class PageVisit : public GameTest {
protected:
    // One game from its start, on a data folder and a clock of its own.
    void Play(const std::function<void()>& visit) {
        Kill();
        options.dataFolder = folders.emplace_back().Path();
        options.simulatedNow = DateTime(2026, 1, 5, 12);
        StartNewGame();
        Journey::SkipAhead(*driver, 0.2f);
        // Story pages stop the game while they are up, and a tab tapped at a later level brings one; they are read.
        for (const auto& row : GameManager::Config().story.dataArray) UserData::data().Save("Story/" + row.key, true);
        ReadStory();
        Settle();
        Wait(10);
        visit();
        Settle();
        Tap("/UI/Bottom Bar/Tabs/Battle");
        Wait(150);
        Settle();
    }
    void Settle() {
        ReadStory();
        if (IsShown("/UI/Bonus/Window")) Tap("SubBonusUi.closeBtn");
        Wait(0.3);
    }
    // The save as it stands, less what records that a page was seen.
    std::map<std::string, std::string> Saved() const {
        std::map<std::string, std::string> saved;
        for (const std::string& key : UserData::data().GetKeys()) {
            if (key.starts_with("Hint") || key.starts_with("Tutorial") || key.starts_with("Stats/")) continue;
            saved[key] = UserData::data().Find(key)->ToJson();
        }
        return saved;
    }

    std::deque<TempFolder> folders;
};

// What a page draws only for looks, the shopkeeper's lines among them, comes from a stream of its own: a fight of one
// seed and length ends the same whether or not the player looked at a page meanwhile.
TEST_F(PageVisit, AVisitToAPageChangesNoFight) {
    // Two taps each, so that every game plays the same frames; the battle page's own tab changes nothing.
    const std::string battle = "/UI/Bottom Bar/Tabs/Battle";
    const auto visit = [&](const std::pair<std::string, std::string>& taps) {
        for (const std::string& target : {taps.first, taps.second}) {
            Settle();
            Tap(target);
            Wait(10);
        }
    };
    Play([&] { visit({battle, battle}); });
    const auto unvisited = Saved();
    const std::pair<const char*, std::pair<std::string, std::string>> visits[] = {
        {"armour", {"/UI/Bottom Bar/Tabs/Village", "/UI/Contents/4 Village/Tabs/Armor"}},
        {"spirits", {"/UI/Bottom Bar/Tabs/Village", "/UI/Contents/4 Village/Tabs/Spirit"}},
        {"status", {"/UI/Bottom Bar/Tabs/Status", battle}},
        {"skills", {"/UI/Bottom Bar/Tabs/Skill", battle}},
        {"map", {"/UI/Bottom Bar/Tabs/Map", battle}},
        {"book", {"/UI/Bottom Bar/Tabs/Book", battle}},
    };
    for (const auto& [page, taps] : visits) {
        SCOPED_TRACE(page);
        Play([&] { visit(taps); });
        const auto visited = Saved();
        for (const auto& [key, value] : unvisited) {
            const auto found = visited.find(key);
            EXPECT_EQ(found == visited.end() ? "(none)" : found->second, value) << key;
        }
    }
}

// The shopkeeper talks from the first visit on, after the page comes back, and at once after a tab changed during her
// pause between lines.
TEST_F(PageVisit, TheShopkeeperTalksOnEveryVisit) {
    StartNewGame();
    Journey::SkipAhead(*driver, 0.2f);
    Time::SetSpeed(0.01f); // no stage is won, and no story page comes, while she talks
    Settle();
    const std::string bubble = "/UI/Contents/4 Village/Showcases/Keeper/Scene/Bubble";
    const auto talks = [&] { return IsShown(bubble) && !TextOf(bubble + "/Text").empty(); };
    Tap("/UI/Bottom Bar/Tabs/Village");
    Wait(0.5);
    EXPECT_TRUE(talks()) << "the first visit";
    Tap("/UI/Bottom Bar/Tabs/Battle");
    Wait(1);
    Settle();
    Tap("/UI/Bottom Bar/Tabs/Village");
    Wait(0.5);
    EXPECT_TRUE(talks()) << "back on the weapons tab";
    // Her pause comes after her line: a tab chosen then has her speak at once.
    WaitUntil([&] { return !IsShown(bubble); }, 30);
    Tap("/UI/Contents/4 Village/Tabs/Armor");
    Wait(0.5);
    EXPECT_TRUE(talks()) << "a tab chosen in her pause";
}

} // namespace
} // namespace Vellmor::Testing
