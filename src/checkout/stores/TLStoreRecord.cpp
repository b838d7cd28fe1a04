/*
 * Reads one field of a store record as a finite double, so that an unusable value becomes nullopt
 * instead of zero.
 */
#include "src/checkout/stores/TLStoreRecord.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace TLStoreRecord {

std::optional<double> number(const Json& record, std::string_view key)
{
    if (!record.is_object())
        return std::nullopt;
    auto found = record.find(key);
    if (found == record.end())
        return std::nullopt;
    if (found->is_number())
        return found->get<double>();
    if (!found->is_string())
        return std::nullopt;
    auto& value = found->get_ref<const std::string&>();
    if (value.empty())
        return std::nullopt;
    char* end = nullptr;
    // strtod leaves errno alone on success, so a leftover ERANGE would reject a good value.
    errno = 0;
    double parsed = std::strtod(value.c_str(), &end);
    // Texts such as inf and nan do parse, hence the separate check for a finite result.
    if (end == value.c_str() || errno == ERANGE || !std::isfinite(parsed))
        return std::nullopt;
    return parsed;
}

}
