#pragma once

#include "platform/core/Json.h"

#include <optional>
#include <string>

class DemoState;

// The demo top-up service (TopUpRoutes.cpp), as the content, cashier and pay-kit routes meet it.
namespace DemoTopUp {

// The banners of a top-up content page key; nothing for any other key.
std::optional<Json> contentPage(const std::string& keyProms);
// A top-up order of the user as the cashier reads an order ("orderId", "payAmount", "orderSource"); null when the
// user has no such top-up order.
Json cashierOrder(const std::string& user, const std::string& orderId, DemoState& state);

}
