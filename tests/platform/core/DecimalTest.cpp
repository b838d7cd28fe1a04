/*
 * Checks decimal arithmetic mostly through text, since the written digits show exactly what was
 * kept and what was rounded. Tables of values go through reading, calculating, rounding and
 * writing, with most rows sitting at a limit: 38 significant digits, the ends of the exponent
 * range, or an exact half. Whatever can't be represented or read becomes NaN, which passes on
 * through later arithmetic, so no test expects an exception.
 */
#include "platform/core/Decimal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

// g++ 12 reports a false out-of-bounds copy when it inlines the long string concatenations of the tables below.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Warray-bounds"
#pragma GCC diagnostic ignored "-Wstringop-overflow"
#endif

namespace {

// Text that isn't a number gives NaN without an error, so a typing slip in a table appears as a
// wrong result.
Decimal decimal(const char* text) { return Decimal::fromString(text); }

std::string zeros(size_t count) { return std::string(count, '0'); }

}

TEST(Decimal, AddsAndMultipliesMoneyExactly)
{
    EXPECT_EQ((decimal("0.1") + decimal("0.2")).toString(), "0.3");
    EXPECT_EQ(decimal("0.1") + decimal("0.2"), decimal("0.3"));
    // The double nearest to 0.1 is taken as one tenth, by its shortest digits. Adding the doubles
    // themselves would give 0.30000000000000004.
    EXPECT_EQ((Decimal::fromDouble(0.1) + Decimal::fromDouble(0.2)).toString(), "0.3");
    // The product is 59.70, but plain text drops zeros at the end.
    EXPECT_EQ((decimal("19.90") * decimal("3")).toString(), "59.7");
    EXPECT_EQ((decimal("100") - decimal("0.01")).toString(), "99.99");
    EXPECT_EQ((decimal("0.01") - decimal("100")).toString(), "-99.99");
    EXPECT_EQ((decimal("-1.5") + decimal("1.5")).toString(), "0");
    EXPECT_EQ((decimal("1234") / decimal("100")).toString(), "12.34");
    EXPECT_EQ((decimal("-7.5") / decimal("2.5")).toString(), "-3");
}

TEST(Decimal, ReadsPlainAndScientificTextAndRefusesAnythingElse)
{
    // The whole text must be a number. White space is allowed around it but not inside, and a
    // point needs a digit on at least one side. A zero with a large exponent is still zero, while
    // an exponent too long to hold is refused in either direction.
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        { "0.3", "0.3" },
        { "100", "100" },
        { "-1.25", "-1.25" },
        { "+7", "7" },
        { "007.50", "7.5" },
        { ".5", "0.5" },
        { "5.", "5" },
        { "1e3", "1000" },
        { "1.5E-3", "0.0015" },
        { "-2.5e+2", "-250" },
        { "-0", "0" },
        { "0e300", "0" },
        { "0.000", "0" },
        { " \t42\n", "42" },
        { "", "NaN" },
        { "   ", "NaN" },
        { "abc", "NaN" },
        { "NaN", "NaN" },
        { "12abc", "NaN" },
        { "1,000", "NaN" },
        { "1.2.3", "NaN" },
        { "1 2", "NaN" },
        { "--1", "NaN" },
        { ".", "NaN" },
        { "e5", "NaN" },
        { "1e", "NaN" },
        { "1e+", "NaN" },
        { "1e99999999999999999999", "NaN" },
        { "1e-99999999999999999999", "NaN" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(std::string("\"") + row.text + "\"");
        EXPECT_EQ(decimal(row.text).toString(), row.expected);
    }
    EXPECT_TRUE(decimal("abc").isNaN());
}

TEST(Decimal, TextRoundTrips)
{
    // Each text is already in the form that is written back: no plus sign, no exponent and no
    // needless zeros. The long rows have 38 digits, and the last two are 10^127 and 10^-128.
    const std::string values[] = {
        "0",
        "-0.0001",
        "59.7",
        "12345678901234567890123456789012345678",
        "-0.12345678901234567890123456789012345678",
        "1" + zeros(127),
        "0." + zeros(127) + "1",
    };
    for (auto& text : values) {
        SCOPED_TRACE(text);
        auto value = Decimal::fromString(text);
        EXPECT_EQ(value.toString(), text);
        EXPECT_EQ(Decimal::fromString(value.toString()), value);
    }
    // The smallest integer has no positive counterpart of the same type, so its magnitude can't be
    // found by simply negating it.
    EXPECT_EQ(Decimal::fromInteger(std::numeric_limits<long long>::min()).toString(), "-9223372036854775808");
    EXPECT_EQ(Decimal::fromDouble(1e21).toString(), "1" + zeros(21));
    // Large doubles read as their shortest digits too, not as every digit of the binary value.
    EXPECT_EQ(Decimal::fromDouble(7.859155078154275e+17).toString(), "785915507815427500");
    EXPECT_EQ(Decimal::fromDouble(1e17).toString(), "1" + zeros(17));
    EXPECT_EQ(Decimal::fromDouble(12345678.99).toString(), "12345678.99");
    EXPECT_EQ(Decimal::fromDouble(-1.5e-100).toString(), "-0." + zeros(99) + "15");
    EXPECT_TRUE(Decimal::fromDouble(std::numeric_limits<double>::infinity()).isNaN());
}

TEST(Decimal, KeepsThirtyEightSignificantDigits)
{
    // The first four rows are rounded when read, the others in the calculation that builds them.
    // Digits count from the first that isn't zero, so 10/3 keeps 37 places after the point and 1/3
    // keeps 38. Adding 1e-100 to 1e100 changes nothing, as it lies far below the last digit kept.
    // The product is 10^40 - 2 * 10^20 + 1, whose final 1 is lost.
    struct Case {
        std::string value;
        std::string expected;
    } cases[] = {
        // 39 digits: the last is rounded away, half away from zero.
        { "123456789012345678901234567890123456789", "123456789012345678901234567890123456790" },
        { "-123456789012345678901234567890123456784", "-123456789012345678901234567890123456780" },
        { std::string(39, '9'), "1" + zeros(39) },
        { "1." + zeros(37) + "5", "1." + zeros(36) + "1" },
        { (decimal("1") / decimal("3")).toString(), "0." + std::string(38, '3') },
        { (decimal("2") / decimal("3")).toString(), "0." + std::string(37, '6') + "7" },
        { (decimal("10") / decimal("3")).toString(), "3." + std::string(37, '3') },
        { (decimal("1e100") + decimal("1e-100")).toString(), "1" + zeros(100) },
        { (decimal("99999999999999999999") * decimal("99999999999999999999")).toString(),
            std::string(19, '9') + "8" + zeros(20) },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(Decimal::fromString(row.value).toString(), row.expected);
    }
}

TEST(Decimal, ExponentRangeAndDivisionByZeroGiveNaN)
{
    // The largest value is 38 nines at exponent 127. 1e165 would need a mantissa of 39 digits, and
    // adding 1e127 to the largest value carries to the same number. At the other end 1e-129 rounds
    // to nothing and gives NaN, not zero.
    struct Case {
        Decimal value;
        bool isNaN;
    } cases[] = {
        { decimal("1e127"), false },
        // A value above 10^127 fits while its mantissa can take the surplus as zeros.
        { decimal("1e128"), false },
        { Decimal::fromString(std::string(38, '9') + "e127"), false },
        { decimal("1e165"), true },
        { Decimal::fromString(std::string(38, '9') + "e127") + decimal("1e127"), true },
        { decimal("1e-128"), false },
        { decimal("1e-129"), true },
        { decimal("1e100") * decimal("1e100"), true },
        { decimal("1e-100") * decimal("1e-100"), true },
        { decimal("1e-100") / decimal("1e100"), true },
        { decimal("1") / decimal("0"), true },
        { decimal("0") / decimal("0.00"), true },
        { decimal("NaN") + decimal("1"), true },
        { decimal("1") * Decimal::notANumber(), true },
    };
    // The row number identifies a failure, because several rows would print the same text.
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cases[i].value.isNaN(), cases[i].isNaN) << cases[i].value.toString();
    }
    EXPECT_EQ(decimal("1e127").toString(), "1" + zeros(127));
    EXPECT_EQ(decimal("1e128").toString(), "1" + zeros(128));
    // Below the range only the digits that still fit are kept, rounded.
    EXPECT_EQ(decimal("1.5e-128").toString(), "0." + zeros(127) + "2");
    // Exactly half of the smallest step rounds up to that step, so this stays a number where
    // 1e-129 doesn't.
    EXPECT_EQ(decimal("5e-129").toString(), "0." + zeros(127) + "1");
}

TEST(Decimal, RoundsToScaleInEachMode)
{
    // Plain takes halves away from zero and Bankers takes them to the even digit, so 1.25 becomes
    // 1.2 but 1.35 becomes 1.4. Down and Up go towards the lower and the higher number, not
    // towards and away from zero: -1.21 becomes -1.3 and -1.2.
    struct Case {
        const char* value;
        // Places kept after the point. A negative scale rounds before it, so -2 keeps whole
        // hundreds, and a scale beyond the digits present adds no zeros.
        int scale;
        const char* plain;
        const char* down;
        const char* up;
        const char* bankers;
    } cases[] = {
        { "1.25", 1, "1.3", "1.2", "1.3", "1.2" },
        { "1.35", 1, "1.4", "1.3", "1.4", "1.4" },
        { "1.2501", 1, "1.3", "1.2", "1.3", "1.3" },
        { "-1.25", 1, "-1.3", "-1.3", "-1.2", "-1.2" },
        { "-1.21", 1, "-1.2", "-1.3", "-1.2", "-1.2" },
        { "2.5", 0, "3", "2", "3", "2" },
        { "-2.5", 0, "-3", "-3", "-2", "-2" },
        { "0.5", 0, "1", "0", "1", "0" },
        { "0.004", 2, "0", "0", "0.01", "0" },
        { "-0.004", 2, "0", "-0.01", "0", "0" },
        { "9.995", 2, "10", "9.99", "10", "10" },
        { "1250", -2, "1300", "1200", "1300", "1200" },
        { "1.5", 3, "1.5", "1.5", "1.5", "1.5" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(std::string(row.value) + " scale " + std::to_string(row.scale));
        auto value = decimal(row.value);
        EXPECT_EQ(value.roundedToScale(row.scale, RoundingMode::Plain).toString(), row.plain);
        EXPECT_EQ(value.roundedToScale(row.scale, RoundingMode::Down).toString(), row.down);
        EXPECT_EQ(value.roundedToScale(row.scale, RoundingMode::Up).toString(), row.up);
        EXPECT_EQ(value.roundedToScale(row.scale, RoundingMode::Bankers).toString(), row.bankers);
    }
    EXPECT_TRUE(Decimal::notANumber().roundedToScale(2, RoundingMode::Plain).isNaN());
}

// Money text keeps every digit of the whole part and exactly two after the point, rounding halves away from zero on
// either side of zero, and never shows a minus on what rounds to nothing.
TEST(Decimal, WritesMoneyWithExactlyTwoPlaces)
{
    // The halves are decimal ones: 2.675 gives 2.68, although the nearest double lies just below
    // it and would give 2.67. In the rows of nines the rounding carries through the whole part and
    // makes it one digit longer.
    struct Case {
        std::string value;
        std::string text;
    } cases[] = {
        { "0", "0.00" },
        { "-0", "0.00" },
        { "5", "5.00" },
        { "12.5", "12.50" },
        { "19.90", "19.90" },
        { "-5", "-5.00" },
        { "-12.5", "-12.50" },
        { "0.005", "0.01" },
        { "-0.005", "-0.01" },
        { "2.675", "2.68" },
        { "-2.675", "-2.68" },
        { "9.995", "10.00" },
        { "-9.995", "-10.00" },
        { "0.0049999", "0.00" },
        { "-0.004", "0.00" },
        { "1e-128", "0.00" },
        { "1e3", "1000.00" },
        { "1e30", "1" + zeros(30) + ".00" },
        { "-1e127", "-1" + zeros(127) + ".00" },
        { "123456789012345678901234567890.125", "123456789012345678901234567890.13" },
        { "9999999999999999999999999999999999999.995", "10000000000000000000000000000000000000.00" },
        { "-9999999999999999999999999999999999999.995", "-10000000000000000000000000000000000000.00" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(Decimal::fromString(row.value).moneyText(), row.text);
    }
    // NaN is written as such, with no places added.
    EXPECT_EQ(Decimal::notANumber().moneyText(), "NaN");
}

TEST(Decimal, OrdersNumbersWithNaNFirst)
{
    std::vector<Decimal> values
        = { decimal("1"), decimal("-1e100"), decimal("0"), Decimal::notANumber(), decimal("0.5"), decimal("-1") };
    // Sorting needs a consistent order for all values, so NaN comes before every number and equals
    // itself. The NaN of a double, which is unordered, would break the sort.
    std::sort(values.begin(), values.end());
    std::vector<std::string> texts;
    for (auto& value : values)
        texts.push_back(value.toString());
    EXPECT_EQ(texts, (std::vector<std::string> { "NaN", "-1" + zeros(100), "-1", "0", "0.5", "1" }));

    // Equality goes by value, however many zeros were written.
    EXPECT_EQ(decimal("1.50").compare(decimal("1.5")), 0);
    EXPECT_EQ(decimal("-2").compare(decimal("-10")), 1);
    EXPECT_EQ(decimal("1e127").compare(decimal("1e128")), -1);
    EXPECT_EQ(Decimal::notANumber().compare(decimal("abc")), 0);
    EXPECT_LT(Decimal::notANumber(), decimal("-1e100"));
}

TEST(Decimal, ConvertsToDoubleAndInteger)
{
    // The conversion gives the same double as the literal, so exact comparison is right here.
    EXPECT_EQ(decimal("59.7").doubleValue(), 59.7);
    EXPECT_EQ(decimal("-0.1").doubleValue(), -0.1);
    EXPECT_TRUE(std::isnan(Decimal::notANumber().doubleValue()));

    // The fraction is cut off towards zero. Values beyond the integer range stop at its nearest
    // end, and NaN gives 0.
    EXPECT_EQ(decimal("-7.9").integerValue(), -7);
    EXPECT_EQ(decimal("12e3").integerValue(), 12000);
    EXPECT_EQ(decimal("0.999").integerValue(), 0);
    EXPECT_EQ(decimal("1e30").integerValue(), std::numeric_limits<long long>::max());
    EXPECT_EQ(decimal("-1e30").integerValue(), std::numeric_limits<long long>::min());
    EXPECT_EQ(Decimal::notANumber().integerValue(), 0);
}
