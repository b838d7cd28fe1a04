#pragma once

#include <compare>
#include <string>
#include <string_view>

// How roundedToScale treats the digits it drops. Plain rounds halves away from zero, Down toward negative
// infinity, Up toward positive infinity, Bankers halves to the even neighbour.
enum class RoundingMode { Plain, Down, Up, Bankers };

// The platform's decimal number: an exact decimal value of at most 38 significant digits times a power of ten
// from 10^-128 to 10^127, or the not-a-number value. Results that need more digits are rounded to 38 with
// Plain rounding; results beyond the exponent range, and division by zero, give NaN.
//
// NaN orders before every number and equals itself, so that sorting stays well defined.
class Decimal {
public:
    static constexpr int maximumDigits = 38;
    static constexpr int minimumExponent = -128;
    static constexpr int maximumExponent = 127;

    // Zero.
    Decimal() = default;

    // Reads an optional sign, digits with at most one ".", and an optional exponent ("e" or "E", optional sign,
    // digits), with "." as the separator in every locale. Surrounding ASCII white space is trimmed; anything
    // else that is not part of the number (grouping, a trailing unit, an empty text) gives NaN.
    static Decimal fromString(std::string_view text);
    static Decimal fromInteger(long long value);
    // Reads the shortest text that reads back as the same double (0.1 gives exactly 0.1); infinities and NaN
    // give NaN.
    static Decimal fromDouble(double value);
    static Decimal zero() { return {}; }
    static Decimal one() { return fromInteger(1); }
    static Decimal notANumber();

    // Plain decimal text: "-" for negatives, "." as separator, no grouping, no exponent, no trailing zeros
    // after the separator; "0" for zero and "NaN" for NaN.
    std::string toString() const;
    // Money text: the value rounded to two decimals (halves away from zero) and written with exactly two, no
    // grouping, no exponent ("12.50", "-5.00"; "0.00" for zero and for what rounds to it); "NaN" for NaN.
    std::string moneyText() const;

    bool isNaN() const { return _isNaN; }
    bool isZero() const { return !_isNaN && _mantissa == 0; }
    bool isNegative() const { return _isNegative; }

    Decimal add(const Decimal& other) const;
    Decimal subtract(const Decimal& other) const;
    Decimal multiply(const Decimal& other) const;
    Decimal divide(const Decimal& divisor) const;

    // -1, 0 or 1.
    int compare(const Decimal& other) const;

    // Keeps `scale` digits after the separator (a negative scale rounds to tens, hundreds, ...); a value that
    // already fits is answered unchanged.
    Decimal roundedToScale(int scale, RoundingMode mode) const;

    // The nearest double; NaN for NaN.
    double doubleValue() const;
    // The integer part (the fraction is dropped toward zero), clamped to the range of long long; 0 for NaN.
    long long integerValue() const;

    friend Decimal operator+(const Decimal& a, const Decimal& b) { return a.add(b); }
    friend Decimal operator-(const Decimal& a, const Decimal& b) { return a.subtract(b); }
    friend Decimal operator*(const Decimal& a, const Decimal& b) { return a.multiply(b); }
    friend Decimal operator/(const Decimal& a, const Decimal& b) { return a.divide(b); }
    friend bool operator==(const Decimal& a, const Decimal& b) { return a.compare(b) == 0; }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) { return a.compare(b) <=> 0; }

private:
    // Rounds an exact value given as decimal digits (most significant first) times 10^exponent into range.
    static Decimal fromDigits(std::string digits, long long exponent, bool isNegative);
    std::string mantissaDigits() const;

    // The value is ±_mantissa × 10^_exponent. Invariants: _mantissa < 10^38; _exponent within the range above;
    // the mantissa has no trailing zero unless the exponent is at its maximum; zero is positive with exponent 0;
    // NaN has a zero mantissa. Equal values therefore have equal fields.
    unsigned __int128 _mantissa { 0 };
    int _exponent { 0 };
    bool _isNegative { false };
    bool _isNaN { false };
};
