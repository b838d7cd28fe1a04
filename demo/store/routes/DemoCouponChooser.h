#pragma once

#include "platform/core/Decimal.h"
#include "platform/core/Json.h"

#include <map>
#include <optional>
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

// A line of an order's goods as a coupon's rule measures it: the goods, its shop ("tulo", "bbc", "haiwai") and what
// the line comes to before any discount.
struct OrderLine {
    std::string goodsNo;
    std::string skuID;
    std::string shop;
    Decimal amount;
};
using OrderGoods = std::vector<OrderLine>;
// The goods of lines {"skuID", "count", optionally "price"} of goods the cart knows, at the price the line names,
// else the goods' own.
OrderGoods orderGoodsOf(const Json& lines);
// An order measured by its amount alone (a presale's deposit), which only a coupon of no goods' kind covers.
OrderGoods wholeOrder(const Decimal& amount);

// A coupon's rule, read from its words: the goods it covers (every goods, a category's, a brand's, a shop's, the
// mobile-exclusive channel's, or the one goods its "goodsNo" names) and the least those goods must come to ("满N元").
struct Rule {
    enum class Covers { Everything, Categories, Brand, Shop, ExclusiveChannel, Goods };
    Covers covers { Covers::Everything };
    std::vector<std::string> categories; // First-level category ids.
    std::string brandId; // The catalogue's brand id.
    std::string shop; // The goods' "shop".
    std::string goodsNo; // The one goods a goods page's sheet coupon is for (its "goodsNo").
    std::string coveredName; // "家电商品", "数码商品"...: the goods it covers, as the store's refusals name them.
    Decimal threshold;
};
Rule ruleOf(const Json& coupon);
// What the goods the coupon covers come to.
Decimal coveredAmount(const Json& coupon, const OrderGoods& goods);
// Why an order of these goods cannot take the coupon, in the store's words; nothing when it can.
std::optional<std::string> refusalOf(const Json& coupon, const OrderGoods& goods);
bool isUsable(const Json& coupon, const OrderGoods& goods);
// Whether an order of that amount, every goods of it covered, reaches the coupon's "满N元" (a ticket or a top-up).
bool isUsable(const Json& coupon, const Decimal& goodsAmount);
long long usableCount(const std::vector<Offered>& offered, const OrderGoods& goods);
// What the chosen ids among the offered coupons take off an order of these goods: each coupon its face value, no
// more than its covered goods come to, and nothing for one the goods no longer reach (an id counts once, however it
// was chosen).
Decimal amountOf(const std::vector<Offered>& offered, const Json& chosen, const OrderGoods& goods);
// The chosen coupons among the offered that an order of these goods takes, as its fill order names them ("¥100
// 家电满2000元可用"): the coupons `amountOf` counts.
std::vector<std::string> namesOf(const std::vector<Offered>& offered, const Json& chosen, const OrderGoods& goods);
// What each shop's goods ("tulo", "bbc", "haiwai") bear of the chosen coupons of some goods (a category's, a brand's,
// a shop's...) an order of these goods takes: each coupon's part, as `amountOf` counts it, shared over the goods it
// covers, so that one shop's coupon never lowers what another shop's goods cost. A coupon of every goods is left out:
// it is the whole order's. Shops no such coupon covers are not named.
std::map<std::string, Decimal> shopShares(
    const std::vector<Offered>& offered, const Json& chosen, const OrderGoods& goods);
// The face value of the chosen ids among the offered coupons (an id counts once, however it was chosen).
Decimal amountOf(const std::vector<Offered>& offered, const Json& chosen);
// Whether a chosen coupon is one that does not go with the shops' full reductions ("不与店铺满减同享"): taken, the
// order gives those reductions up.
bool givesUpFullReductions(const std::vector<Offered>& offered, const Json& chosen);
// The shop of a shop coupon: 0 the store's own, 1 the marketplace shop it names.
int shopOf(const Json& coupon);

// The available-coupon reply ("availableCoupon.jsp"): the lists, and "shopList" with one entry per shop named (in
// the order of `shopOf`); a shop coupon of a shop not named is left out.
Json availableReply(const std::vector<Offered>& offered, const Json& chosen, const OrderGoods& goods,
    const std::vector<std::string>& shopNames);
// The choice of one coupon ("applyCouponV2.jsp"): one of each kind (of each shop), a coupon that gives up the shop's
// own discount asks first, "operationType" "2" takes it off again.
DemoReply apply(const std::vector<Offered>& offered, Json& chosen, const Json& body, const OrderGoods& goods);

// The red-coupon chooser's list ("listCartCoupon.jsp"): the usable and the not usable red coupons.
Json redTicketReply(const std::vector<Offered>& offered, const Json& chosen, const OrderGoods& goods);
// The red-coupon chooser's choice ("applyCoupon.jsp"): the red coupons "redCouponIds" names, two at most, replace
// the red ones chosen before.
DemoReply applyRedTickets(
    const std::vector<Offered>& offered, Json& chosen, const Json& body, const OrderGoods& goods);

}
