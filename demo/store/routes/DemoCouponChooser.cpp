// One coupon chooser for every goods fill order, over the account's wallet: the lists a coupon belongs in, the rule
// that makes it usable, the amount the chosen ones take and the choosers' replies.

#include "demo/store/routes/DemoCouponChooser.h"

#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoMember.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

// The red coupons only a presale order takes say so first.
constexpr const char* presaleOnlyPrefix = "预售商品";
// The site of the store's cinema, the one place its coupons are spent.
constexpr const char* cinemaSite = "64";

Decimal chooserDecimal(const std::string& text)
{
    auto value = Decimal::fromString(text);
    return value.isNaN() ? Decimal::zero() : value;
}

bool chooserHas(const Json& list, const std::string& id)
{
    return list.is_array() && std::find(list.begin(), list.end(), Json(id)) != list.end();
}

// The chooser's list a wallet coupon belongs in; empty for the kinds no goods order takes.
std::string chooserList(const Json& coupon)
{
    auto type = DemoJson::text(coupon, "ticketType");
    auto name = DemoJson::text(coupon, "ticketName");
    if (name == "品牌券")
        return "brandCouponList";
    if (name == "星库券")
        return "discountCoupnList";
    if (type == "1")
        return "blueCouponList";
    if (type == "2")
        return "shopCouponList";
    if (type == "0" && DemoJson::text(coupon, "applySite").empty())
        return "redTicketList";
    return {};
}

bool isPresaleOnly(const Json& coupon) { return DemoJson::text(coupon, "ticketDesc").starts_with(presaleOnlyPrefix); }

// The least goods amount a coupon asks for, read from its "满N元" rule (none: any order).
Decimal chooserThreshold(const Json& coupon)
{
    auto desc = DemoJson::text(coupon, "ticketDesc");
    auto at = desc.find("满");
    if (at == std::string::npos)
        return Decimal::zero();
    auto digits = desc.substr(at + std::string("满").size());
    auto end = digits.find_first_not_of("0123456789");
    return chooserDecimal(digits.substr(0, end));
}

const DemoCouponChooser::Offered* chooserFind(const std::vector<DemoCouponChooser::Offered>& offered, const Json& id)
{
    for (const auto& entry : offered) {
        if (id.is_string() && DemoJson::text(entry.coupon, "ticketID") == id.get<std::string>())
            return &entry;
    }
    return nullptr;
}

void chooserErase(Json& chosen, const Json& id)
{
    chosen.erase(std::remove(chosen.begin(), chosen.end(), id), chosen.end());
}

}

namespace DemoCouponChooser {

std::vector<Offered> offered(DemoState& state, const std::string& user, OrderKind kind)
{
    std::vector<Offered> found;
    for (auto& coupon : DemoMember::unusedCoupons(state, user)) {
        auto list = chooserList(coupon);
        if (list.empty() || isPresaleOnly(coupon) != (kind == OrderKind::Presale))
            continue;
        if (kind == OrderKind::Presale && list != "redTicketList")
            continue;
        found.push_back({ list, coupon });
    }
    return found;
}

Json cinemaCoupons(DemoState& state, const std::string& user)
{
    Json found = Json::array();
    for (auto& coupon : DemoMember::unusedCoupons(state, user))
        if (DemoJson::text(coupon, "applySite") == cinemaSite)
            found.push_back(coupon);
    return found;
}

bool isUsable(const Json& coupon, const Decimal& goodsAmount)
{
    return DemoJson::text(coupon, "isOn") != "N" && !(goodsAmount < chooserThreshold(coupon));
}

long long usableCount(const std::vector<Offered>& offered, const Decimal& goodsAmount)
{
    return std::count_if(
        offered.begin(), offered.end(), [&](const Offered& entry) { return isUsable(entry.coupon, goodsAmount); });
}

Decimal amountOf(const std::vector<Offered>& offered, const Json& chosen)
{
    Decimal total;
    for (const auto& entry : offered) {
        if (chooserHas(chosen, DemoJson::text(entry.coupon, "ticketID")))
            total = total + chooserDecimal(DemoJson::text(entry.coupon, "ticketAmount"));
    }
    return total;
}

int shopOf(const Json& coupon) { return DemoJson::text(coupon, "id").empty() ? 0 : 1; }

Json availableReply(const std::vector<Offered>& offered, const Json& chosen, const Decimal& goodsAmount,
    const std::vector<std::string>& shopNames)
{
    static const char* const shippingIds[] = { "G-tulo", "G-bbc" };
    Json reply { { "isSuccess", "Y" }, { "isSupportSuperCode", "N" }, { "couponDesc", "" } };
    Json shops = Json::array();
    for (size_t index = 0; index < shopNames.size() && index < std::size(shippingIds); ++index)
        shops.push_back({ { "shopName", shopNames[index] }, { "shippingId", shippingIds[index] },
            { "shopCouponList", Json::array() } });
    for (const auto& [list, coupon] : offered) {
        auto id = DemoJson::text(coupon, "ticketID");
        Json entry { { "couponId", id }, { "couponAmount", coupon["ticketAmount"] },
            { "couponDesc", coupon["ticketDesc"] }, { "expirationDate", coupon["endDate"] },
            { "startDate", coupon["startDate"] }, { "selected", chooserHas(chosen, id) ? "Y" : "N" },
            { "available", isUsable(coupon, goodsAmount) ? "Y" : "N" } };
        if (list == "shopCouponList") {
            auto shop = static_cast<size_t>(shopOf(coupon));
            if (shop < shops.size())
                shops[shop]["shopCouponList"].push_back(entry);
            continue;
        }
        if (!reply.contains(list))
            reply[list] = Json::array();
        reply[list].push_back(entry);
    }
    reply["shopList"] = shops;
    return reply;
}

DemoReply apply(const std::vector<Offered>& offered, Json& chosen, const Json& body, const Decimal& goodsAmount)
{
    auto ids = body.value("couponIds", Json::array());
    auto id = ids.is_array() && !ids.empty() ? ids[0] : Json();
    const auto* found = chooserFind(offered, id);
    if (!found || !isUsable(found->coupon, goodsAmount))
        return DemoReply::failure("该优惠券不可用");
    if (!chosen.is_array())
        chosen = Json::array();
    if (DemoJson::text(body, "operationType") == "2") {
        chooserErase(chosen, id);
        return DemoReply::json({ { "isSuccess", "Y" } });
    }
    if (DemoJson::text(found->coupon, "ticketDesc").find("不与店铺满减同享") != std::string::npos
        && DemoJson::text(body, "giveUpOtherProm") != "Y")
        return DemoReply::failure("使用该券将放弃订单中的店铺满减优惠，是否继续？", id.get<std::string>());
    // One coupon of each kind: a new one replaces the one chosen before.
    auto isShop = found->list == "shopCouponList";
    for (const auto& entry : offered) {
        if (entry.list == found->list && (!isShop || shopOf(entry.coupon) == shopOf(found->coupon)))
            chooserErase(chosen, entry.coupon["ticketID"]);
    }
    chosen.push_back(id);
    return DemoReply::json({ { "isSuccess", "Y" } });
}

Json redTicketReply(const std::vector<Offered>& offered, const Json& chosen, const Decimal& goodsAmount)
{
    Json usable = Json::array();
    Json unusable = Json::array();
    for (const auto& [list, coupon] : offered) {
        if (list != "redTicketList")
            continue;
        auto id = DemoJson::text(coupon, "ticketID");
        Json entry { { "redTicketID", id }, { "redTicketAmount", coupon["ticketAmount"] },
            { "redTicketDesc", coupon["ticketDesc"] }, { "redTicketStartDate", coupon["startDate"] },
            { "redTicketExpirationDate", coupon["endDate"] }, { "isChecked", chooserHas(chosen, id) } };
        (isUsable(coupon, goodsAmount) ? usable : unusable).push_back(entry);
    }
    return { { "isSuccess", "Y" }, { "redTicketList", usable }, { "unAvailableRedTicketList", unusable } };
}

DemoReply applyRedTickets(
    const std::vector<Offered>& offered, Json& chosen, const Json& body, const Decimal& goodsAmount)
{
    auto ids = body.value("redCouponIds", Json::array());
    if (!ids.is_array())
        ids = Json::array();
    if (ids.size() > 2)
        return DemoReply::failure("单张订单最多使用2张红券");
    for (const auto& id : ids) {
        const auto* found = chooserFind(offered, id);
        if (!found || found->list != "redTicketList" || !isUsable(found->coupon, goodsAmount))
            return DemoReply::failure("该红券不可用");
    }
    if (!chosen.is_array())
        chosen = Json::array();
    for (const auto& entry : offered) {
        if (entry.list == "redTicketList")
            chooserErase(chosen, entry.coupon["ticketID"]);
    }
    for (const auto& id : ids) {
        if (!chooserHas(chosen, id.get<std::string>()))
            chosen.push_back(id);
    }
    return DemoReply::json({ { "isSuccess", "Y" } });
}

}
