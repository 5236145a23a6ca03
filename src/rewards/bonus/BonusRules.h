#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/DateTime.h"

// The rules of the daily rewards and the paid packs, as functions of plain values, so that they can be tested without
// a screen. Every time here is local time of the synchronised clock.
namespace Vellmor::BonusRules {

constexpr int kDayStartHour = 6;  // a game day begins at 06:00
constexpr int kCardTermDays = 30; // the days that a monthly card's term text counts down from
constexpr int kLoginTableDays = 28;
constexpr int kLoginRepeatFrom = 22; // after the last row, the last week of the table repeats

// The calendar date to which a time belongs when days begin at 06:00.
DateTime GameDay(DateTime time);
bool IsLaterGameDay(DateTime later, DateTime earlier);

// The order of the sale packs: a subkey is a group name, "_" and a number; the groups go in text order, the numbers
// within a group as numbers (2 before 10).
std::pair<std::string_view, long long> SaleOrder(std::string_view subkey);

// The login table's row for the n-th claim (1 for the first).
int LoginRowDay(int claimDay);
// Whether a day of the calendar shows a lock, with `claimed` days claimed so far: the week of the last claim is open,
// and so is the next one once that week is complete.
bool IsLoginDayLocked(int day, int claimed);

// A card's daily claim opens on a later date than the last one, from 06:00.
bool IsCardClaimOpen(DateTime lastClaim, DateTime now);
// The whole days of a card's first term that are left, counting today: 30 on the day of purchase (or before it, for a
// clock set back), and 0 once they are over. The card itself goes on.
int CardDaysLeft(DateTime purchase, DateTime now);

// The money tree's figures for a growth base.
struct TreeFigures {
    int32_t max = 0;   // gold the tree holds at most
    int32_t start = 0; // gold right after a harvest
    int32_t grow = 1;  // gold per whole second
};
TreeFigures TreeFiguresFor(int32_t base);
// The gold on the tree `seconds` after a harvest; a clock that went back gives the start.
int32_t TreeMoney(const TreeFigures& figures, int64_t seconds);

} // namespace Vellmor::BonusRules
