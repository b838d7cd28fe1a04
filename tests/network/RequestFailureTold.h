#pragma once

#include "src/network/RequestFailure.h"

#include <string>

// The failure as a test compares it: its kind, and a refusal's words ("refused 库存不足").
inline std::string requestFailureTold(const RequestFailure& failure)
{
    switch (failure.kind) {
    case RequestFailure::Kind::None:
        return "none";
    case RequestFailure::Kind::Network:
        return "network";
    case RequestFailure::Kind::Refused:
        return "refused " + failure.reason;
    case RequestFailure::Kind::Unreadable:
        return "unreadable";
    }
    return "?";
}
