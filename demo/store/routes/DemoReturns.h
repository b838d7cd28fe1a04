#pragma once

#include "demo/store/DemoStore.h"

#include <string>

// The after-sales applications of the run's members, for the order detail's "申请售后".
namespace DemoReturns {

// Whether the member applied for that goods of the order.
bool hasApplied(DemoState& state, const std::string& user, const std::string& orderId, const std::string& skuId);

}
