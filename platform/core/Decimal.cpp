/*
 * Turns texts, integers and doubles into decimal values, calculates with them and writes them back
 * as text or numbers. Public operations expand the mantissa into a digit text, work on whole
 * numbers through the helpers below, and hand digits, exponent and sign to fromDigits, which
 * brings the result into range and canonical form. NaN operands are sorted out before any digits
 * are touched. The digit texts carry no sign, so callers settle signs first. Values are immutable
 * here: each operation answers a new one, and no state is shared.
 */
#include "platform/core/Decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

// Arithmetic is done exactly on decimal digit texts (most significant digit first) and rounded once at the end:
// operands have at most 38 digits and exponents within 256 of each other, so the texts stay a few hundred
// digits long at most, and a single rounding step can never round twice.

namespace {

// Zero becomes the empty text, which is how the helpers and fromDigits recognise it.
void stripLeadingZeros(std::string& digits)
{
    auto first = digits.find_first_not_of('0');
    digits.erase(0, first == std::string::npos ? digits.size() : first);
}

// Compares two magnitudes written without leading zeros.
int compareDigits(const std::string& a, const std::string& b)
{
    // Without leading zeros the longer text is the larger number; "099" against "10" would come
    // out wrong, so callers strip first.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    // At equal length, character order is numeric order. The result is reduced to -1, 0 or 1
    // because string::compare promises only a sign.
    int order = a.compare(b);
    return (order > 0) - (order < 0);
}

std::string addDigits(const std::string& a, const std::string& b)
{
    std::string sum;
    int carry = 0;
    // The carry keeps the loop going past both texts: "95" + "7" collects 2, 0, 1 and is reversed
    // to "102". An empty text adds nothing.
    for (size_t i = 0; i < a.size() || i < b.size() || carry; ++i) {
        int digit = carry;
        if (i < a.size())
            digit += a[a.size() - 1 - i] - '0';
        if (i < b.size())
            digit += b[b.size() - 1 - i] - '0';
        sum.push_back(static_cast<char>('0' + digit % 10));
        carry = digit / 10;
    }
    std::reverse(sum.begin(), sum.end());
    return sum;
}

// a − b for a ≥ b; the result has no leading zeros.
std::string subtractDigits(const std::string& a, const std::string& b)
{
    std::string difference(a);
    int borrow = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        // Works from the last digit, treating b as zero beyond its length: in "102" − "7" the
        // borrow runs through the middle zero, giving "095", stripped to "95". Equal operands give
        // the empty text.
        int digit = a[a.size() - 1 - i] - '0' - borrow - (i < b.size() ? b[b.size() - 1 - i] - '0' : 0);
        borrow = digit < 0;
        if (digit < 0)
            digit += 10;
        difference[a.size() - 1 - i] = static_cast<char>('0' + digit);
    }
    stripLeadingZeros(difference);
    return difference;
}

std::string multiplyDigits(const std::string& a, const std::string& b)
{
    // Each digit product goes into column i + j + 1, and carries are settled afterwards; column 0
    // receives only a carry. "12" × "34" fills 0, 3, 10, 8 and becomes "0408", so the product may
    // start with a zero that fromDigits strips.
    std::vector<int> columns(a.size() + b.size(), 0);
    for (size_t i = a.size(); i-- > 0;) {
        for (size_t j = b.size(); j-- > 0;)
            columns[i + j + 1] += (a[i] - '0') * (b[j] - '0');
    }
    std::string product(columns.size(), '0');
    int carry = 0;
    for (size_t i = columns.size(); i-- > 0;) {
        int digit = columns[i] + carry;
        product[i] = static_cast<char>('0' + digit % 10);
        carry = digit / 10;
    }
    return product;
}

// Adds one unit in the last place.
void incrementDigits(std::string& digits)
{
    // Nines turn to zeros until a digit can take the one: "199" becomes "200". If all were nines,
    // the text grows by a digit: "99" becomes "100".
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}

// Drops the last `count` digits of a magnitude and answers what is kept, rounded by `mode`. When more digits are
// dropped than there are, the dropped part stands for leading zeros followed by all the digits.
std::string dropDigits(const std::string& digits, long long count, RoundingMode mode, bool isNegative)
{
    bool dropsAll = count >= static_cast<long long>(digits.size());
    size_t kept = dropsAll ? 0 : digits.size() - static_cast<size_t>(count);
    std::string result = digits.substr(0, kept);
    // The first dropped digit decides about halves, and the rest only tells whether the dropped
    // part is exactly a half. Dropping two digits of "1250" keeps "12" with '5' and a zero rest:
    // Plain gives "13", Bankers "12". Dropping three digits of "7" means 0.007, so the first
    // dropped digit is '0' and the 7 belongs to the rest.
    char firstDropped = count > static_cast<long long>(digits.size()) ? '0' : digits[kept];
    size_t restStart = count > static_cast<long long>(digits.size()) ? 0 : kept + 1;
    bool restIsNonZero = restStart < digits.size() && digits.find_first_not_of('0', restStart) != std::string::npos;
    bool droppedNonZero = firstDropped != '0' || restIsNonZero;
    // An empty kept part counts as zero and so as even: Bankers takes 0.5 to 0.
    bool keptIsOdd = !result.empty() && (result.back() - '0') % 2 == 1;

    bool roundsUp = false;
    switch (mode) {
    case RoundingMode::Plain:
        roundsUp = firstDropped >= '5';
        break;
    case RoundingMode::Down:
        // Cutting digits moves a value toward zero, which is already downward for a positive one;
        // only a negative magnitude has to grow, as when -1.21 becomes -1.3 at one decimal. Up is
        // the mirror image.
        roundsUp = isNegative && droppedNonZero;
        break;
    case RoundingMode::Up:
        roundsUp = !isNegative && droppedNonZero;
        break;
    case RoundingMode::Bankers:
        roundsUp = firstDropped > '5' || (firstDropped == '5' && (restIsNonZero || keptIsOdd));
        break;
    }
    if (roundsUp) {
        if (result.empty())
            result = "1";
        else
            incrementDigits(result);
    }
    return result;
}

// Fits 128 bits only up to an exponent of 38, so the caller checks that bound first.
unsigned __int128 powerOfTen(int exponent)
{
    unsigned __int128 power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

bool isAsciiSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

}

Decimal Decimal::notANumber()
{
    Decimal result;
    result._isNaN = true;
    return result;
}

Decimal Decimal::fromDigits(std::string digits, long long exponent, bool isNegative)
{
    // Must come first: the digit count below is compared with the 38-digit limit, and leading
    // zeros would cost real digits.
    stripLeadingZeros(digits);
    if (digits.empty())
        return zero();

    long long size = static_cast<long long>(digits.size());
    // Takes the larger of two needs, too many digits and too small an exponent, so that one
    // rounding meets both. "15" at exponent -129 needs one digit dropped and becomes "2" at -128.
    long long drop = std::max({ 0LL, size - maximumDigits, minimumExponent - exponent });
    if (drop > 0) {
        digits = dropDigits(digits, drop, RoundingMode::Plain, isNegative);
        exponent += drop;
        // Underflow: nothing of the value survives at the smallest exponent.
        if (digits.empty())
            return notANumber();
    }
    // Gives equal values one form: "1200" at exponent 0 becomes "12" at 2. It also shortens the
    // 39-digit text left when rounding carries through 38 nines.
    while (digits.size() > 1 && digits.back() == '0' && exponent < maximumExponent) {
        digits.pop_back();
        ++exponent;
    }
    // A value above the exponent range still fits while its mantissa can take the surplus as zeros.
    while (exponent > maximumExponent && digits.size() < static_cast<size_t>(maximumDigits)) {
        // For example, "5" at exponent 130 becomes "5000" at 127.
        digits.push_back('0');
        --exponent;
    }
    // The length test catches a carry to 39 digits when the exponent is already at its maximum and
    // no zero could be stripped.
    if (exponent > maximumExponent || digits.size() > static_cast<size_t>(maximumDigits))
        return notANumber();

    Decimal result;
    for (char digit : digits)
        result._mantissa = result._mantissa * 10 + static_cast<unsigned>(digit - '0');
    result._exponent = static_cast<int>(exponent);
    result._isNegative = isNegative;
    return result;
}

// Gives the empty text for a zero mantissa, so callers that print must handle zero themselves.
std::string Decimal::mantissaDigits() const
{
    std::string digits;
    for (auto rest = _mantissa; rest != 0; rest /= 10)
        digits.push_back(static_cast<char>('0' + static_cast<int>(rest % 10)));
    std::reverse(digits.begin(), digits.end());
    return digits;
}

Decimal Decimal::fromString(std::string_view text)
{
    while (!text.empty() && isAsciiSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isAsciiSpace(text.back()))
        text.remove_suffix(1);

    size_t i = 0;
    bool isNegative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        isNegative = text[i++] == '-';

    // The point is not stored; each digit after it lowers the exponent instead. "-1.50e3" collects
    // "150" with exponent -2, and the written 3 raises it to 1, giving -1500. "5." and ".5" are
    // accepted, while "." alone has no digits and gives NaN.
    std::string digits;
    long long exponent = 0;
    bool sawPoint = false;
    for (; i < text.size(); ++i) {
        if (isAsciiDigit(text[i])) {
            digits.push_back(text[i]);
            if (sawPoint)
                --exponent;
        } else if (text[i] == '.' && !sawPoint) {
            sawPoint = true;
        } else {
            break;
        }
    }
    if (digits.empty())
        return notANumber();

    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool exponentIsNegative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            exponentIsNegative = text[i++] == '-';
        bool sawExponentDigit = false;
        long long written = 0;
        for (; i < text.size() && isAsciiDigit(text[i]); ++i) {
            sawExponentDigit = true;
            // Far beyond the range already; capping keeps an absurd exponent text from overflowing.
            if (written < 1'000'000'000LL)
                written = written * 10 + (text[i] - '0');
        }
        if (!sawExponentDigit)
            return notANumber();
        exponent += exponentIsNegative ? -written : written;
    }
    // A second point, a unit or inner white space stops the scan early and is caught here.
    if (i != text.size())
        return notANumber();
    return fromDigits(std::move(digits), exponent, isNegative);
}

Decimal Decimal::fromInteger(long long value)
{
    bool isNegative = value < 0;
    // Negating as unsigned keeps the smallest long long, whose magnitude does not fit the signed
    // type, from overflowing.
    unsigned long long magnitude = isNegative ? 0ULL - static_cast<unsigned long long>(value) : value;
    return fromDigits(std::to_string(magnitude), 0, isNegative);
}

Decimal Decimal::fromDouble(double value)
{
    if (!std::isfinite(value))
        return notANumber();
    char buffer[64];
    // The scientific form: the plain one writes every digit of a large whole number (7.859155078154275e+17 as
    // 785915507815427456), which is no longer the shortest that reads back.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::scientific);
    if (error != std::errc())
        return notANumber();
    return fromString(std::string_view(buffer, static_cast<size_t>(end - buffer)));
}

std::string Decimal::toString() const
{
    if (_isNaN)
        return "NaN";
    if (_mantissa == 0)
        return "0";
    std::string digits = mantissaDigits();
    std::string text = _isNegative ? "-" : "";
    if (_exponent >= 0)
        return text + digits + std::string(static_cast<size_t>(_exponent), '0');
    // With exponent -2, 12345 is split into "123.45"; with exponent -3, 5 has too few digits and
    // is padded to "0.005".
    auto fractionDigits = static_cast<size_t>(-_exponent);
    if (digits.size() > fractionDigits)
        return text + digits.substr(0, digits.size() - fractionDigits) + "."
            + digits.substr(digits.size() - fractionDigits);
    return text + "0." + std::string(fractionDigits - digits.size(), '0') + digits;
}

std::string Decimal::moneyText() const
{
    auto text = roundedToScale(2, RoundingMode::Plain).toString();
    if (_isNaN)
        return text;
    auto point = text.find('.');
    if (point == std::string::npos)
        return text + ".00";
    // Rounding left one or two decimals, so the count cannot go below zero: "12.5" gets one zero,
    // "12.25" none.
    text.append(2 - (text.size() - point - 1), '0');
    return text;
}

Decimal Decimal::add(const Decimal& other) const
{
    if (_isNaN || other._isNaN)
        return notANumber();
    // Padding the operand with the larger exponent brings both to the same unit: 1.5 + 0.25
    // becomes "150" + "25" at exponent -2.
    int exponent = std::min(_exponent, other._exponent);
    std::string a = mantissaDigits() + std::string(static_cast<size_t>(_exponent - exponent), '0');
    std::string b = other.mantissaDigits() + std::string(static_cast<size_t>(other._exponent - exponent), '0');
    // A padded zero is a run of zeros and must become empty again before compareDigits sees it.
    stripLeadingZeros(a);
    stripLeadingZeros(b);
    if (_isNegative == other._isNegative)
        return fromDigits(addDigits(a, b), exponent, _isNegative);
    int order = compareDigits(a, b);
    if (order == 0)
        return zero();
    // With opposite signs the larger magnitude is the minuend, as subtractDigits requires, and
    // lends its sign to the result.
    if (order > 0)
        return fromDigits(subtractDigits(a, b), exponent, _isNegative);
    return fromDigits(subtractDigits(b, a), exponent, other._isNegative);
}

Decimal Decimal::subtract(const Decimal& other) const
{
    Decimal negated = other;
    // Zero keeps its positive sign; a negative zero would compare as less than zero.
    if (!negated._isNaN && negated._mantissa != 0)
        negated._isNegative = !negated._isNegative;
    return add(negated);
}

Decimal Decimal::multiply(const Decimal& other) const
{
    if (_isNaN || other._isNaN)
        return notANumber();
    if (_mantissa == 0 || other._mantissa == 0)
        return zero();
    return fromDigits(multiplyDigits(mantissaDigits(), other.mantissaDigits()),
        static_cast<long long>(_exponent) + other._exponent, _isNegative != other._isNegative);
}

Decimal Decimal::divide(const Decimal& divisor) const
{
    if (_isNaN || divisor._isNaN || divisor._mantissa == 0)
        return notANumber();
    if (_mantissa == 0)
        return zero();

    // Long division, one quotient digit at a time, until the division is exact or the quotient has one digit
    // more than can be kept: with Plain rounding that extra digit alone decides which way to round.
    std::string dividend = mantissaDigits();
    std::string denominator = divisor.mantissaDigits();
    std::string quotient;
    std::string remainder;
    long long appendedZeros = 0;
    size_t next = 0;
    while (quotient.size() <= static_cast<size_t>(maximumDigits)) {
        if (next < dividend.size()) {
            remainder.push_back(dividend[next++]);
        } else if (remainder.empty()) {
            // An empty remainder with no dividend digits left means the division is exact. 1 / 8
            // appends three zeros, collects "125" and ends here with exponent -3.
            break;
        } else {
            remainder.push_back('0');
            ++appendedZeros;
        }
        stripLeadingZeros(remainder);
        int digit = 0;
        // Runs at most nine times, because the remainder was below the denominator before its new
        // digit arrived.
        while (compareDigits(remainder, denominator) >= 0) {
            remainder = subtractDigits(remainder, denominator);
            ++digit;
        }
        // Skips zeros only before the first significant digit, so they do not use up the
        // quotient's length; later zeros hold a place.
        if (!quotient.empty() || digit != 0)
            quotient.push_back(static_cast<char>('0' + digit));
    }
    // The dividend (at most 38 digits) is always used up before the quotient can reach 39 digits, so the
    // quotient counts units of 10^-appendedZeros of the mantissa ratio.
    return fromDigits(std::move(quotient), static_cast<long long>(_exponent) - divisor._exponent - appendedZeros,
        _isNegative != divisor._isNegative);
}

int Decimal::compare(const Decimal& other) const
{
    if (_isNaN)
        return other._isNaN ? 0 : -1;
    if (other._isNaN)
        return 1;
    // Zero is never negative, so differing signs settle the order without looking at digits.
    if (_isNegative != other._isNegative)
        return _isNegative ? -1 : 1;
    int exponent = std::min(_exponent, other._exponent);
    std::string a = mantissaDigits() + std::string(static_cast<size_t>(_exponent - exponent), '0');
    std::string b = other.mantissaDigits() + std::string(static_cast<size_t>(other._exponent - exponent), '0');
    stripLeadingZeros(a);
    stripLeadingZeros(b);
    int order = compareDigits(a, b);
    // Of two negative numbers the one with the larger magnitude is the smaller.
    return _isNegative ? -order : order;
}

Decimal Decimal::roundedToScale(int scale, RoundingMode mode) const
{
    if (_isNaN || _mantissa == 0)
        return *this;
    // The exponent of the last digit kept.
    long long lastKept = -static_cast<long long>(scale);
    if (_exponent >= lastKept)
        return *this;
    // With Bankers, -2.345 at scale 2 drops one digit, keeps the even "234" and gives -2.34. If
    // nothing is kept, fromDigits answers a positive zero.
    return fromDigits(dropDigits(mantissaDigits(), lastKept - _exponent, mode, _isNegative), lastKept, _isNegative);
}

double Decimal::doubleValue() const
{
    if (_isNaN)
        return std::numeric_limits<double>::quiet_NaN();
    std::string text = toString();
    double value = 0;
    // from_chars ignores the locale and rounds to the nearest double; each Decimal's magnitude
    // lies within the range of double.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

long long Decimal::integerValue() const
{
    if (_isNaN || _mantissa == 0)
        return 0;
    unsigned __int128 magnitude = _mantissa;
    // Anything above this is clamped, so scaling up can stop there without overflowing.
    const unsigned __int128 limit = static_cast<unsigned __int128>(1) << 64;
    // A mantissa has at most 38 digits, so a larger shift leaves no integer part; testing that
    // first also keeps powerOfTen within 128 bits.
    if (_exponent < 0)
        magnitude = -_exponent > maximumDigits ? 0 : magnitude / powerOfTen(-_exponent);
    for (int i = 0; i < _exponent && magnitude < limit; ++i)
        magnitude *= 10;

    const auto largest = static_cast<unsigned __int128>(std::numeric_limits<long long>::max());
    if (!_isNegative)
        return magnitude > largest ? std::numeric_limits<long long>::max() : static_cast<long long>(magnitude);
    // A magnitude of exactly 2^63 also lands here, and the minimum is its exact value; whatever
    // passes can be negated without overflow.
    if (magnitude > largest)
        return std::numeric_limits<long long>::min();
    return -static_cast<long long>(magnitude);
}
