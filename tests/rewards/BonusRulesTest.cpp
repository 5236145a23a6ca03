/*
 * Tests the rules for timed bonuses as plain functions of their arguments, so no clock or saved
 * state is needed. Times go in as DateTime values, counts and seconds as integers, and the tables
 * sit on both sides of a boundary such as six o'clock, a full week or a reached maximum. Game
 * days, sale order, login rewards, card claims and terms, and the growth of the tree are covered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "rewards/bonus/BonusRules.h"

namespace Vellmor::Testing {
namespace {

using namespace BonusRules;

TEST(BonusRulesTest, AGameDayBeginsAtSixInTheMorning) {
    const DateTime claim(2026, 1, 5, 5, 59);
    EXPECT_EQ(GameDay(claim), DateTime(2026, 1, 4));
    EXPECT_TRUE(IsLaterGameDay(DateTime(2026, 1, 5, 6, 0), claim));
    // Almost a full day passes, but both times lie between six on the 5th and six on the 6th, so
    // the game day is the same.
    EXPECT_FALSE(IsLaterGameDay(DateTime(2026, 1, 6, 5, 59), DateTime(2026, 1, 5, 6, 0)));
    EXPECT_TRUE(IsLaterGameDay(DateTime(2026, 1, 6, 6, 0), DateTime(2026, 1, 5, 23, 59)));
}

TEST(BonusRulesTest, SalePacksGoByGroupNameAndThenByNumber) {
    std::vector<std::string_view> subkeys = {"B_1", "A_10", "A_2", "Journey_3"};
    // SaleOrder is the projection that makes the sort key. Compared as plain text, "A_10" would
    // come before "A_2".
    std::ranges::sort(subkeys, {}, SaleOrder);
    EXPECT_EQ(subkeys, (std::vector<std::string_view>{"A_2", "A_10", "B_1", "Journey_3"}));
}

TEST(BonusRulesTest, AfterTheTableTheLastWeekRepeats) {
    // Up to 28 the claim is its own row. Beyond that the row is 22 + (claim - 29) % 7: claim 35
    // gives 22 + 6 = 28, and claim 36 starts again at 22.
    const std::pair<int, int> cases[] = {{1, 1}, {21, 21}, {28, 28}, {29, 22}, {35, 28}, {36, 22}, {49, 28}, {50, 22}};
    for (const auto& [claim, row] : cases) EXPECT_EQ(LoginRowDay(claim), row) << claim;
}

TEST(BonusRulesTest, OnlyTheWeekOfTheLastClaimAndAfterAFullWeekTheNextAreOpen) {
    // The last open day is the number of full weeks claimed, plus one, times seven. With 3 claimed
    // that is 7; with 7 claimed the next week is open at once, up to 14.
    const struct {
        int claimed;
        int lastOpen; // every later day of the table is locked
    } cases[] = {{0, 7}, {3, 7}, {7, 14}, {8, 14}, {14, 21}, {27, 28}, {28, 35}};
    for (const auto& [claimed, lastOpen] : cases) {
        for (int day = 1; day <= 35; ++day)
            EXPECT_EQ(IsLoginDayLocked(day, claimed), day > lastOpen) << claimed << " " << day;
    }
}

TEST(BonusRulesTest, ACardsClaimOpensOnALaterDateFromSix) {
    // MinValue stands for no claim yet, and even then three in the morning is too early. After a
    // claim the date must be later and the hour at least six; the time between does not count, so
    // a claim at 23:30 is followed by one at six the next morning.
    const struct {
        DateTime last, now;
        bool open;
    } cases[] = {{DateTime::MinValue(), DateTime(2026, 1, 5, 10), true},
                 {DateTime::MinValue(), DateTime(2026, 1, 5, 3), false},
                 {DateTime(2026, 1, 5, 10, 5), DateTime(2026, 1, 5, 23, 59), false},
                 {DateTime(2026, 1, 5, 10, 5), DateTime(2026, 1, 6, 5, 59), false},
                 {DateTime(2026, 1, 5, 10, 5), DateTime(2026, 1, 6, 6, 0), true},
                 {DateTime(2026, 1, 31, 23, 30), DateTime(2026, 2, 1, 6, 0), true}};
    for (const auto& [last, now, open] : cases) EXPECT_EQ(IsCardClaimOpen(last, now), open) << now.ToIso();
}

TEST(BonusRulesTest, ACardsTermTextCountsDownFromThirtyAndStopsAtNought) {
    const DateTime bought(2026, 1, 5, 10);
    // Whole days since the purchase are taken from 30. One second short of 30 days is 29 whole
    // days, which leaves 1. A clock set to before the purchase counts as no time passed, so the
    // text never exceeds 30.
    const std::pair<DateTime, int> cases[] = {{bought, 30},
                                              {bought.AddDays(1), 29},
                                              {bought.AddDays(30).AddSeconds(-1), 1},
                                              {bought.AddDays(30), 0},
                                              {bought.AddDays(400), 0},
                                              {bought.AddSeconds(-1), 30},
                                              {bought.AddDays(-5), 30}};
    for (const auto& [now, left] : cases) EXPECT_EQ(CardDaysLeft(bought, now), left) << now.ToIso();
}

TEST(BonusRulesTest, TheTreeGrowsFromItsStartToItsMaximumBySecond) {
    const TreeFigures figures = TreeFiguresFor(1000);
    EXPECT_EQ(figures.max, 1000);
    EXPECT_EQ(figures.start, 580); // 588, lowered to a multiple of ten
    EXPECT_EQ(figures.grow, 1);
    EXPECT_EQ(TreeFiguresFor(14'400).grow, 2);
    EXPECT_EQ(TreeFiguresFor(14'399).grow, 1);
    // The money is start + grow * seconds, held between start and maximum: 580 + 419 = 999, and
    // one second later the maximum is reached. The largest count of seconds must reach the maximum
    // without overflowing on the way.
    const std::pair<int64_t, int32_t> cases[] = {{-5, 580},  {0, 580},    {1, 581},
                                                 {419, 999}, {420, 1000}, {INT64_MAX, 1000}};
    for (const auto& [seconds, money] : cases) EXPECT_EQ(TreeMoney(figures, seconds), money) << seconds;
    // With a maximum of nothing the tree stays at nothing, however long it grows.
    EXPECT_EQ(TreeMoney(TreeFiguresFor(0), 100), 0);
}

} // namespace
} // namespace Vellmor::Testing
