#include "combat/creatures/Hero.h"
#include "rewards/records/AchievementManager.h"
#include "rewards/records/StatsManager.h"
#include "support/GameTest.h"
#include "village/equipment/EquipManager.h"
#include "village/spirits/SpiritsController.h"

namespace Vellmor::Testing {
namespace {

using Core::AchievementManager;
using Core::StatsManager;
using Core::Creatures::Hero;

// Every counter moves by what happens in play: each row does one thing the way the game does it, and names the
// statistics and achievements that must have grown by it. The rifts, scrolls, skills and rebirths have their own
// journeys, which check their counts exactly.
class Feeds : public GameTest {
protected:
    static int Value(const std::string& key) {
        if (key.starts_with("Stats_")) return StatsManager::CurrentStats().Get(key);
        return AchievementManager::Find(key).Progress();
    }
};

TEST_F(Feeds, EachCounterGrowsByItsOwnEvent) {
    StartNewGame();
    Hero& hero = *Hero::Instance();
    const struct {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> keys;
    } kCases[] = {
        {"a minute of battle", [&] { Wait(60); },
         {"Stats_1", "Stats_9", "Stats_13", "Stats_14", "Stats_15", "Stats_18", "Stats_26", "Stats_27",
          "Achievement_13", "Achievement_14", "Achievement_27", "Achievement_28", "Achievement_29", "Achievement_30"}},
        {"spending", [&] {
             hero.AddGold(100);
             hero.AddSoul(100, "test");
             hero.AddCrystal(100, "test");
             hero.ReduceGold(7);
             hero.UpgradeTalentLv("tl-level"); // souls go on talents only
             hero.ReduceCrystal(7, "test");
         },
         {"Stats_4", "Stats_5", "Stats_6", "Achievement_15", "Achievement_16", "Achievement_18"}},
        {"a weapon made and raised", [&] { EquipManager::Instance().GetModels("wp-zhihu")->LvUp(); },
         {"Stats_42", "Achievement_52", "Achievement_53"}},
        {"a spirit won", [&] {
             SpiritsController::Instance()->OpenGetPop(1, "Forest-1", "X-1", {});
         },
         {"Stats_50", "Achievement_25", "Achievement_59"}},
        {"an offline bonus taken", [&] {
             driver->Background(3600);
             Tap("OfflineBonusPopup.okButton");
         },
         {"Achievement_20"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        std::vector<int> before;
        for (const std::string& key : c.keys) before.push_back(Value(key));
        c.act();
        for (size_t i = 0; i < c.keys.size(); ++i) EXPECT_GT(Value(c.keys[i]), before[i]) << c.keys[i];
    }
}

} // namespace
} // namespace Vellmor::Testing
