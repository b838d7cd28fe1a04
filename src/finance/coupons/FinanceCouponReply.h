#pragma once

#include "platform/core/Json.h"

#include <string>

// Reading the coupon requests' replies.
namespace FinanceCouponReply {

// The decrypted business data of a finance reply; null when there is none.
Json opened(const Json& reply);

}
