/*
 * Pins how amounts held as text are calculated, checked and shown, and how server dates are
 * reworded for the screen. The tests walk tables of inputs and expected results, mostly with a
 * trace or message that tells which row failed. The answers for an unusable amount differ by
 * layer: arithmetic gives "NaN", display gives "0.00" or "--", and readers give an empty optional.
 * The date tests also change process-wide state, the default time zone and the clock, and put it
 * back at the end.
 */
#include "src/foundation/Date.h"
#include "src/foundation/TLBMoneyCompute.h"

#include "platform/core/Clock.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/core/NSTimeZone.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <tuple>

using namespace TLBMoneyCompute;

TEST(TLBMoneyCompute, ExactDecimalArithmeticOnTexts)
{
    struct Case {
        const char* name;
        std::string result;
        const char* expected;
    };
    // A calculated result loses its trailing zeros (19.90 times 3 is "59.7"), but where there is
    // nothing to calculate with, the first text comes back untouched: "7.10" keeps its zero and "
    // 10.50" even its space. Division by any spelling of zero takes that second path. Quotients
    // keep 38 significant digits, and the zero before the point in 2/3 is not one of them. Doubles
    // enter through a short decimal text, so 0.1 + 0.2, which is 0.30000000000000004 in binary,
    // counts as 0.3.
    const Case cases[] = {
        { "no floating point", addNumberWithString("0.1", "0.2"), "0.3" },
        { "subtract", subtractNumberWithString("100", "0.01"), "99.99" },
        { "negative", subtractNumberWithString("1", "1.5"), "-0.5" },
        { "no trailing zero", mutiplyNumberWithString("19.90", "3"), "59.7" },
        { "fen to yuan", dividNumberWithString("1999", "100"), "19.99" },
        { "38 digits", dividNumberWithString("10", "3"), "3.3333333333333333333333333333333333333" },
        { "rounded half up", dividNumberWithString("2", "3"), "0.66666666666666666666666666666666666667" },
        { "exponent text", addNumberWithString("1e2", "0.5"), "100.5" },
        { "not a number", addNumberWithString("abc", "1"), "NaN" },
        { "missing argument", addNumberWithString("7.10", std::nullopt), "7.10" },
        { "divide by 0", dividNumberWithString("10", "0"), "10" },
        { "divide by 0.00", dividNumberWithString("10", "0.00"), "10" },
        { "divide by -0", dividNumberWithString(" 10.50", "-0"), " 10.50" },
        { "divide by 0e3", dividNumberWithString("10", "0e3"), "10" },
        { "divide by nothing", dividNumberWithString("10", std::nullopt), "10" },
        { "divide by zero double", dividNumberWithDouble("5", 0.0), "5" },
        { "double text", addNumberWithDouble("1", 0.00001), "1.00001" },
        { "double sixteen digits", addNumberWithDouble("0", 0.1 + 0.2), "0.3" },
        { "two doubles", mutiplyNumberWithDouble(0.1, 3), "0.3" },
        { "two doubles subtract", subtractNumberWithDouble(1, 0.9), "0.1" },
        { "two doubles divide", dividNumberWithDouble(1, 4), "0.25" },
    };
    for (auto& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(test.result, test.expected);
    }
}

TEST(TLBMoneyCompute, ResultsBeyondTheDecimalRangeAnswerNaN)
{
    EXPECT_EQ(mutiplyNumberWithString("1e127", "1e50"), "NaN");
    // The sum is 1e165, which would need a 39-digit coefficient at exponent 127.
    EXPECT_EQ(addNumberWithString("99999999999999999999999999999999999999e127", "1e127"), "NaN");
    // Too small a result is NaN as well, not a silent zero: the product here is 1e-148.
    EXPECT_EQ(mutiplyNumberWithString("1e-128", "1e-20"), "NaN");
    EXPECT_EQ(addNumberWithDouble(1e300, 1), "NaN");
    EXPECT_EQ(dividNumberWithString("1e127", "1e-50"), "NaN");
    // 1e128 fits because the coefficient can take the extra digit, as 10 at exponent 127. The text
    // is written out in full, without an exponent.
    EXPECT_EQ(mutiplyNumberWithString("1e127", "10"), "1" + std::string(128, '0')) << "still in range";
}

TEST(TLBMoneyCompute, TwoPlacesForDisplay)
{
    // The third column is what a screen prints that must not make up a figure the store did not send.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        { "199999.99", "199999.99", "199999.99" },
        { "12.5", "12.50", "12.50" },
        { "3", "3.00", "3.00" },
        { "0", "0.00", "0.00" },
        { "0.005", "0.01", "0.01" },
        { "-0.005", "-0.01", "-0.01" },
        { "2.675", "2.68", "2.68" },
        { "-0.001", "0.00", "0.00" },
        { "", "0.00", "--" },
        { "abc", "0.00", "--" },
    };
    // Halves round away from zero on both sides, so 0.005 becomes 0.01 and -0.005 becomes -0.01.
    // The 2.675 row fails if the amount passes through a double, which holds slightly less and
    // would round to 2.67. A negative amount that rounds to zero loses its sign.
    for (auto& [amount, expected, orUnknown] : cases) {
        SCOPED_TRACE(amount);
        EXPECT_EQ(TLBMoneyCompute::twoPlaces(amount), expected);
        EXPECT_EQ(TLBMoneyCompute::twoPlacesOrUnknown(amount), orUnknown);
        // The optional form must be empty exactly where the other one prints "--"; the fallback
        // lets both share one column.
        EXPECT_EQ(TLBMoneyCompute::twoPlacesIfKnown(amount).value_or("--"), orUnknown);
    }
    // A count of zero is a known figure and is printed; only an absent one becomes "--".
    EXPECT_EQ(TLBMoneyCompute::countOrUnknown(0), "0");
    EXPECT_EQ(TLBMoneyCompute::countOrUnknown(std::nullopt), "--");
    EXPECT_TRUE(TLBMoneyCompute::isAboveZero("0.01"));
    EXPECT_FALSE(TLBMoneyCompute::isAboveZero("0.00"));
    EXPECT_FALSE(TLBMoneyCompute::isAboveZero("-1"));
    EXPECT_FALSE(TLBMoneyCompute::isAboveZero(""));
}

TEST(TLBMoneyCompute, ADeductionAppliesOnlyAboveZeroAndBelowItsBase)
{
    struct Case {
        const char* amount;
        const char* base;
        bool applies;
    };
    // Both bounds are strict: 99.49 of 99.50 applies, while 99.50 would leave nothing to pay and
    // does not. An unreadable text on either side also means no deduction.
    for (auto row : { Case { "-1", "99.50", false }, Case { "0", "99.50", false }, Case { "0.00", "99.50", false },
             Case { "0.01", "99.50", true }, Case { "99.49", "99.50", true }, Case { "99.50", "99.50", false },
             Case { "100", "99.50", false }, Case { "", "99.50", false }, Case { "5", "", false },
             Case { "abc", "10", false } }) {
        EXPECT_EQ(TLBMoneyCompute::isDeduction(row.amount, row.base), row.applies) << row.amount << " of " << row.base;
    }
    // In fen: the top-up coupon of -500 or of the whole price is no coupon.
    for (auto [amount, base, applies] : { std::tuple { -500LL, 9950LL, false }, { 0LL, 9950LL, false },
             { 500LL, 9950LL, true }, { 9950LL, 9950LL, false }, { 9951LL, 9950LL, false } }) {
        // The integer form keeps the same strict bounds as the text form.
        EXPECT_EQ(TLBMoneyCompute::isDeduction(amount, base), applies) << amount << " of " << base;
    }
}

TEST(TLBMoneyCompute, AmountTextsTakeDigitsOnePointAndTheirPlaces)
{
    struct Case {
        const char* text;
        // The most digits allowed after the point. With 0 the point itself is refused, so "12."
        // passes for 2 places and fails for 0.
        int places;
        bool allowed;
    };
    // Unfinished input such as "", "12." and ".5" has to pass, or a person could not type on to a
    // full amount.
    for (auto row : { Case { "", 2, true }, Case { "12", 2, true }, Case { "12.", 2, true }, Case { "12.34", 2, true },
             Case { ".5", 2, true }, Case { "12.345", 2, false }, Case { "1e3", 2, false }, Case { "-5", 2, false },
             Case { " 12", 2, false }, Case { "1.2.3", 2, false }, Case { "12", 0, true }, Case { "12.", 0, false },
             Case { "１２", 2, false } }) {
        EXPECT_EQ(TLBMoneyCompute::isAmountText(row.text, row.places), row.allowed) << row.text << " " << row.places;
    }
    // A change is judged by the whole text it leaves, whatever part of the text it replaces (UTF-16 ranges).
    EXPECT_EQ(TLBMoneyCompute::amountTextAfterChange("12.3", 4, 0, "4", 2), "12.34");
    // An empty optional refuses the change: appending 5 would leave 12.345, which has three
    // places.
    EXPECT_EQ(TLBMoneyCompute::amountTextAfterChange("12.34", 5, 0, "5", 2), std::nullopt);
    EXPECT_EQ(TLBMoneyCompute::amountTextAfterChange("12.34", 0, 5, "1e3", 2), std::nullopt);
    // Deleting two units from index 3 leaves "12.", which is still allowed as unfinished input.
    EXPECT_EQ(TLBMoneyCompute::amountTextAfterChange("12.34", 3, 2, "", 2), "12.");
    EXPECT_EQ(TLBMoneyCompute::amountTextAfterChange("12", 9, 4, "5", 2), "125") << "a range past the end appends";
}

TEST(TLBMoneyCompute, AmountsAreReadAsOneDecimalAndTypedOnesLoseTheirLeadingZeros)
{
    struct Case {
        const char* text;
        // Plain decimal texts stay as they are, even "01000"; other readable forms are rewritten
        // with two places, so "1e3" becomes "1000.00" and ".5" becomes "0.50". Empty means the
        // text is no number, and the text "NaN" counts as none.
        std::optional<std::string> readable;
        // Only zeros that stand before another digit go: "00.5" becomes "0.5" and "000" keeps its
        // last zero. Everything else, signs, spaces and words included, stays untouched.
        const char* typed;
    };
    for (const auto& row :
        { Case { "1280.50", "1280.50", "1280.50" }, Case { "-3", "-3", "-3" }, Case { "1e3", "1000.00", "1e3" },
            Case { " 12.5", "12.50", " 12.5" }, Case { ".5", "0.50", ".5" }, Case { "01000", "01000", "1000" },
            Case { "00.5", "00.5", "0.5" }, Case { "000", "000", "0" }, Case { "0", "0", "0" },
            Case { "", std::nullopt, "" }, Case { "abc", std::nullopt, "abc" }, Case { "NaN", std::nullopt, "NaN" } }) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(TLBMoneyCompute::readableAmount(row.text), row.readable);
        EXPECT_EQ(TLBMoneyCompute::withoutLeadingZeros(row.text), row.typed);
    }
}

// A reply's amount field over the values a hostile or broken reply puts there: every digit, never an exponent form.
TEST(TLBMoneyCompute, AReplysAmountFieldIsReadableWhateverItsSize)
{
    struct Case {
        const char* name;
        Json value;
        std::string readable;
    };
    // The lowest 64-bit integer has no positive counterpart in its own type, so a conversion that
    // negates it first would overflow.
    const Case cases[] = {
        { "a price", 12.5, "12.5" },
        { "a text price", "19.90", "19.90" },
        { "the lowest 64-bit integer", std::numeric_limits<long long>::min(), "-9223372036854775808" },
        { "the highest 64-bit integer", std::numeric_limits<long long>::max(), "9223372036854775807" },
        // The parser keeps 2^64 as a double, so its last digits are the double's.
        { "2^64", JsonDescription::parse("18446744073709551616").value_or(Json()), "18446744073709552000" },
        { "a double past 2^64", 1.234567890123457e+29, "123456789012345700000000000000" },
        { "a tiny fraction", 1.5e-7, "0.00" },
        { "a text in an exponent form", "1e30", "1000000000000000000000000000000.00" },
        { "a negative text", "-5", "-5" },
        { "a text of no number", "abc", "abc" },
        { "a fraction", 3.7, "3.7" },
        { "nothing", nullptr, "" },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // This form takes the object and a field name and answers a plain string. A null gives an
        // empty text and "abc" comes back as it is, where the form for a single text gives an
        // empty optional.
        auto shown = TLBMoneyCompute::readableAmount(Json { { "amount", row.value } }, "amount");
        EXPECT_EQ(shown, row.readable);
        EXPECT_EQ(shown.find("e+"), std::string::npos);
    }
}

TEST(Date, ServerDatesReformattedForDisplay)
{
    struct Case {
        const char* text;
        const char* target;
        std::optional<std::string> expected;
    };
    // With no source format given, a full date and time or a bare date is read. Other separators
    // or missing seconds give an empty optional, not a guess.
    const Case cases[] = {
        { "2015-10-30 12:34:56", "yyyy年MM月dd日", "2015年10月30日" },
        { "2015-10-30", "yyyy.MM.dd", "2015.10.30" },
        { "2015-10-30 12:34:56", "HH:mm", "12:34" },
        { "2015-10-30", "EEE", "Fri" },
        { "2015/10/30", "yyyy.MM.dd", std::nullopt },
        { "2015-10-30 12:34", "HH:mm", std::nullopt },
    };
    for (auto& test : cases) {
        SCOPED_TRACE(test.text);
        EXPECT_EQ(Date::getTimeType(test.text, test.target), test.expected);
    }
    // The third argument is the format to read with, in place of the default ones.
    EXPECT_EQ(Date::getTimeType("30/10/2015", "yyyy-MM-dd", "dd/MM/yyyy"), "2015-10-30");

    // The time of day survives a change of zone: reading and writing use the same device zone.
    ASSERT_TRUE(NSTimeZone::setDefaultTimeZoneName("America/New_York"));
    // Half past midnight makes a mismatch visible in the date too: read as UTC and written in New
    // York, four hours behind on that day, it would become 2015-10-29 20:30.
    EXPECT_EQ(Date::getTimeType("2015-10-30 00:30:00", "yyyy-MM-dd HH:mm"), "2015-10-30 00:30");
    // The default zone is shared by the whole process, so later tests would otherwise run in New
    // York time.
    NSTimeZone::resetForTesting();
}

// A day the server named from the day of its reply is named again from the phone's today when shown; the month's end
// is no border.
TEST(Date, ADayNamedFromTheReplysDayIsNamedAgainFromTodayWhenShown)
{
    NSDateFormatter reader;
    reader.setLocale("en_US");
    reader.setDateFormat("yyyy-MM-dd HH:mm:ss");
    struct Case {
        const char* now;
        const char* date;
        const char* given;
        const char* shown;
    };
    // The name follows the distance from now to the date. For 2027-01-02, ten minutes into January
    // 1 the day after tomorrow has become tomorrow, and once the day has passed its weekday is
    // shown. A date that cannot be read keeps the name it was given.
    const Case cases[] = {
        { "2026-12-31 23:50:00", "2027-01-02", "后天", "后天" },
        { "2027-01-01 00:10:00", "2027-01-02", "后天", "明天" },
        { "2027-01-02 08:00:00", "2027-01-02 19:30:00", "后天", "今天" },
        { "2027-01-03 08:00:00", "2027-01-02", "明天", "周六" },
        { "2027-01-01 00:10:00", "2027-01-08", "周五", "周五" },
        { "2027-01-01 00:10:00", "not a date", "明天", "明天" },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.now) + " " + row.date);
        // The parsed date is dereferenced unchecked, so each text in the now column must match the
        // reader's format exactly.
        Clock::useManual(reader.dateFromString(row.now)->timeIntervalSince1970());
        EXPECT_EQ(Date::dayNameNow(row.date, row.given), row.shown);
    }
    // A failed EXPECT does not leave the loop, so this line is still reached and later tests do
    // not inherit the last row's time.
    Clock::useReal();
}
