#pragma once

#include "platform/core/Decimal.h"
#include "platform/core/Json.h"

#include <string>
#include <vector>

class DemoState;
struct DemoReply;

// The coupon choosers of every goods fill order (the ordinary checkout, the single-item carts and the presale red
// coupons) offer from one list, the account's unused wallet coupons, so a coupon an order used leaves every chooser
// and every count at once. An order keeps the ids it chose in one array; the order's submission hands them to
// `DemoMember::useCoupons`.
namespace DemoCouponChooser {

// The order a chooser serves: a presale order takes only red coupons, its own ("预售商品…") among them, which no
// other order takes.
enum class OrderKind { Ordinary, Presale };

struct Offered {
    // The chooser's list the coupon belongs in: "blueCouponList", "brandCouponList", "discountCoupnList",
    // "shopCouponList" or "redTicketList".
    std::string list;
    Json coupon;
};

// The wallet's unused coupons an order of the kind can take, each in its list; freight, top-up and cinema-only
// coupons are offered to no goods order.
std::vector<Offered> offered(DemoState& state, const std::string& user, OrderKind kind);
// The wallet's unused coupons of the store's cinema ("applySite" "64"), which a ticket order offers and spends.
Json cinemaCoupons(DemoState& state, const std::string& user);
// Whether an order of these goods can take the coupon: its shop is open and the goods reach its "满N元".
bool isUsable(const Json& coupon, const Decimal& goodsAmount);
long long usableCount(const std::vector<Offered>& offered, const Decimal& goodsAmount);
// The face value of the chosen ids among the offered coupons (an id counts once, however it was chosen).
Decimal amountOf(const std::vector<Offered>& offered, const Json& chosen);
// The shop of a shop coupon: 0 the store's own, 1 the marketplace shop it names.
int shopOf(const Json& coupon);

// The available-coupon reply ("availableCoupon.jsp"): the lists, and "shopList" with one entry per shop named (in
// the order of `shopOf`); a shop coupon of a shop not named is left out.
Json availableReply(const std::vector<Offered>& offered, const Json& chosen, const Decimal& goodsAmount,
    const std::vector<std::string>& shopNames);
// The choice of one coupon ("applyCouponV2.jsp"): one of each kind (of each shop), a coupon that gives up the shop's
// own discount asks first, "operationType" "2" takes it off again.
DemoReply apply(const std::vector<Offered>& offered, Json& chosen, const Json& body, const Decimal& goodsAmount);

// The red-coupon chooser's list ("listCartCoupon.jsp"): the usable and the not usable red coupons.
Json redTicketReply(const std::vector<Offered>& offered, const Json& chosen, const Decimal& goodsAmount);
// The red-coupon chooser's choice ("applyCoupon.jsp"): the red coupons "redCouponIds" names, two at most, replace
// the red ones chosen before.
DemoReply applyRedTickets(
    const std::vector<Offered>& offered, Json& chosen, const Json& body, const Decimal& goodsAmount);

}
