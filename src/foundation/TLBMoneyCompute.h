#pragma once

#include "platform/core/Json.h"

#include <optional>
#include <string>
#include <string_view>

class Decimal;

// Exact decimal arithmetic on amounts held as text ("19.90"), on the platform's decimal type: 38 significant
// digits, no fixed scale, "." as the separator everywhere. Results are plain decimal text without trailing
// zeros; a text that is not a number, and a result beyond the decimal range, give "NaN". A missing argument
// answers the receiver unchanged. Doubles enter as the platform number describes them, 8.7 as "8.7"
// (JsonDescription::shortestText). Any thread.
namespace TLBMoneyCompute {

std::string addNumberWithString(std::string_view receiver, std::optional<std::string_view> argument);
std::string addNumberWithDouble(std::string_view receiver, double argument);
std::string addNumberWithDouble(double receiver, double argument);
std::string subtractNumberWithString(std::string_view receiver, std::optional<std::string_view> argument);
std::string subtractNumberWithDouble(std::string_view receiver, double argument);
std::string subtractNumberWithDouble(double receiver, double argument);
std::string mutiplyNumberWithString(std::string_view receiver, std::optional<std::string_view> argument);
std::string mutiplyNumberWithDouble(std::string_view receiver, double argument);
std::string mutiplyNumberWithDouble(double receiver, double argument);
// Dividing by zero answers the receiver unchanged.
std::string dividNumberWithString(std::string_view receiver, std::optional<std::string_view> argument);
std::string dividNumberWithDouble(std::string_view receiver, double argument);
std::string dividNumberWithDouble(double receiver, double argument);

// The amount with exactly two decimals ("12.50"), for "¥%.2f" texts: halves round away from zero, and an amount
// that is missing, not a number or out of range counts as 0 ("0.00").
std::string twoPlaces(std::string_view amount);
std::string twoPlaces(const Decimal& amount);
// What a screen prints for a figure the store did not send (a load that failed, a field its reply lacks), amounts and
// counts alike: a person reads it as unknown, where 0 or 0.00 would read as a fact.
inline constexpr std::string_view unknownFigure = "--";
// The amount with two decimals as twoPlaces writes it, or nothing when it is missing (empty), not a number or out of
// range, so that a caller can tell an amount it does not have from 0.
std::optional<std::string> twoPlacesIfKnown(std::string_view amount);
// twoPlaces, or unknownFigure for an amount twoPlacesIfKnown does not have.
std::string twoPlacesOrUnknown(std::string_view amount);
// The same for an amount already read or worked out: NaN (a figure missing on the way) is unknown.
std::string twoPlacesOrUnknown(const Decimal& amount);
// A count in decimal, or unknownFigure for one that was not sent.
std::string countOrUnknown(std::optional<long long> count);
// A figure of a money row with its two decimals, as every row beside it ("5" as "5.00"); a text that is no amount
// shows as given.
std::string twoPlacesOrAsGiven(std::string_view amount);
// The amount with exactly `places` decimals, as "%.Nf" writes it ("12.000000" for six), by the same rules.
std::string fixedPlaces(const Decimal& amount, int places);
// An amount a reply gives as a number or as text, as a decimal: a number by its shortest text that reads back as the
// same double (8.7, never 8.699999999999999), a text as Decimal::fromString reads it; NaN for anything else.
Decimal amountOf(const Json& value);
// Whether the amount is a number above 0; a missing or unreadable amount is not.
bool isAboveZero(std::string_view amount);

// Whether a coupon, voucher, red packet or discount of `amount` may be taken from `base`: only when it is above 0
// and below the base. Anything else (negative, zero, the whole base or more, unreadable) is no deduction at all.
bool isDeduction(std::string_view amount, std::string_view base);
// The same in whole fen.
bool isDeduction(long long amountFen, long long baseFen);

// Whether a typed or pasted text may stand in an amount field taking `places` decimals: digits with at most one
// ".", and at most `places` digits after it (no point when `places` is 0). The empty text and a text still being
// typed ("12.") pass; "1e3", "-5", " 12" and "12.345" in a two-place field do not.
bool isAmountText(std::string_view text, int places);
// A typed amount as it is ordered and shown: the zeros before its whole part dropped ("01000" as "1000", "00.5" as
// "0.5", "000" as "0"); anything else as typed.
std::string withoutLeadingZeros(std::string_view text);
// An amount a reply gives as text, as a person reads it: a plain decimal text ("1280.50", "-3") as it is, any other
// text the decimal reader takes ("1e3", " 12.5") as its plain text with two decimals ("1000.00"); nothing when it is
// no number, so that it is neither shown nor compared as one.
std::optional<std::string> readableAmount(std::string_view text);
// A reply's amount field as a person reads it: a text or a number (JsonField::textOrNumber) as readableAmount gives
// it, so that no amount shows in an exponent form whatever its size (1.234567890123457e+29 as
// "123456789012345700000000000000.00", 12.5 as "12.5"); a text that is no number as given, "" when absent.
std::string readableAmount(const Json& value, std::string_view key);
// The text after replacing the UTF-16 `range` of `text` with `replacement`, as a text field would show it, when it
// is an amount text for `places` decimals; nothing when the change must be refused.
std::optional<std::string> amountTextAfterChange(
    const std::string& text, size_t location, size_t length, const std::string& replacement, int places);
}
