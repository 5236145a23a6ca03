/*
 * Follows a scroll from locked to read, and checks its price and time under the talents and the
 * switch that unlocks every skill. The tests work on the manager's own models, so a cleared stage,
 * a talent or the hero's gold shows in a scroll's next answer. A reading needs its stage cleared,
 * then its price paid, then its time run.
 */
#include "village/VillageTest.h"

#include "rewards/records/StatsManager.h"
#include "stages/BaseStage.h"
#include "village/scrolls/ScrollManager.h"

namespace Vellmor::Testing {
namespace {

using ScrollTest = VillageTest;

// Gives the live model, not a copy. An unknown key throws, so a misspelt one ends the test there.
ScrollItemModel& Scroll(std::string_view key) {
    for (ScrollItemModel* model : ScrollManager::Models()) {
        if (model->key == key) return *model;
    }
    throw std::out_of_range("no scroll");
}

// The sandstorm scroll: 40 gold, half a minute, after Forest_2; it teaches "ball1".
TEST_F(ScrollTest, AReadingUnlocksItsSkillOnceItsTimeHasRun) {
    ScrollItemModel& scroll = Scroll("sc-ball1");
    EXPECT_TRUE(scroll.IsLock());
    EXPECT_FALSE(hero().IsSkillUnlocked("ball1"));
    EXPECT_TRUE(ScrollManager::lockedScrollSkills().Contains("ball1"));

    Modules::Map::BaseStage::OnNewClearStage("Forest_2");
    Modules::Map::BaseStage::ClearedStages().Add("Forest_2");
    EXPECT_FALSE(scroll.IsLock());
    EXPECT_TRUE(scroll.someThingNew);

    hero().Gold = 100;
    std::vector<std::string> finished;
    ScrollItemModel::OnUpgradeFinish.Add(&hero(), [&](const std::string& key, const std::string& skill) {
        finished.push_back(key + " " + skill);
    });
    scroll.StartInterpret();
    EXPECT_EQ(hero().Gold, 60);
    scroll.StartInterpret(); // already running: nothing more is paid
    EXPECT_EQ(hero().Gold, 60);
    EXPECT_EQ(scroll.RemainTime(), 30);
    // One second more than the reading takes.
    Wait(31);
    EXPECT_TRUE(hero().IsSkillUnlocked("ball1"));
    // A single entry: the end is announced once, with the scroll's key and then its skill's.
    EXPECT_EQ(finished, std::vector<std::string>{"sc-ball1 ball1"});
    EXPECT_TRUE(scroll.isFinished);
    EXPECT_EQ(scroll.RemainTime(), -1);
    EXPECT_TRUE(UserData::data().Load<ScrollItemModel>("Shop/sc-ball1").isFinished);
    EXPECT_EQ(Core::StatsManager::CurrentStats().Get("Stats_45"), 1);
}

TEST_F(ScrollTest, PriceAndTimeFollowTheTalents) {
    ScrollItemModel& scroll = Scroll("sc-ball1");
    // Village gold 2 x Lv percent, village time 3 x Lv percent, both truncated.
    const std::tuple<int, int, int> cases[] = {{0, 40, 30}, {5, 36, 25}, {10, 32, 21}, {50, 0, 0}};
    for (const auto& [talent, gold, seconds] : cases) {
        hero()._masteredTalents.Set("tl-village-gold", talent);
        // In the last row the time talent is held at 20, so 60 percent comes off and 12 of the 30
        // seconds remain, whatever the row says. In the second, 30 x 0.85 = 25.5 is cut to 25.
        hero()._masteredTalents.Set("tl-village-time", std::min(talent, 20));
        EXPECT_EQ(scroll.UgGoldAfterTalent(), gold);
        EXPECT_EQ(scroll.UgTimeAfterTalent(), talent == 50 ? 12 : seconds);
    }
}

TEST_F(ScrollTest, TheDeveloperSwitchUnlocksEverySkillWithoutReading) {
    *ScrollManager::CheatUnlockAll = true;
    EXPECT_TRUE(hero().IsSkillUnlocked("ball1"));
    // The switch changes the answer about the skill and not the list of locked ones, so switching
    // it off locks the skill again.
    EXPECT_TRUE(ScrollManager::lockedScrollSkills().Contains("ball1"));
    *ScrollManager::CheatUnlockAll = false;
    EXPECT_FALSE(hero().IsSkillUnlocked("ball1"));
}

} // namespace
} // namespace Vellmor::Testing
