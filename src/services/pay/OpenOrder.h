#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DateTime.h"
#include "platform/Value.h"

namespace Vellmor::Managers {

// What the payment server said of an order: `answered` for a reply of success, whose code may be unreadable; `heard`
// for any reply at all, an error status included.
struct OrderAnswer {
    bool answered = false;
    std::optional<int> code;
    bool heard = false;
};

// One order that the payment server placed and whose fate is not known yet, with the rules of its life. Its time is
// UTC, so that neither a change of time zone nor a trip across one ages an order or makes it young again.
//
// Only the server settles an order: paid, closed or failed. Anything else leaves it open, since the player may still
// pay it. The wallet takes a payment for two hours after the order was placed, and the server hears of a payment at
// once or, when its notices fail, from their retries over the following day: so an order still not paid a day after it
// was placed never will be, and is given up at the next answer of the server that does not settle it.
struct OpenOrder {
    static constexpr double kWalletHours = 2;
    static constexpr double kLifetimeHours = 24;

    enum class Fate {
        Paid,    // the pack is due
        Ended,   // closed or failed: it can no longer be paid
        Open,    // may still be paid
        GivenUp, // too old to be paid, and the server does not say that it was
    };

    std::string tradeNo;
    std::string key;    // of the pack
    DateTime placed;    // UTC
    bool heard = false; // the server has answered a question about it
    Value order;        // what the wallet needs to pay it; null in an entry of an older save

    // An entry of the save. An older save wrote only the pack's key, or "placed" in local time, `zoneOffset` (local
    // minus UTC) ahead of UTC. A time that cannot be read counts as `nowUtc`, and so does one in the future, which no
    // order can have been placed at: an order must age to be given up. `restamped` tells that the entry should be
    // written again. None for an entry without a pack.
    static std::optional<OpenOrder> Read(std::string tradeNo, const Value& entry, DateTime nowUtc, TimeSpan zoneOffset,
                                         bool* restamped = nullptr);
    Value ToEntry() const;

    TimeSpan Age(DateTime nowUtc) const { return nowUtc - placed; }
    // What an answer makes of the order.
    Fate Judge(const OrderAnswer& answer, DateTime nowUtc) const;
    // After an answer that leaves it open: whether a wallet opened on it again could still pay it.
    bool CanBePaidAgain(const OrderAnswer& answer, DateTime nowUtc) const;
    // While it is open, a new order of its pack could be paid as well: the player would pay twice. Past the wallet's
    // two hours it can no longer be paid, and so holds no pack back, though it is still asked about.
    bool HoldsPack(DateTime nowUtc) const { return Age(nowUtc).TotalHours() <= kWalletHours; }
};

// The open orders, kept in the save under one key, from trade number to entry. Every change is made in place, so that
// closing one order of thousands costs no copy of the others.
class OrderBook {
public:
    static constexpr std::string_view SaveKey = "Pay/OpenOrders";

    // `nowUtc` and `zoneOffset` as for `OpenOrder::Read`. Entries whose time was missing, unreadable or ahead are
    // written back with the time that they are now given, so that they age from it; `restamped` tells of any.
    static std::vector<OpenOrder> All(DateTime nowUtc, TimeSpan zoneOffset, bool* restamped = nullptr);
    static std::vector<OpenOrder> OfPack(std::string_view key, DateTime nowUtc, TimeSpan zoneOffset);
    static std::optional<OpenOrder> Find(std::string_view tradeNo, DateTime nowUtc, TimeSpan zoneOffset);
    // False, with nothing changed, when an open order has that trade number already.
    static bool Add(const OpenOrder& order);
    static void Update(const OpenOrder& order);
    // False when it was not open.
    static bool Remove(std::string_view tradeNo);
};

} // namespace Vellmor::Managers
