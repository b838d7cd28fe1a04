#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The fuzzer's bytes as text, and cut into lines for harnesses that take several inputs at once.
namespace FuzzInput {

inline std::string_view text(const std::uint8_t* data, std::size_t size)
{
    return { reinterpret_cast<const char*>(data), size };
}

// At most `count` lines; the last one keeps whatever follows.
inline std::vector<std::string> lines(std::string_view text, std::size_t count)
{
    std::vector<std::string> result;
    while (result.size() + 1 < count) {
        auto end = text.find('\n');
        if (end == std::string_view::npos)
            break;
        result.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    result.emplace_back(text);
    return result;
}

}
