#include <gmock/gmock.h>

#include "autoplay/Autoplay.h"

namespace Vellmor::Testing {
namespace {

using Autoplay::Build;

// Two hours of a new game, played by the scripted player as each build: the early milestones the tables promise.
class FirstHours : public testing::TestWithParam<Build> {};

TEST_P(FirstHours, ReachTheEarlyMilestones) {
    const Autoplay::Result result = Autoplay::Play({.seed = 1, .build = GetParam(), .hours = 2});

    const Autoplay::Clear* first = result.Find("Forest_1");
    ASSERT_NE(first, nullptr);
    EXPECT_LE(first->playHours * 60, 5);
    ASSERT_FALSE(result.rebirthHours.empty());
    EXPECT_LE(result.rebirthHours.front() * 60, 90);
    EXPECT_NE(result.Find("Forest_10"), nullptr) << "the first area should fall within two hours";
    EXPECT_THAT(result.saturated, testing::IsEmpty());
    // A later stage never falls before an earlier one of the map.
    for (size_t i = 1; i < result.clears.size(); ++i) {
        EXPECT_LE(result.clears[i - 1].playHours, result.clears[i].playHours);
    }
}

// Once the first rifts open, the player fights their levels and puts what they pay to use, as a person would. A spirit
// is a chance of a rift's win: this seed's first rifts give two within the four hours.
TEST(RiftHours, TheRiftsThatOpenAreFoughtAndTheirSpiritsWorn) {
    const Autoplay::Result result = Autoplay::Play({.seed = 3, .build = Build::Melee, .hours = 4});

    EXPECT_GT(result.riftLevelsWon, 0);
    EXPECT_GT(result.spiritsLinked, 0);
}

INSTANTIATE_TEST_SUITE_P(Builds, FirstHours, testing::Values(Build::Melee, Build::Magic),
                         [](const auto& info) { return info.param == Build::Melee ? "Melee" : "Magic"; });

} // namespace
} // namespace Vellmor::Testing
