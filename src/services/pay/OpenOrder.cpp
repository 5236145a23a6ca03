/*
 * Reads, writes and judges the open orders held in the save. Reading accepts the older entry
 * shapes and may set a new time; `All` and `OfPack` write such entries back, while `Find` leaves
 * the save as it is. Edits go straight into the saved object. An absent key stands for an empty
 * book, so the first order creates it and removing the last one deletes it.
 */
#include "services/pay/OpenOrder.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/save/UserData.h"
#include "platform/Records.h"
#include "services/pay/IPayStrategy.h"

namespace Vellmor::Managers {
namespace {

constexpr std::string_view kPlacedUtc = "placedUtc";
constexpr std::string_view kPlacedLocal = "placed"; // as saves wrote it before

// Not paid (511), the negative codes and codes unknown here do not settle an order.
bool Settles(int code) {
    return code == PayCode::kPaid || code == PayCode::kOrderClosed || code == PayCode::kOrderFailed;
}

// Points into the save itself, so assigning through it changes the saved data. Null when the key
// is absent or holds something other than an object.
Value::Object* Stored() {
    Value* stored = UserData::data().Find(OrderBook::SaveKey);
    return stored ? stored->As<Value::Object>() : nullptr;
}

Value::Object::iterator Position(Value::Object& orders, std::string_view tradeNo) {
    return std::ranges::find(orders, tradeNo, &Value::Object::value_type::first);
}

// Reads the entries that `wanted` takes, and writes back those whose time was set anew.
template <class Wanted>
std::vector<OpenOrder> ReadAll(DateTime nowUtc, TimeSpan zoneOffset, Wanted wanted, bool* anyRestamped = nullptr) {
    std::vector<OpenOrder> orders;
    Value::Object* stored = Stored();
    if (!stored) return orders;
    for (auto& [tradeNo, entry] : *stored) {
        bool restamped = false;
        auto order = OpenOrder::Read(tradeNo, entry, nowUtc, zoneOffset, &restamped);
        if (!order) {
            Log::Warning("[PayManager] an open order that cannot be read is kept as it is: " + tradeNo);
            continue;
        }
        // Happens before the filter, so asking for one pack also restamps the entries of others.
        // It must also precede the move below, which empties the order.
        if (restamped) entry = order->ToEntry();
        // Only ever raised here, so the caller has to start it at false.
        if (restamped && anyRestamped) *anyRestamped = true;
        if (wanted(*order)) orders.push_back(std::move(*order));
    }
    return orders;
}

} // namespace

std::optional<OpenOrder> OpenOrder::Read(std::string tradeNo, const Value& entry, DateTime nowUtc, TimeSpan zoneOffset,
                                         bool* restamped) {
    OpenOrder order{std::move(tradeNo)};
    std::optional<DateTime> placed;
    // The oldest shape is the bare pack key. It carries no time, so the order counts as placed
    // now.
    if (const auto* key = entry.As<std::string>()) {
        order.key = *key;
    } else {
        order.key = entry["key"].ToText();
        order.heard = entry["heard"].As<bool>() && *entry["heard"].As<bool>();
        order.order = entry["order"];
        placed = FromValue<DateTime>(entry[kPlacedUtc]);
        if (!placed) {
            // For example, 18:00 local with an offset of +8 hours becomes 10:00 UTC.
            if (const auto local = FromValue<DateTime>(entry[kPlacedLocal])) placed = *local - zoneOffset;
        }
    }
    if (order.key.empty()) return std::nullopt;
    const bool usable = placed && *placed <= nowUtc;
    order.placed = usable ? *placed : nowUtc;
    // Also true for a usable time that came from the older local field, so that the entry is
    // rewritten in UTC and no longer depends on the current zone.
    if (restamped) *restamped = !usable || entry[kPlacedUtc].IsNull();
    return order;
}

Value OpenOrder::ToEntry() const {
    Value::Object entry{{"key", key}, {std::string(kPlacedUtc), ToValue(placed)}};
    // Written only when set; a missing member reads back as false or null.
    if (heard) entry.emplace_back("heard", true);
    if (!order.IsNull()) entry.emplace_back("order", order);
    return entry;
}

OpenOrder::Fate OpenOrder::Judge(const OrderAnswer& answer, DateTime nowUtc) const {
    // A settling code counts at any age: an order reported paid after 30 hours is still paid.
    if (answer.code && Settles(*answer.code)) return *answer.code == PayCode::kPaid ? Fate::Paid : Fate::Ended;
    // Only a server that answered may be taken at its word; one out of reach may yet say that it was paid.
    if (!answer.heard) return Fate::Open;
    // At exactly 24 hours the order stays open; at 24.5 hours an answer of 511, or a reply without
    // a readable code, gives it up.
    return Age(nowUtc).TotalHours() > kLifetimeHours ? Fate::GivenUp : Fate::Open;
}

bool OpenOrder::CanBePaidAgain(const OrderAnswer& answer, DateTime nowUtc) const {
    // An empty code never equals 511, so an unreadable answer does not reopen the wallet.
    return answer.code == PayCode::kNotPaid && !order.IsNull() && HoldsPack(nowUtc);
}

std::vector<OpenOrder> OrderBook::All(DateTime nowUtc, TimeSpan zoneOffset, bool* restamped) {
    return ReadAll(
        nowUtc, zoneOffset, [](const OpenOrder&) { return true; }, restamped);
}

std::vector<OpenOrder> OrderBook::OfPack(std::string_view key, DateTime nowUtc, TimeSpan zoneOffset) {
    return ReadAll(nowUtc, zoneOffset, [key](const OpenOrder& order) { return order.key == key; });
}

std::optional<OpenOrder> OrderBook::Find(std::string_view tradeNo, DateTime nowUtc, TimeSpan zoneOffset) {
    Value::Object* stored = Stored();
    if (!stored) return std::nullopt;
    const auto found = Position(*stored, tradeNo);
    if (found == stored->end()) return std::nullopt;
    return OpenOrder::Read(found->first, found->second, nowUtc, zoneOffset);
}

bool OrderBook::Add(const OpenOrder& order) {
    Value::Object* stored = Stored();
    if (!stored) {
        UserData::data().Save(SaveKey, Value(Value::Object{{order.tradeNo, order.ToEntry()}}));
        return true;
    }
    // The object is a sequence of pairs and `emplace_back` would accept a second entry of the same
    // number, so the search has to come first.
    if (Position(*stored, order.tradeNo) != stored->end()) return false;
    stored->emplace_back(order.tradeNo, order.ToEntry());
    return true;
}

// Does nothing for an order that is no longer in the book, so a late answer cannot bring back a
// removed one.
void OrderBook::Update(const OpenOrder& order) {
    Value::Object* stored = Stored();
    if (!stored) return;
    if (const auto found = Position(*stored, order.tradeNo); found != stored->end()) found->second = order.ToEntry();
}

bool OrderBook::Remove(std::string_view tradeNo) {
    Value::Object* stored = Stored();
    if (!stored) return false;
    const auto found = Position(*stored, tradeNo);
    if (found == stored->end()) return false;
    stored->erase(found);
    // `stored` points at the value deleted here and must not be used afterwards.
    if (stored->empty()) UserData::data().DeleteKey(SaveKey);
    return true;
}

} // namespace Vellmor::Managers
