#include "demo/store/DemoMask.h"

#include <algorithm>

namespace {

// A half-open run of UTF-16 positions to star. The store's replies count a number's length as the app's text fields
// do, in UTF-16 units, so a character beyond the basic plane takes two positions.
struct StarredRun {
    size_t from;
    size_t to;
};

// How many UTF-16 units the UTF-8 sequence led by `lead` stands for, and how many bytes it takes; a stray or cut
// byte is one unit of one byte, as a replacement character would be.
std::pair<size_t, size_t> demoMaskSequence(std::string_view text, size_t at)
{
    auto lead = static_cast<unsigned char>(text[at]);
    size_t bytes = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xe ? 3 : (lead >> 3) == 0x1e ? 4 : 1;
    if (at + bytes > text.size())
        return { 1, 1 };
    for (size_t next = 1; next < bytes; ++next)
        if ((static_cast<unsigned char>(text[at + next]) & 0xc0) != 0x80)
            return { 1, 1 };
    return { bytes == 4 ? 2 : 1, bytes };
}

size_t demoMaskUnits(std::string_view text)
{
    size_t units = 0;
    for (size_t at = 0; at < text.size();) {
        auto [width, bytes] = demoMaskSequence(text, at);
        units += width;
        at += bytes;
    }
    return units;
}

// The text with a star for every UTF-16 position inside the run; a character only partly inside it is starred for
// the positions it has there.
std::string demoMaskStarring(std::string_view text, StarredRun run)
{
    std::string shown;
    shown.reserve(text.size());
    size_t position = 0;
    for (size_t at = 0; at < text.size();) {
        auto [width, bytes] = demoMaskSequence(text, at);
        auto inside = std::min(position + width, run.to) > std::max(position, run.from)
            ? std::min(position + width, run.to) - std::max(position, run.from)
            : 0;
        if (inside)
            shown.append(inside, '*');
        else
            shown.append(text.substr(at, bytes));
        position += width;
        at += bytes;
    }
    return shown;
}

}

namespace DemoMask {

// An identity number shows the region it was issued in (its first three digits) and its check digits (the last
// four); a number with nothing between them shows nothing.
std::string identity(std::string_view number)
{
    auto units = demoMaskUnits(number);
    return demoMaskStarring(number, units > 7 ? StarredRun { 3, units - 4 } : StarredRun { 0, units });
}

// A card shows only its last four digits, by which a holder tells cards apart.
std::string card(std::string_view number)
{
    auto units = demoMaskUnits(number);
    return demoMaskStarring(number, StarredRun { 0, units > 4 ? units - 4 : units });
}

// A phone number hides the four digits after its network's prefix; a text of six characters or fewer is left as
// sent.
std::string phone(std::string_view number)
{
    return demoMaskUnits(number) > 6 ? demoMaskStarring(number, StarredRun { 3, 7 }) : std::string(number);
}

bool isMobileNumber(std::string_view text)
{
    if (text.size() != 11 || text[0] != '1')
        return false;
    return std::find_if(text.begin(), text.end(), [](char c) { return c < '0' || c > '9'; }) == text.end();
}

}
