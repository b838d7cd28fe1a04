/*
 * Takes "encReqInfo" out of a finance reply and decrypts it; a reply without it passes null on.
 */
#include "src/finance/coupons/FinanceCouponReply.h"

#include "src/finance/centre/TLJRPublicUnit.h"

#include <nlohmann/json.hpp>

namespace FinanceCouponReply {

Json opened(const Json& reply)
{
    auto sealed = reply.is_object() ? reply.value("encReqInfo", Json()) : Json();
    return TLJRPublicUnit::getJRResponseDecryptAES(sealed);
}

}
