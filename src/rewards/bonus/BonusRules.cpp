/*
 * Computes the bonus window's rules from its arguments alone, without stored state: day changes,
 * sale order, login rows, card claims and the money tree. For the tree, TreeFiguresFor derives the
 * limits and TreeMoney applies them to the elapsed seconds.
 */
#include "rewards/bonus/BonusRules.h"

#include <algorithm>
#include <charconv>

#include "foundation/MathHelper.h"
#include "platform/Numbers.h"

namespace Vellmor::BonusRules {

// Hours before kDayStartHour belong to the previous day; were it 5, 03:00 would still count as
// yesterday.
DateTime GameDay(DateTime time) { return time.AddHours(-kDayStartHour).Date(); }

bool IsLaterGameDay(DateTime later, DateTime earlier) { return GameDay(later) > GameDay(earlier); }

// Splits the key so that numbers sort by value: "gem_9" gives {"gem", 9} and comes before
// "gem_10". A missing or unreadable number stays 0. The returned view points into `subkey`.
std::pair<std::string_view, long long> SaleOrder(std::string_view subkey) {
    const size_t split = subkey.find('_');
    long long number = 0;
    if (split != std::string_view::npos) {
        const std::string_view digits = subkey.substr(split + 1);
        std::from_chars(digits.data(), digits.data() + digits.size(), number);
    }
    return {subkey.substr(0, split), number};
}

int LoginRowDay(int claimDay) {
    if (claimDay <= kLoginTableDays) return claimDay;
    const int week = kLoginTableDays - kLoginRepeatFrom + 1;
    // Past the table, rows cycle from kLoginRepeatFrom to its end. If the table had 14 days and
    // repeated from 8, day 15 would use row 8 and day 21 row 14.
    return kLoginRepeatFrom + (claimDay - 1) % week;
}

bool IsLoginDayLocked(int day, int claimed) {
    const auto week = [](int n) { return n <= 0 ? 0 : (n - 1) / 7; };
    // A later week opens once the claimed days fill whole weeks, and then for 7 days ahead: with 7
    // claimed, day 8 is open and day 15 locked; with 5 claimed, day 8 is locked.
    return week(day) > week(claimed) && (claimed % 7 != 0 || day - claimed > 7);
}

bool IsCardClaimOpen(DateTime lastClaim, DateTime now) {
    return lastClaim.Date() < now.Date() && now.Hour() >= kDayStartHour;
}

int CardDaysLeft(DateTime purchase, DateTime now) {
    // A clock set back before the purchase shows the whole term, not more.
    return std::clamp(kCardTermDays - (now - purchase).Days(), 0, kCardTermDays);
}

TreeFigures TreeFiguresFor(int32_t base) {
    TreeFigures figures;
    figures.max = MathHelper::NumberRounding(std::max(base, 0));
    figures.start = MathHelper::NumberRounding(Trunc(static_cast<float>(figures.max) / 1.7f));
    // At least 1, or a small tree would not grow: a max of 72000 gives 10 a second, and 5000 would
    // give 0.
    figures.grow = std::max(1, figures.max / 7200);
    return figures;
}

int32_t TreeMoney(const TreeFigures& figures, int64_t seconds) {
    if (seconds <= 0) return figures.start;
    // Worked out in 64 bits with the seconds capped, so a very long absence cannot overflow the
    // product.
    const int64_t money = figures.start + int64_t{figures.grow} * std::min<int64_t>(seconds, INT32_MAX);
    // std::clamp needs its upper bound to be no lower than the lower one, hence the inner max.
    // With start 40000, grow 10 and max 72000, 60 seconds give 40600, and the limit is reached
    // after 3200.
    return static_cast<int32_t>(std::clamp<int64_t>(money, figures.start, std::max(figures.start, figures.max)));
}

} // namespace Vellmor::BonusRules
