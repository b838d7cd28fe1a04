// Property lists as bundles and downloads carry them: read, written back and read again.
#include "fuzz/FuzzInput.h"

#include "platform/core/PropertyList.h"

#include <nlohmann/json.hpp>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto value = PropertyList::parseXml(std::string(FuzzInput::text(data, size)));
    if (!value)
        return 0;
    if (auto written = PropertyList::toXml(*value))
        (void)PropertyList::parseXml(*written);
    return 0;
}
