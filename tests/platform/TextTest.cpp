/*
 * Pins down the text helpers by tables of input and expected output: number conversion,
 * formatting, dates and spans, strict parsing, Base64 and URL encoding, and CSV. Two themes recur.
 * Numbers out of range stop at the nearest limit instead of wrapping, and malformed text is
 * refused as a whole instead of being read in part.
 */
#include <gmock/gmock.h>

#include "platform/Csv.h"
#include "platform/Format.h"
#include "platform/Strings.h"

namespace Vellmor {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Numbers, ConversionsRoundAsTheRulesSayAndSaturate) {
    // Trunc drops the fraction, while Nearest takes halves to the even neighbour: 2.5 gives 2 and
    // 3.5 gives 4. Values beyond the range stop at its ends, and not-a-number gives 0.
    const struct {
        double value;
        int truncated, nearest;
    } cases[] = {
        {2.5, 2, 2}, {3.5, 3, 4}, {-2.7, -2, -3}, {3e9, INT32_MAX, INT32_MAX}, {-INFINITY, INT32_MIN, INT32_MIN},
        {NAN, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(Trunc(c.value), c.truncated) << c.value;
        EXPECT_EQ(Nearest(c.value), c.nearest) << c.value;
    }
    EXPECT_EQ(SaturatingAdd(INT32_MAX - 1, 5), INT32_MAX);
    EXPECT_EQ(SaturatingMultiply(-70000, 70000), INT32_MIN);
}

TEST(Format, WritesNumbersAndFillsPlaceholders) {
    // Unlike Nearest, formatting takes halves away from zero, so 0.25 gives 0.3, and a result of
    // zero has no minus sign. Inserted text is not scanned again, and placeholders without an
    // argument stay as written. A span of -49 hours is -2 days and 1 hour; "hh:mm" shows only the
    // 01:00.
    const std::pair<std::string, const char*> cases[] = {
        {ToText(0.1f + 0.2f), "0.3"},
        {ToText(9999.9f), "9999.9"},
        {ToText(1.f / 3), "0.3333333"},
        {ToText(-0.f), "0"},
        {ToText(-20000.f), "-20000"},
        {Format("{0:F1}s", 2.35f), "2.4s"},
        {Format("{0:0.0} {1:0.0} {2:0.##}", 0.25f, -0.04f, 1.5), "0.3 0.0 1.5"},
        {Format("{0:+0;-#} {1:+0;-#} {2:+0;-#}", 25, -25, 0), "+25 -25 +0"},
        {Format("{0:D2}:{1:00} {2:X2} {3:N0}", 7, 123, 10, -1234567), "07:123 0A -1,234,567"},
        {Format("{1}：{0}{1} {ef1} {2} {", "{1}", std::string("等级")), "等级：{1}等级 {ef1} {2} {"},
        {Format("{0:yyyy年M月d日} {0:yyMMddHHmmss} {0}", DateTime(2026, 1, 5, 13, 4, 9)),
         "2026年1月5日 260105130409 01/05/2026 13:04:09"},
        {Format("{0} {1} {1:hh:mm}", TimeSpan::FromSeconds(3725), TimeSpan::FromHours(-49)),
         "01:02:05 -2.01:00:00 01:00"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(DateTime, ReadsRealDatesOnly) {
    const std::pair<const char*, const char*> good[] = {
        {"2024-02-29T12:00:00.25", "2024-02-29T12:00:00.2500000"},
        {"2020/9/3 8:05", "2020-09-03T08:05:00.0000000"},
        {"12/31/9999 23:59:59", "9999-12-31T23:59:59.0000000"},
        {"0001-01-01", "0001-01-01T00:00:00.0000000"},
    };
    for (const auto& [text, iso] : good) EXPECT_EQ(DateTime::Parse(text).value().ToIso(), iso);
    // 2023 has no 29 February, and hour 24 is refused. Month 257 would turn into 1 if it were
    // narrowed to a byte before the range check.
    for (const char* text : {"", "soon", "2023-02-29", "2026-01-05T24:00", "2026-01-05x", "1/2/3", "2026-257-01"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
    // Ticks are units of 100 ns counted from the start of year 1, which puts 1970 at this number.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
}

TEST(DateTime, AbsurdSpansStopAtTheEndsOfTheCalendar) {
    EXPECT_EQ(DateTime(2026, 1, 5).AddDays(1e300).ToIso(), "9999-12-31T23:59:59.9999999");
    EXPECT_EQ(DateTime(2026, 1, 5).AddSeconds(-1e300), DateTime::MinValue());
    // Both spans stop at their limits, and subtracting them must not wrap round to a negative
    // span.
    EXPECT_GT(TimeSpan::FromDays(1e300) - TimeSpan::FromDays(-1e300), TimeSpan());
}

TEST(Strings, ParsesWholeNumbersStrictly) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseFloat("-1.5"), -1.5f);
    // The last text is one more than the largest 32-bit integer.
    for (const char* text : {"", "1.5", "12a", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"nan", "inf", "1e99", "1,5"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(Strings, EncodesForTheWire) {
    // The last entry gives its length because it contains a zero byte, at which a plain C string
    // would end.
    const std::pair<std::string, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {{"\xFF\0\xFE", 3}, "/wD+"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
    }
    for (const char* text : {"Zg=", "Z===", "Zg=a", "Zm9*"}) EXPECT_FALSE(FromBase64(text)) << text;
    EXPECT_EQ(UrlEncode("a-1&b=魂 /"), "a-1%26b%3D%E9%AD%82%20%2F");
    // A plus sign becomes a space, while percent signs without two hex digits after them stay as
    // they are.
    EXPECT_EQ(UrlDecode("%E9%AD%82+%zz%4"), "魂 %zz%4");
}

TEST(Csv, ReadsWhatSpreadsheetProgramsWrite) {
    // The byte order mark is skipped, a doubled quote stands for one, the blank line makes no row,
    // and spaces around a field are kept. The last row needs no line end.
    const std::vector<CsvRow> expected{{"a", "b", "c"}, {"1,2", "say \"hi\"", ""}, {" x ", "", "z"}};
    // The literal is split here because the "a" that follows is a hex digit and would be taken
    // into the last escape.
    EXPECT_EQ(ParseCsv("\xEF\xBB\xBF"
                       "a,b,c\r\n\"1,2\",\"say \"\"hi\"\"\",\r\n\r\n x ,,z"),
              expected);
    // The position reported is that of the field whose quote is never closed.
    EXPECT_THAT([] { ParseCsv("a,b\n1,\"open"); }, ThrowsMessage<std::runtime_error>(HasSubstr("row 2, column 2")));
}

} // namespace
} // namespace Vellmor
