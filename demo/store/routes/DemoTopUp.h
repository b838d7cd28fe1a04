#pragma once

#include "demo/store/routes/DemoPayLimits.h"

#include "platform/core/Json.h"

#include <optional>
#include <string>

class DemoState;

// The demo top-up service (TopUpRoutes.cpp), as the content, cashier and pay-kit routes meet it.
namespace DemoTopUp {

// The demo user's pay password and the code drawn in every verification picture.
inline constexpr const char* payPassword = "123456";
inline constexpr const char* verificationCode = "8888";
// How long a top-up order waits for its payment ("payrms"), in seconds.
inline constexpr long long paySeconds = DemoPayLimits::seconds(DemoPayLimits::Kind::TopUp);
// How long before the first look at a member's orders its unpaid samples were placed, in seconds.
inline constexpr long long unpaidSampleAge = 5 * 60;
// Where the serials of the sample orders start, above those a run's orders of a day reach.
inline constexpr long long seedSerial = 900;

// The banners of a top-up content page key; nothing for any other key.
std::optional<Json> contentPage(const std::string& keyProms);
// The user's top-up orders, oldest first; the run's sample orders (every state of both kinds) are added first.
Json& orders(DemoState& state, const std::string& user);
// Moves an order of the user on by its payment and the clock.
void advance(DemoState& state, const std::string& user, Json& order);
// The number's home area and carrier ("北京移动"); "" for a number of no known carrier.
std::string areaOf(long long number);
// A denomination's arrival and validity text ("" for phone credit).
std::string arrivalOf(long long cid);
// A top-up order of the user as the cashier reads an order ("orderId", "payAmount", "orderSource", and
// "isCancelled" true once it is cancelled); null when the user has no such top-up order.
Json cashierOrder(const std::string& user, const std::string& orderId, DemoState& state);

}
