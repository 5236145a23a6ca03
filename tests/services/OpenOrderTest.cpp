#include "foundation/BareRun.h"
#include "services/pay/IPayStrategy.h"
#include "services/pay/OpenOrder.h"

namespace Vellmor::Managers {
namespace {

using Fate = OpenOrder::Fate;

const DateTime kNow{2026, 1, 5, 12}; // UTC
const TimeSpan kTokyo = TimeSpan::FromHours(9);

DateTime HoursAgo(double hours) { return kNow - TimeSpan::FromHours(hours); }
OpenOrder Read(const Value& entry, TimeSpan zoneOffset = {}, bool* restamped = nullptr) {
    return OpenOrder::Read("T1", entry, kNow, zoneOffset, restamped).value();
}

// What a stored entry is read as: its time in UTC, or now when it has none that an order can have been placed at.
TEST(OpenOrderTest, AnEntryIsReadWithItsTimeInUtcOrStampedNow) {
    const struct {
        Value entry;
        TimeSpan zoneOffset;
        DateTime placed;
        bool restamped;
    } cases[] = {
        {Value::Object{{"key", "P"}, {"placedUtc", ToValue(HoursAgo(3))}}, kTokyo, HoursAgo(3), false},
        // as the save wrote it before: local time, so nine hours ahead in Tokyo
        {Value::Object{{"key", "P"}, {"placed", ToValue(HoursAgo(3) + kTokyo)}}, kTokyo, HoursAgo(3), true},
        {"P", kTokyo, kNow, true},
        {Value::Object{{"key", "P"}, {"placedUtc", "soon"}}, {}, kNow, true},
        {Value::Object{{"key", "P"}, {"placedUtc", 12345}}, {}, kNow, true},
        {Value::Object{{"key", "P"}, {"placed", "soon"}}, {}, kNow, true},
        {Value::Object{{"key", "P"}, {"placedUtc", ToValue(DateTime(9998, 1, 1))}}, {}, kNow, true},
        {Value::Object{{"key", "P"}, {"placedUtc", ToValue(kNow)}}, {}, kNow, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry.ToJson());
        bool restamped = !c.restamped;
        const OpenOrder order = Read(c.entry, c.zoneOffset, &restamped);
        EXPECT_EQ(order.key, "P");
        EXPECT_EQ(order.placed, c.placed);
        EXPECT_EQ(restamped, c.restamped);
        // Written back, it reads the same in any zone.
        EXPECT_EQ(Read(order.ToEntry(), TimeSpan::FromHours(-12)).placed, c.placed);
    }
    EXPECT_FALSE(OpenOrder::Read("T1", Value::Object{{"placedUtc", ToValue(kNow)}}, kNow, {}));
    EXPECT_FALSE(OpenOrder::Read("T1", 7, kNow, {}));
}

// An order a few seconds old is as young under UTC-12 as it is under UTC+14.
TEST(OpenOrderTest, AnOrdersAgeDoesNotMoveWithTheTimeZone) {
    const OpenOrder placed{"T1", "P", kNow - TimeSpan::FromSeconds(5)};
    const Value written = placed.ToEntry(); // as a game under UTC-12 wrote it
    const OpenOrder read = Read(written, TimeSpan::FromHours(14));
    EXPECT_EQ(read.Age(kNow), TimeSpan::FromSeconds(5));
    EXPECT_EQ(read.Judge({true, PayCode::kNotPaid, true}, kNow), Fate::Open);
    EXPECT_TRUE(read.HoldsPack(kNow));
}

TEST(OpenOrderTest, EachAnswerMakesItsFateOfTheOrder) {
    const OrderAnswer kSilent{};                         // no answer at all
    const OrderAnswer kError{false, std::nullopt, true}; // an error status, such as 404
    const OrderAnswer kNoCode{true, std::nullopt, true}; // a reply without a code that can be read
    const auto code = [](int code) { return OrderAnswer{true, code, true}; };
    const struct {
        OrderAnswer answer;
        double ageHours;
        Fate fate;
        bool payableAgain;
    } cases[] = {
        {code(PayCode::kPaid), 0, Fate::Paid, false},
        {code(PayCode::kPaid), 100, Fate::Paid, false},
        {code(PayCode::kOrderClosed), 0, Fate::Ended, false},
        {code(PayCode::kOrderFailed), 30, Fate::Ended, false},
        {code(PayCode::kNotPaid), 0, Fate::Open, true},
        {code(PayCode::kNotPaid), 1.99, Fate::Open, true},
        {code(PayCode::kNotPaid), 2.01, Fate::Open, false}, // the wallet would no longer take it
        {code(PayCode::kNotPaid), 23.9, Fate::Open, false},
        {code(PayCode::kNotPaid), 24.1, Fate::GivenUp, false},
        {code(404), 24.1, Fate::GivenUp, false},
        {kError, 1, Fate::Open, false},
        {kError, 24.1, Fate::GivenUp, false},
        {kNoCode, 24.1, Fate::GivenUp, false},
        {kSilent, 1, Fate::Open, false},
        {kSilent, 1000, Fate::Open, false}, // a server out of reach may yet say that it was paid
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.answer.code.value_or(0) << " heard " << c.answer.heard << " after "
                                        << c.ageHours << " h");
        const OpenOrder order{"T1", "P", HoursAgo(c.ageHours), false, Value::Object{{"prepayid", "x"}}};
        EXPECT_EQ(order.Judge(c.answer, kNow), c.fate);
        EXPECT_EQ(order.CanBePaidAgain(c.answer, kNow), c.payableAgain);
        EXPECT_EQ(order.HoldsPack(kNow), c.ageHours <= OpenOrder::kWalletHours);
    }
    // An entry of an older save lacks what the wallet needs, so only a new order can be paid.
    EXPECT_FALSE(OpenOrder({"T1", "P", kNow}).CanBePaidAgain(code(PayCode::kNotPaid), kNow));
}

class OrderBookTest : public Testing::BareRun {};

TEST_F(OrderBookTest, ATradeNumberIsOpenOnceAndClosingOneLeavesTheOthers) {
    EXPECT_TRUE(OrderBook::Add({"T1", "A", kNow}));
    EXPECT_TRUE(OrderBook::Add({"T2", "B", kNow}));
    EXPECT_FALSE(OrderBook::Add({"T1", "B", kNow})) << "a trade number given twice";
    EXPECT_EQ(OrderBook::Find("T1", kNow, {})->key, "A");
    EXPECT_EQ(OrderBook::OfPack("B", kNow, {}).size(), 1);

    EXPECT_TRUE(OrderBook::Remove("T1"));
    EXPECT_FALSE(OrderBook::Remove("T1"));
    EXPECT_FALSE(OrderBook::Find("T1", kNow, {}));
    EXPECT_EQ(OrderBook::All(kNow, {}).size(), 1);
    EXPECT_TRUE(OrderBook::Remove("T2"));
    EXPECT_FALSE(UserData::data().KeyExists(OrderBook::SaveKey)) << "absent when there is none";
}

// Reading the book gives an entry without a usable time the time of that reading, for good.
TEST_F(OrderBookTest, AnEntryStampedOnReadingKeepsThatTime) {
    UserData::data().Save(OrderBook::SaveKey, Value::Object{{"T1", "A"}, {"T2", Value::Object{{"key", "B"}}}});
    OrderBook::All(HoursAgo(30), {});
    for (const OpenOrder& order : OrderBook::All(kNow, {})) EXPECT_EQ(order.placed, HoursAgo(30)) << order.tradeNo;
}

} // namespace
} // namespace Vellmor::Managers
