/*
 * The arithmetic behind the growth pages is checked without launching a game: the layout of the
 * skill trees, the roll of the next-life rates, the zoom and the awakening slots. The functions
 * get plain values, and the roll draws from a random source that the test puts in place. Expected
 * numbers sit mostly at the edges, where one more step changes the result.
 */
#include <gmock/gmock.h>

#include "growth/awaken/AwakenPanel.h"
#include "growth/skill/SkillIcon.h"
#include "growth/skill/SkillTreeScale.h"
#include "growth/status/StatusManager.h"
#include "support/ScriptedRandom.h"

namespace Vellmor::Testing {
namespace {

using Modules::Skill::SkillTreeScale;
using Modules::Status::StatusManager;
using UI::SkillIcon;
using Type = SkillIcon::SkillType;

TEST(TreeLayout, ACellIsItsShareOfTheContentAndTheGridEndsAtItsEdges) {
    // Cells count from 1. A battle cell measures 171.875 each way; a talent cell is 200 wide and
    // 206 high, so {10, 14} lies at 2000 and 2884.
    EXPECT_EQ(SkillIcon::GetPosition(Type::Battle, {1, 1}), (Vec2{171.875f, 171.875f}));
    EXPECT_EQ(SkillIcon::GetPosition(Type::Talent, {10, 14}), (Vec2{2000, 2884}));
    for (const auto& [type, cell] : {std::pair{Type::Battle, std::array{33, 5}}, {Type::Battle, {0, 3}},
                                     {Type::Talent, {0, 3}}, {Type::Talent, {11, 1}}, {Type::Talent, {1, 15}}}) {
        // EXPECT_THROW sees only the type, so the inner catch compares the message and throws on.
        EXPECT_THROW(
            {
                try {
                    SkillIcon::GetPosition(type, cell);
                } catch (const std::runtime_error& error) {
                    EXPECT_STREQ(error.what(), "格子编号超出设定范围！");
                    throw;
                }
            },
            std::runtime_error);
    }
}

TEST(TreeLayout, BattleLinesKeepTheirLengthOnTallScreensAndTalentLinesGrow) {
    // Five battle cells are 5 * 171.875 = 859.375 at a height of 2688. Lower screens shrink the
    // line, half the height to half the length, but taller ones do not stretch it. A talent line
    // does grow: at 3000 it is about 1116 instead of 1000.
    EXPECT_FLOAT_EQ(SkillIcon::LineLength(Type::Battle, 5, 2688), 859.375f);
    EXPECT_FLOAT_EQ(SkillIcon::LineLength(Type::Battle, 5, 3000), 859.375f);
    EXPECT_FLOAT_EQ(SkillIcon::LineLength(Type::Talent, 5, 3000), 5 * (3000.0f / 2688) * 200);
    EXPECT_FLOAT_EQ(SkillIcon::LineLength(Type::Battle, 5, 1344), 859.375f / 2);
}

TEST(TreeLayout, ANodeIsCulledOnlyWellOutsideTheScreen) {
    // The margin is a share of the screen: with 0.1, a height of 1.1 screens is still in view and
    // 1.11 is not.
    EXPECT_TRUE(SkillIcon::InView({-124, 1344}, 0.1f));
    EXPECT_FALSE(SkillIcon::InView({-125, 1344}, 0.1f));
    EXPECT_TRUE(SkillIcon::InView({621, 2688 * 1.1f}, 0.1f));
    EXPECT_FALSE(SkillIcon::InView({621, 2688 * 1.11f}, 0.1f));
}

// The next-life rates in tenths, rolled from 5 each towards the target total.
TEST(GrowthRoll, ReachesTheTargetWithinTheCapAndKeepsLockedRates) {
    const struct {
        const char* name;
        std::array<int, 4> start;
        std::array<bool, 4> locked;
        int target;
    } cases[] = {{"a small target draws nothing", {5, 5, 5, 5}, {}, 20},
                 {"no lock", {5, 5, 5, 5}, {}, 25},
                 {"a locked rate is kept", {9, 5, 5, 5}, {true, false, false, false}, 30},
                 {"two locks", {5, 5, 5, 5}, {true, true, false, false}, 26}};
    for (const auto& [name, start, locked, target] : cases) {
        SCOPED_TRACE(name);
        // The draws differ with the seed, but total, cap and locks must hold for each, so twenty
        // seeds are tried.
        for (uint64_t seed = 1; seed <= 20; ++seed) {
            Random::Use(std::make_unique<SeededRandom>(seed));
            const std::array<int, 4> rates = StatusManager::Roll(start, locked, target);
            const int total = rates[0] + rates[1] + rates[2] + rates[3];
            EXPECT_EQ(total, std::max(target, 20));
            for (size_t i = 0; i < 4; ++i) {
                // No rate may pass half the target, in whole numbers: 12 for a target of 25. A
                // start above that would be its own limit.
                EXPECT_LE(rates[i], std::max(target / 2, start[i]));
                if (locked[i]) {
                    EXPECT_EQ(rates[i], start[i]);
                }
            }
        }
    }
}

TEST(GrowthRoll, EndsWhenLocksAndTheCapLeaveTheTargetOutOfReach) {
    ScriptedRandom::Use();
    // Three rates locked at 5 and a cap of 20 for the fourth: 35 at most, short of 40.
    const std::array<int, 4> rates = StatusManager::Roll({5, 5, 5, 5}, {true, true, false, true}, 40);
    EXPECT_EQ(rates, (std::array{5, 5, 20, 5}));
    // With all four locked nothing can be drawn, and the roll must end with the rates it was
    // given.
    EXPECT_EQ(StatusManager::Roll({5, 5, 5, 5}, {true, true, true, true}, 40), (std::array{5, 5, 5, 5}));
}

TEST(TreeZoom, OnePressRunsToTheNextStopAndTheOtherWayWaits) {
    SkillTreeScale zoom;
    std::vector<float> steps;
    const auto frame = [&](bool in, bool out) {
        const float before = zoom.MouseScale();
        zoom.StepKeyZoom(in, out, 0.03f);
        // Only frames that move the scale are noted, so idle frames after a stop add nothing.
        if (zoom.MouseScale() != before) steps.push_back(zoom.MouseScale());
    };
    frame(false, true);
    for (int i = 0; i < 20; ++i) frame(i == 1, false); // zooming in while zooming out is ignored
    // One step is 0.07. The last is cut short: 0.85 - 0.07 = 0.78 would pass the stop at 0.8, so
    // the zoom lands on it.
    EXPECT_THAT(steps, testing::Pointwise(testing::FloatNear(0.001f), {1.13f, 1.06f, 0.99f, 0.92f, 0.85f, 0.8f}));
    steps.clear();
    frame(false, true);
    for (int i = 0; i < 20; ++i) frame(false, false);
    EXPECT_EQ(steps.size(), 9u); // 0.73 ... 0.24, then the bottom stop
    EXPECT_FLOAT_EQ(zoom.MouseScale(), SkillTreeScale::scaleMin);
}

TEST(Awakening, ASlotOpensForEveryTenLevelsPastFifty) {
    // The count rounds up: 51 is one level past fifty and already opens a slot, 60 still has one,
    // and 61 opens the second.
    const std::pair<int, int> cases[] = {{1, 0}, {50, 0}, {51, 1}, {60, 1}, {61, 2}, {200, 15}};
    for (const auto& [level, slots] : cases) {
        EXPECT_EQ(Controllers::Awaken::AwakenPanelController::SlotsAt(level), slots) << level;
    }
}

} // namespace
} // namespace Vellmor::Testing
