#include "demo/store/DemoMask.h"

#include "platform/core/Text.h"

#include <algorithm>

namespace {

// The number with all but its first `head` and last `tail` characters starred, counted in UTF-16 units as the app
// counts them.
std::string demoMaskKeeping(std::string_view number, size_t head, size_t tail)
{
    auto length = Text::utf16Length(number);
    if (length == 0)
        return {};
    if (length <= head + tail)
        return std::string(length, '*');
    return Text::substringToIndex(number, head) + std::string(length - head - tail, '*')
        + Text::substringFromIndex(number, length - tail);
}

}

namespace DemoMask {

std::string identity(std::string_view number) { return demoMaskKeeping(number, 3, 4); }

std::string card(std::string_view number) { return demoMaskKeeping(number, 0, 4); }

std::string phone(std::string_view number)
{
    auto length = Text::utf16Length(number);
    if (length <= 6)
        return std::string(number);
    return Text::substringToIndex(number, 3) + "****" + Text::substringFromIndex(number, 7);
}

bool isMobileNumber(std::string_view text)
{
    return text.size() == 11 && text.front() == '1'
        && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}
