// Push payloads as the push service delivers them: every route number ("sT", "spt", "curIndex") and every other value
// read as the dispatcher reads it, and the payload's texts as its parts are cut, never as undefined behaviour, whatever
// the numbers (1e99, -1e99, 2^64 - 1, NaN written as text, digits beyond any integer).
#include "fuzz/FuzzInput.h"

#include "platform/core/Json.h"
#include "platform/core/Saturating.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>

namespace {

void readEvery(const Json& value, int depth)
{
    auto number = JsonDescription::longLongValue(value);
    // A sum of two values read from outside stays within range.
    (void)saturatingAdd(number, number);
    (void)saturatingMultiply(number, number);
    (void)JsonDescription::describe(value);
    if (depth < 8 && value.is_structured()) {
        for (auto& item : value)
            readEvery(item, depth + 1);
    }
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto payload = JsonDescription::parse(std::string(FuzzInput::text(data, size)));
    if (!payload)
        return 0;
    for (const char* key : { "sT", "spt", "curIndex" }) {
        if (payload->is_object() && payload->contains(key)) {
            auto number = JsonDescription::longLongValue((*payload)[key]);
            if ((*payload)[key].is_boolean() && number != 0 && number != 1)
                std::abort();
        }
    }
    readEvery(*payload, 0);
    return 0;
}
