#pragma once

#include <concepts>
#include <limits>
#include <utility>

// Sums and products of integers read from outside (replies, pushes, headers, files): a result beyond the type's
// range stays at its nearest limit instead of overflowing.
template <std::integral T> T saturatingAdd(T a, T b)
{
    T result;
    if (!__builtin_add_overflow(a, b, &result))
        return result;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::integral T> T saturatingSubtract(T a, T b)
{
    T result;
    if (!__builtin_sub_overflow(a, b, &result))
        return result;
    return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::integral T> T saturatingMultiply(T a, T b)
{
    T result;
    if (!__builtin_mul_overflow(a, b, &result))
        return result;
    return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

// A floating number read from outside as an integer: the fraction cut toward zero as a cast cuts it, a value beyond
// the type's range (1e99, -1e99, an infinity) held at its nearest limit, and NaN, which has no integer, as `ifNaN`.
// A plain cast of such a value is undefined.
template <std::integral T> T saturatingCast(double value, T ifNaN = 0)
{
    if (value != value)
        return ifNaN;
    // The limits as doubles: the largest rounds up to a power of two, so "at or beyond" catches it exactly.
    if (value >= static_cast<double>(std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    if (value <= static_cast<double>(std::numeric_limits<T>::min()))
        return std::numeric_limits<T>::min();
    return static_cast<T>(value);
}

// An integer read from outside into a narrower type (a count of 3000000000 into an int): a value beyond the type's
// range is held at its nearest limit instead of keeping its low bits.
template <std::integral T, std::integral U> T saturatingCast(U value)
{
    if (std::cmp_less(value, std::numeric_limits<T>::min()))
        return std::numeric_limits<T>::min();
    if (std::cmp_greater(value, std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    return static_cast<T>(value);
}
