#include "src/finance/coupons/FinanceCouponReply.h"

#include "src/finance/centre/TLJRPublicUnit.h"

#include <nlohmann/json.hpp>

namespace FinanceCouponReply {

Json opened(const Json& reply)
{
    auto sealed = reply.is_object() ? reply.value("encReqInfo", Json()) : Json();
    return TLJRPublicUnit::getJRResponseDecryptAES(sealed);
}

std::string text(const Json& data, const char* key)
{
    if (!data.is_object() || !data.contains(key))
        return {};
    const auto& value = data[key];
    if (value.is_string())
        return value.get<std::string>();
    return value.is_number() ? value.dump() : std::string();
}

}
