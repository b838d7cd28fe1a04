/*
 * Masks numbers by counting UTF-16 units, keeping a head and a tail around the stars; phone
 * numbers instead have a fixed stretch replaced.
 */
#include "src/foundation/PersonalNumberMask.h"

#include "platform/core/Text.h"

namespace {

std::string keeping(std::string_view number, size_t head, size_t tail)
{
    auto length = Text::utf16Length(number);
    if (length == 0)
        return {};
    // Also keeps the unsigned subtraction below from wrapping. With 3 and 4 kept, 7 units become 7
    // stars, and 8 units show one star.
    if (length <= head + tail)
        return std::string(length, '*');
    return Text::substringToIndex(number, head) + std::string(length - head - tail, '*')
        + Text::substringFromIndex(number, length - tail);
}

}

namespace PersonalNumberMask {

std::string identity(std::string_view number) { return keeping(number, 3, 4); }

std::string card(std::string_view number) { return keeping(number, 0, 4); }

std::string phone(std::string_view number)
{
    auto length = Text::utf16Length(number);
    if (length <= 6)
        return std::string(number);
    return Text::substringToIndex(number, 3) + "****" + Text::substringFromIndex(number, 7);
}

}
