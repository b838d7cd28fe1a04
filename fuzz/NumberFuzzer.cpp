// Numbers as replies carry them, read as every integer type the app keeps them in: any value (1e30, -1e308,
// 18446744073709551615, a fraction) reads as the type's clamp or as missing, never as undefined behaviour.
#include "fuzz/FuzzInput.h"

#include "platform/core/Json.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>

namespace {

template <class T> void readAs(const Json& value)
{
    auto number = JsonNumber::integer<T>(value);
    // A number always reads as something; anything else never does.
    if (number.has_value() != value.is_number())
        std::abort();
    if (value.is_number_float() && number) {
        double exact = value.get<double>();
        if ((exact >= 0 && *number < 0) || (exact <= -1 && *number > 0))
            std::abort();
    }
    (void)JsonNumber::integerOr<T>(value, T {});
}

void readEvery(const Json& value, int depth)
{
    readAs<int>(value);
    readAs<long>(value);
    readAs<long long>(value);
    readAs<short>(value);
    readAs<unsigned>(value);
    readAs<unsigned long long>(value);
    readAs<std::uint8_t>(value);
    (void)JsonDescription::intValue(value);
    if (depth < 8 && value.is_structured()) {
        for (auto& item : value)
            readEvery(item, depth + 1);
    }
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (auto value = JsonDescription::parse(std::string(FuzzInput::text(data, size))))
        readEvery(*value, 0);
    return 0;
}
