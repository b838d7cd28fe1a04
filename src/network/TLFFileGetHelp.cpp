/*
 * Converts between byte counts and size texts with a unit letter, in steps of 1024. Both
 * directions read numbers through fileModelFloatValue, so text without a leading number counts as
 * 0.
 */
#include "src/network/TLFFileGetHelp.h"

#include "platform/core/NSFileManager.h"

#include <cctype>
#include <charconv>
#include <string_view>

namespace {

// The text's leading number, as the platform's float value of a text reads it: 0 when there is none.
float fileModelFloatValue(std::string_view text)
{
    size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start])))
        ++start;
    // std::from_chars accepts neither leading spaces nor a "+", so both are skipped first.
    if (start < text.size() && text[start] == '+')
        ++start;
    float value = 0;
    auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), value);
    // A number out of float's range also ends here as 0, while text after a valid number is
    // ignored: "12x" reads as 12.
    if (error != std::errc())
        return 0;
    return value;
}

std::string fileModelFixedText(double value, char unit)
{
    char text[64];
    auto [end, error] = std::to_chars(text, text + sizeof text - 1, value, std::chars_format::fixed, 6);
    if (error != std::errc())
        return std::string("0.000000") + unit;
    return std::string(text, end) + unit;
}

}

std::string TLFFileGetHelp::getFileSizeString(const std::string& bytes)
{
    float value = fileModelFloatValue(bytes);
    if (value >= 1048576.0f)
        return fileModelFixedText(value / 1024 / 1024, 'M');
    // 1536 is under 1048576 but not under 1024, so it falls through to "K" as 1.5.
    if (value < 1024.0f)
        return fileModelFixedText(value, 'B');
    return fileModelFixedText(value / 1024, 'K');
}

float TLFFileGetHelp::getFileSizeNumber(const std::string& size)
{
    // A unit letter counts only near the start, as it would in any size text.
    auto position = [&size](char letter) {
        auto found = size.find(letter);
        // npos is far above 1000, so this one comparison also covers a letter that is absent.
        return found < 1000 ? found : std::string::npos;
    };
    // Only the text before the letter is parsed: "2.861023M" gives 2.861023 * 1024 * 1024, about
    // 3000000 bytes. Units are tried in the order M, K, B, and the first one found decides.
    if (auto found = position('M'); found != std::string::npos)
        return fileModelFloatValue(std::string_view(size).substr(0, found)) * 1024 * 1024;
    if (auto found = position('K'); found != std::string::npos)
        return fileModelFloatValue(std::string_view(size).substr(0, found)) * 1024;
    if (auto found = position('B'); found != std::string::npos)
        return fileModelFloatValue(std::string_view(size).substr(0, found));
    return fileModelFloatValue(size);
}

bool TLFFileGetHelp::isExistFile(const std::string& path)
{
    return NSFileManager::defaultManager()->fileExistsAtPath(path);
}
