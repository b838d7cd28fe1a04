/*
 * Calculates with amounts held as text, formats them for display and checks typed ones. The
 * arithmetic functions turn doubles into text first and meet in compute, which parses both sides,
 * applies one Decimal operation and writes the result. Formatting meets in fixedPlaces, which
 * shows NaN as zero, so the functions that report an unknown figure must test for NaN before they
 * call it.
 */
#include "src/foundation/TLBMoneyCompute.h"

#include "platform/core/Decimal.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace TLBMoneyCompute {

namespace {

    using Operation = Decimal (Decimal::*)(const Decimal&) const;

    // The platform number's description of a double.
    std::string textOfDouble(double value) { return JsonDescription::describe(Json(value)); }

    // Out-of-range results come back as NaN from the decimal type, never as a failure of the process.
    std::string compute(std::string_view receiver, std::optional<std::string_view> argument, Operation operation)
    {
        // The receiver comes back exactly as written, so "1.50" stays "1.50", whereas adding "0"
        // to it gives "1.5".
        if (!argument)
            return std::string(receiver);
        return (Decimal::fromString(receiver).*operation)(Decimal::fromString(*argument)).toString();
    }

}

std::string addNumberWithString(std::string_view receiver, std::optional<std::string_view> argument)
{
    return compute(receiver, argument, &Decimal::add);
}

std::string addNumberWithDouble(std::string_view receiver, double argument)
{
    return addNumberWithString(receiver, textOfDouble(argument));
}

std::string addNumberWithDouble(double receiver, double argument)
{
    // Going through text keeps binary fractions out of the sum: 0.1 and 0.2 enter as "0.1" and
    // "0.2" and give "0.3".
    return addNumberWithString(textOfDouble(receiver), textOfDouble(argument));
}

std::string subtractNumberWithString(std::string_view receiver, std::optional<std::string_view> argument)
{
    return compute(receiver, argument, &Decimal::subtract);
}

std::string subtractNumberWithDouble(std::string_view receiver, double argument)
{
    return subtractNumberWithString(receiver, textOfDouble(argument));
}

std::string subtractNumberWithDouble(double receiver, double argument)
{
    return subtractNumberWithString(textOfDouble(receiver), textOfDouble(argument));
}

std::string mutiplyNumberWithString(std::string_view receiver, std::optional<std::string_view> argument)
{
    return compute(receiver, argument, &Decimal::multiply);
}

std::string mutiplyNumberWithDouble(std::string_view receiver, double argument)
{
    return mutiplyNumberWithString(receiver, textOfDouble(argument));
}

std::string mutiplyNumberWithDouble(double receiver, double argument)
{
    return mutiplyNumberWithString(textOfDouble(receiver), textOfDouble(argument));
}

std::string dividNumberWithString(std::string_view receiver, std::optional<std::string_view> argument)
{
    // The divisor is compared as a number, so "0.00" counts as zero too.
    if (argument && Decimal::fromString(*argument).isZero())
        return std::string(receiver);
    return compute(receiver, argument, &Decimal::divide);
}

std::string dividNumberWithDouble(std::string_view receiver, double argument)
{
    return dividNumberWithString(receiver, textOfDouble(argument));
}

std::string dividNumberWithDouble(double receiver, double argument)
{
    return dividNumberWithString(textOfDouble(receiver), textOfDouble(argument));
}

std::string twoPlaces(std::string_view amount) { return twoPlaces(Decimal::fromString(amount)); }

std::string twoPlaces(const Decimal& amount) { return fixedPlaces(amount, 2); }

std::string fixedPlaces(const Decimal& amount, int places)
{
    auto value = amount.isNaN() ? Decimal::zero() : amount;
    auto rounded = value.roundedToScale(places, RoundingMode::Plain);
    // Rounding can itself leave the decimal range, so NaN is tested a second time.
    if (rounded.isNaN())
        rounded = Decimal::zero();
    auto text = rounded.toString();
    // A small negative such as -0.004 rounds to zero; dropping the sign keeps it from showing as
    // "-0.00".
    if (text == "-0")
        text = "0";
    // This return also keeps a negative count from becoming a huge unsigned one in the casts
    // below.
    if (places <= 0)
        return text;
    auto point = text.find('.');
    if (point == std::string::npos)
        return text + "." + std::string(static_cast<size_t>(places), '0');
    auto decimals = static_cast<size_t>(places);
    // "12.5" has one decimal, so for two places one zero is added. The min keeps the unsigned
    // subtraction from going below zero.
    text.append(decimals - std::min(decimals, text.size() - point - 1), '0');
    return text;
}

Decimal amountOf(const Json& value) { return JsonNumber::amount(value); }

bool isAboveZero(std::string_view amount)
{
    auto value = Decimal::fromString(amount);
    // NaN has no order, so it is ruled out before the comparison.
    return !value.isNaN() && value.compare(Decimal::zero()) > 0;
}

bool isDeduction(std::string_view amount, std::string_view base)
{
    auto value = Decimal::fromString(amount);
    auto whole = Decimal::fromString(base);
    if (value.isNaN() || whole.isNaN())
        return false;
    return value.compare(Decimal::zero()) > 0 && value.compare(whole) < 0;
}

bool isDeduction(long long amountFen, long long baseFen) { return amountFen > 0 && amountFen < baseFen; }

bool isAmountText(std::string_view text, int places)
{
    bool seenPoint = false;
    int decimals = 0;
    for (char character : text) {
        if (character == '.') {
            if (seenPoint || places <= 0)
                return false;
            seenPoint = true;
            continue;
        }
        if (character < '0' || character > '9')
            return false;
        // The counter only advances once the point has been seen, so digits of the whole part are
        // not limited.
        if (seenPoint && ++decimals > places)
            return false;
    }
    return true;
}

std::optional<std::string> twoPlacesIfKnown(std::string_view amount)
{
    auto text = twoPlacesOrUnknown(Decimal::fromString(amount));
    // The comparison cannot hit a real amount, because twoPlaces writes digits and never just two
    // dashes.
    if (text == unknownFigure)
        return std::nullopt;
    return text;
}

std::string twoPlacesOrUnknown(std::string_view amount) { return twoPlacesOrUnknown(Decimal::fromString(amount)); }

std::string twoPlacesOrUnknown(const Decimal& amount)
{
    // The second test catches an amount that is readable but leaves the range when rounded;
    // twoPlaces would show it as "0.00".
    if (amount.isNaN() || amount.roundedToScale(2, RoundingMode::Plain).isNaN())
        return std::string(unknownFigure);
    return twoPlaces(amount);
}

std::string countOrUnknown(std::optional<long long> count)
{
    // A count of 0 prints as "0"; only an empty optional is unknown.
    return count ? std::to_string(*count) : std::string(unknownFigure);
}

std::string twoPlacesOrAsGiven(std::string_view amount)
{
    auto value = Decimal::fromString(amount);
    return value.isNaN() ? std::string(amount) : twoPlaces(value);
}

std::string withoutLeadingZeros(std::string_view text)
{
    size_t first = 0;
    // Stops at the last character and before a point, so one zero survives: "00.5" loses its first
    // zero, then the "." ends the loop.
    while (first + 1 < text.size() && text[first] == '0' && text[first + 1] != '.')
        ++first;
    return std::string(text.substr(first));
}

std::optional<std::string> readableAmount(std::string_view text)
{
    auto value = Decimal::fromString(text);
    if (value.isNaN())
        return std::nullopt;
    // isAmountText accepts no sign, so the minus is dropped for the test only; the text returned
    // still has it.
    auto digits = text.starts_with('-') ? text.substr(1) : text;
    // A text starting with a point is not kept as written: ".5" goes on to twoPlaces and becomes
    // "0.50".
    if (!digits.empty() && digits.front() != '.' && isAmountText(digits, Decimal::maximumDigits))
        return std::string(text);
    return twoPlaces(value);
}

std::string readableAmount(const Json& value, std::string_view key)
{
    auto text = JsonField::textOrNumber(value, key);
    return readableAmount(text).value_or(text);
}

std::optional<std::string> amountTextAfterChange(
    const std::string& text, size_t location, size_t length, const std::string& replacement, int places)
{
    // The range counts UTF-16 units while the string is cut by bytes, so both ends are converted,
    // then held within the text.
    auto start = std::min(Text::utf16OffsetToByteOffset(text, location), text.size());
    auto end = std::min(Text::utf16OffsetToByteOffset(text, location + length), text.size());
    // Replacing one unit at 3 of "12.5" with "75" gives "12.75". Should location + length wrap
    // around, the end falls before the start; the max then makes the change a plain insertion
    // instead of repeating text.
    auto changed = text.substr(0, start) + replacement + text.substr(std::max(start, end));
    if (!isAmountText(changed, places))
        return std::nullopt;
    return changed;
}
}
