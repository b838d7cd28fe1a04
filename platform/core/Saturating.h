#pragma once

#include <concepts>
#include <limits>

// Sums and products of integers read from outside (replies, pushes, headers, files): a result beyond the type's
// range stays at its nearest limit instead of overflowing.
template <std::integral T> T saturatingAdd(T a, T b)
{
    T result;
    if (!__builtin_add_overflow(a, b, &result))
        return result;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::integral T> T saturatingMultiply(T a, T b)
{
    T result;
    if (!__builtin_mul_overflow(a, b, &result))
        return result;
    return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}
