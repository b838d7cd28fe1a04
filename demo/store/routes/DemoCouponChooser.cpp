// One coupon chooser for every goods fill order, over the account's wallet: the lists a coupon belongs in, the rule
// that makes it usable, the amount the chosen ones take and the choosers' replies.

#include "demo/store/routes/DemoCouponChooser.h"

#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoMember.h"
#include "demo/store/routes/OrderListData.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

// The red coupons only a presale order takes say so first.
constexpr const char* presaleOnlyPrefix = "预售商品";
// The site of the store's cinema, the one place its coupons are spent.
constexpr const char* cinemaSite = "64";
// What a coupon's rule says when taking it gives up the shops' full reductions.
constexpr const char* withoutFullReductions = "不与店铺满减同享";

// Text that does not read as a number becomes zero, so one bad price or face value adds nothing to
// a sum instead of turning the whole sum into NaN.
Decimal chooserDecimal(const std::string& text)
{
    auto value = Decimal::fromString(text);
    return value.isNaN() ? Decimal::zero() : value;
}

// The list is an order's chosen ids and may still be null before its first choice; the array test
// answers "not chosen" then. The id is compared as a JSON string, so the same id stored as a
// number would not match.
bool chooserHas(const Json& list, const std::string& id)
{
    return list.is_array() && std::find(list.begin(), list.end(), Json(id)) != list.end();
}

// The chooser's list a wallet coupon belongs in; empty for the kinds no goods order takes.
std::string chooserList(const Json& coupon)
{
    auto type = DemoJson::text(coupon, "ticketType");
    auto name = DemoJson::text(coupon, "ticketName");
    // The two names are tested before the type, so a "品牌券" whose "ticketType" is "1" still goes to
    // the brand list and not to the blue one.
    if (name == "品牌券")
        return "brandCouponList";
    if (name == "星库券")
        return "discountCoupnList";
    if (type == "1")
        return "blueCouponList";
    if (type == "2")
        return "shopCouponList";
    // A red coupon tied to a site, as the cinema's are with "64", falls through to the empty
    // result and so stays out of the goods choosers.
    if (type == "0" && DemoJson::text(coupon, "applySite").empty())
        return "redTicketList";
    return {};
}

// Only the beginning of the words counts: a description that mentions "预售商品" further on is an
// ordinary coupon.
bool isPresaleOnly(const Json& coupon) { return DemoJson::text(coupon, "ticketDesc").starts_with(presaleOnlyPrefix); }

// The least goods amount a coupon asks for, read from its "满N元" rule (none: any order).
Decimal chooserThreshold(const Json& coupon)
{
    // The first "满" decides. "家电满2000元可用" leaves "2000元可用" after it, the first character that is
    // no digit is at 3, and the result is 2000. In "满200元可用，不与店铺满减同享" the later "满减" is not looked
    // at.
    auto desc = DemoJson::text(coupon, "ticketDesc");
    auto at = desc.find("满");
    if (at == std::string::npos)
        return Decimal::zero();
    auto digits = desc.substr(at + std::string("满").size());
    auto end = digits.find_first_not_of("0123456789");
    // When the words end right after the digits, `end` is npos and substr takes the rest, so no
    // separate case is needed.
    return chooserDecimal(digits.substr(0, end));
}

// The shop a shop's name in a coupon's words names: the marketplace shop's or the store's own.
std::string chooserShopNamed(const std::string& desc)
{
    // The results are the same codes the goods carry in "shop", because `chooserCovers` compares
    // the two directly. An empty result tells `ruleOf` to try the next kind of rule.
    if (desc.find("云川数码旗舰店") != std::string::npos)
        return "bbc";
    if (desc.find(DemoCatalogue::ownShopName()) != std::string::npos)
        return "tulo";
    return {};
}

// The catalogue's brand a brand coupon's words name ("华映品牌商品满200元可用"); none when they name none, as an older
// wallet's "指定品牌" coupon, which covers the order.
const DemoCatalogue::Brand* chooserBrandNamed(const std::string& desc)
{
    // The name must be followed directly by "品牌", so a brand name that merely appears in the words
    // does not limit the coupon. The first match in catalogue order wins.
    for (const auto& brand : DemoCatalogue::brands()) {
        if (desc.find(std::string(brand.name) + "品牌") != std::string::npos)
            return &brand;
    }
    return nullptr;
}

// Decides for one line whether its amount counts towards the coupon. The line made by `wholeOrder`
// has no goods number, SKU or shop, so of the rules `ruleOf` builds only Everything covers it.
bool chooserCovers(const DemoCouponChooser::Rule& rule, const DemoCouponChooser::OrderLine& line)
{
    using Covers = DemoCouponChooser::Rule::Covers;
    switch (rule.covers) {
    case Covers::Everything:
        return true;
    case Covers::Shop:
        return line.shop == rule.shop;
    case Covers::Goods:
        return line.goodsNo == rule.goodsNo;
    case Covers::ExclusiveChannel:
        return !line.goodsNo.empty() && DemoCatalogue::isExclusiveChannelGoods(line.goodsNo);
    case Covers::Brand: {
        const auto* brand = line.goodsNo.empty() ? nullptr : DemoCatalogue::brandOf(line.goodsNo, line.skuID);
        return brand && rule.brandId == brand->id;
    }
    case Covers::Categories:
        // A line without a goods number gets an empty category, which is in neither of the
        // category lists `ruleOf` fills.
        auto category = line.goodsNo.empty() ? std::string() : DemoCatalogue::goodsCategoryOf(line.goodsNo, line.skuID);
        return std::find(rule.categories.begin(), rule.categories.end(), category) != rule.categories.end();
    }
    return false;
}

// The pointer leads into `offered` and is good only while that vector lives unchanged. The id
// comes straight from a request, so its type is tested before `get`, which throws on a value that
// is no string; a null id simply finds nothing.
const DemoCouponChooser::Offered* chooserFind(const std::vector<DemoCouponChooser::Offered>& offered, const Json& id)
{
    for (const auto& entry : offered) {
        if (id.is_string() && DemoJson::text(entry.coupon, "ticketID") == id.get<std::string>())
            return &entry;
    }
    return nullptr;
}

// Removes each copy of the id and does nothing when it is absent. `chosen` must already be an
// array, which both callers see to first.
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
        // The comparison works in both directions: an ordinary order drops the presale coupons,
        // and a presale order drops the coupons that are not marked as presale ones.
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
    // Selects by site alone, without `chooserList`, so the coupon's type and name play no part
    // here.
    Json found = Json::array();
    for (auto& coupon : DemoMember::unusedCoupons(state, user))
        if (DemoJson::text(coupon, "applySite") == cinemaSite)
            found.push_back(coupon);
    return found;
}

// Turns request or cart lines into what the rules measure. A line of two at 1999.00 gives one
// entry of 3998.00; a line without a count comes to zero.
OrderGoods orderGoodsOf(const Json& lines)
{
    OrderGoods goods;
    for (const auto& line : JsonShape::arrayOrEmpty(lines)) {
        // Goods number, SKU and shop are taken from the catalogue and not from the line. A SKU the
        // cart does not know is skipped, so it helps no coupon reach its threshold.
        const auto* known = DemoCatalogue::cartGoodsOfSku(DemoJson::text(line, "skuID"));
        if (!known)
            continue;
        auto price = chooserDecimal(DemoJson::text(line.contains("price") ? line : *known, "price"));
        goods.push_back({ DemoJson::text(*known, "goodsNo"), DemoJson::text(*known, "skuID"),
            DemoJson::text(*known, "shop"), price * Decimal::fromInteger(DemoJson::integer(line, "count", 0LL)) });
    }
    return goods;
}

OrderGoods wholeOrder(const Decimal& amount) { return { { "", "", "", amount } }; }

// Tries the kinds of rule from the most specific to the least, and the first that fits wins; with
// none, the rule stays Everything. The order matters: words holding both "家电" and "数码" give the
// c200 rule, and a brand's coupon is limited to the brand even if its words also name a category.
Rule ruleOf(const Json& coupon)
{
    auto desc = DemoJson::text(coupon, "ticketDesc");
    Rule rule;
    rule.threshold = chooserThreshold(coupon);
    rule.coveredName = "订单商品";
    auto has = [&](const char* words) { return desc.find(words) != std::string::npos; };
    // A goods page's coupon names its goods by number, whatever words the goods' name holds; then a shop's name: the
    // marketplace shop's name has "数码" in it.
    if (auto goodsNo = DemoJson::text(coupon, "goodsNo"); !goodsNo.empty()) {
        rule.covers = Rule::Covers::Goods;
        rule.goodsNo = goodsNo;
        // Its words are "限<goods>使用，满N元可用".
        auto named = desc.rfind("使用，");
        // For "限ABC使用，满50元可用" the mark is found at byte 6 and "限" takes three bytes in UTF-8, so
        // substr(3, 3) gives "ABC". Searching from the end keeps a goods name whole when it
        // contains "使用，" itself.
        rule.coveredName = desc.starts_with("限") && named != std::string::npos
            ? desc.substr(std::string("限").size(), named - std::string("限").size())
            : std::string("本商品");
    } else if (auto shop = chooserShopNamed(desc); !shop.empty()) {
        rule.covers = Rule::Covers::Shop;
        rule.shop = shop;
        rule.coveredName = (shop == "bbc" ? std::string("云川数码旗舰店") : DemoCatalogue::ownShopName()) + "商品";
    } else if (const auto* brand = chooserBrandNamed(desc)) {
        rule.covers = Rule::Covers::Brand;
        rule.brandId = brand->id;
        rule.coveredName = std::string(brand->name) + "品牌商品";
    } else if (has("手机专享频道")) {
        rule.covers = Rule::Covers::ExclusiveChannel;
        rule.coveredName = "手机专享频道商品";
    } else if (has("家电")) {
        rule.covers = Rule::Covers::Categories;
        rule.categories = { "c200" };
        rule.coveredName = "家电商品";
    } else if (has("数码")) {
        // The phones and the computers with their accessories.
        rule.covers = Rule::Covers::Categories;
        rule.categories = { "c100", "c300" };
        rule.coveredName = "数码商品";
    }
    return rule;
}

Decimal coveredAmount(const Json& coupon, const OrderGoods& goods)
{
    // Reads the rule from the coupon's words again on each call, so nothing has to be kept in step
    // when the goods change. A household-appliance coupon over lines of 1500 (c200) and 800 (c100)
    // gives 1500.
    auto rule = ruleOf(coupon);
    Decimal total;
    for (const auto& line : goods)
        if (chooserCovers(rule, line))
            total = total + line.amount;
    return total;
}

// The one place that decides usability over goods lines; `isUsable`, the sums, the lists and both
// apply calls rest on it, so a new condition added here reaches them all.
std::optional<std::string> refusalOf(const Json& coupon, const OrderGoods& goods)
{
    if (DemoJson::text(coupon, "isOn") == "N")
        return std::string("店铺暂停营业，该券不可用");
    auto rule = ruleOf(coupon);
    auto covered = coveredAmount(coupon, goods);
    // Having none of the covered goods gets its own message, ahead of the threshold. An Everything
    // coupon skips this test, so with no threshold it is accepted even for an amount of zero.
    if (rule.covers != Rule::Covers::Everything && covered.isZero())
        return "该券仅限" + rule.coveredName + "使用";
    // Reaching the threshold exactly is enough: with "满2000元", 2000 passes and 1999.99 is refused.
    if (covered < rule.threshold)
        return rule.coveredName + "未满" + rule.threshold.toString() + "元，不可使用该券";
    return std::nullopt;
}

bool isUsable(const Json& coupon, const OrderGoods& goods) { return !refusalOf(coupon, goods); }

// Takes the whole amount as covered and leaves `ruleOf` aside, so a shop, brand or category in the
// coupon's words does not limit it here.
bool isUsable(const Json& coupon, const Decimal& goodsAmount)
{
    return DemoJson::text(coupon, "isOn") != "N" && !(goodsAmount < chooserThreshold(coupon));
}

long long usableCount(const std::vector<Offered>& offered, const OrderGoods& goods)
{
    // Counts each usable coupon by itself, whether chosen or not, and without regard to which of
    // them exclude each other.
    return std::count_if(
        offered.begin(), offered.end(), [&](const Offered& entry) { return isUsable(entry.coupon, goods); });
}

Decimal amountOf(const std::vector<Offered>& offered, const Json& chosen, const OrderGoods& goods)
{
    Decimal total;
    // Walking the offered coupons and not the chosen ids is what makes a repeated id count once,
    // and what leaves out an id no longer offered.
    for (const auto& entry : offered) {
        if (!chooserHas(chosen, DemoJson::text(entry.coupon, "ticketID")) || !isUsable(entry.coupon, goods))
            continue;
        auto face = chooserDecimal(DemoJson::text(entry.coupon, "ticketAmount"));
        auto covered = coveredAmount(entry.coupon, goods);
        // A face value of 100 over covered goods of 60 takes 60.
        total = total + (face > covered ? covered : face);
    }
    return total;
}

std::map<std::string, Decimal> shopShares(
    const std::vector<Offered>& offered, const Json& chosen, const OrderGoods& goods)
{
    std::map<std::string, Decimal> byShop;
    for (const auto& entry : offered) {
        if (!chooserHas(chosen, DemoJson::text(entry.coupon, "ticketID")) || !isUsable(entry.coupon, goods))
            continue;
        auto rule = ruleOf(entry.coupon);
        // A coupon of every goods is the whole order's, shared out with its other deductions.
        if (rule.covers == Rule::Covers::Everything)
            continue;
        auto face = chooserDecimal(DemoJson::text(entry.coupon, "ticketAmount"));
        auto covered = coveredAmount(entry.coupon, goods);
        // The same cap as in `amountOf`; if the two differed, the shops' shares would no longer
        // add up to what the coupon takes off the order.
        auto taken = face > covered ? covered : face;
        std::vector<std::string> shops;
        std::vector<Decimal> weights;
        for (const auto& line : goods) {
            if (!chooserCovers(rule, line))
                continue;
            // `shops` and `weights` run in parallel: a shop's first covered line opens an entry
            // and later lines add to it. Lines of 200 (tulo), 100 (bbc) and 100 (tulo) give
            // weights 300 and 100, and `split` is read by the same index.
            auto at = std::find(shops.begin(), shops.end(), line.shop);
            if (at == shops.end()) {
                shops.push_back(line.shop);
                weights.push_back(line.amount);
            } else {
                weights[static_cast<size_t>(at - shops.begin())]
                    = weights[static_cast<size_t>(at - shops.begin())] + line.amount;
            }
        }
        auto split = DemoOrderList::shares(taken, weights);
        for (size_t index = 0; index < shops.size(); ++index)
            byShop[shops[index]] = byShop[shops[index]] + split[index];
    }
    return byShop;
}

std::vector<std::string> namesOf(const std::vector<Offered>& offered, const Json& chosen, const OrderGoods& goods)
{
    std::vector<std::string> names;
    // The filter must stay the one `amountOf` uses, or the order would name a coupon that takes
    // nothing off.
    for (const auto& entry : offered)
        if (chooserHas(chosen, DemoJson::text(entry.coupon, "ticketID")) && isUsable(entry.coupon, goods))
            names.push_back("¥" + DemoJson::text(entry.coupon, "ticketAmount") + " "
                + DemoJson::text(entry.coupon, "ticketDesc"));
    return names;
}

int shopOf(const Json& coupon)
{
    auto shop = chooserShopNamed(DemoJson::text(coupon, "ticketDesc"));
    // The result serves as an index into the reply's shops. A shop named in the words decides;
    // without one, a coupon that carries an "id" counts as the marketplace's.
    if (!shop.empty())
        return shop == "bbc" ? 1 : 0;
    return DemoJson::text(coupon, "id").empty() ? 0 : 1;
}

Json availableReply(const std::vector<Offered>& offered, const Json& chosen, const OrderGoods& goods,
    const std::vector<std::string>& shopNames)
{
    static const char* const shippingIds[] = { "G-tulo", "G-bbc" };
    Json reply { { "isSuccess", "Y" }, { "isSupportSuperCode", "N" }, { "couponDesc", "" } };
    Json shops = Json::array();
    // Bounded by both lists, so a third shop name gets no entry, as there is no shipping id for
    // it.
    for (size_t index = 0; index < shopNames.size() && index < std::size(shippingIds); ++index)
        shops.push_back({ { "shopName", shopNames[index] }, { "shippingId", shippingIds[index] },
            { "shopCouponList", Json::array() } });
    for (const auto& [list, coupon] : offered) {
        auto id = DemoJson::text(coupon, "ticketID");
        // `offered` is const, and reading a missing key of a const Json is undefined, so a wallet
        // coupon must carry the amount, the words and both dates. "selected" and "available" are
        // independent: a coupon chosen earlier stays selected after the goods drop below its
        // threshold.
        Json entry { { "couponId", id }, { "couponAmount", coupon["ticketAmount"] },
            { "couponDesc", coupon["ticketDesc"] }, { "expirationDate", coupon["endDate"] },
            { "startDate", coupon["startDate"] }, { "selected", chooserHas(chosen, id) ? "Y" : "N" },
            { "available", isUsable(coupon, goods) ? "Y" : "N" } };
        if (list == "shopCouponList") {
            auto shop = static_cast<size_t>(shopOf(coupon));
            if (shop < shops.size())
                shops[shop]["shopCouponList"].push_back(entry);
            continue;
        }
        // A list appears in the reply only once a coupon belongs in it, so a kind without coupons
        // has no key at all.
        if (!reply.contains(list))
            reply[list] = Json::array();
        reply[list].push_back(entry);
    }
    reply["shopList"] = shops;
    return reply;
}

bool givesUpFullReductions(const std::vector<Offered>& offered, const Json& chosen)
{
    // Looks at the choice and the coupon's words only; the goods are not consulted.
    return std::any_of(offered.begin(), offered.end(), [&](const Offered& entry) {
        return chooserHas(chosen, DemoJson::text(entry.coupon, "ticketID"))
            && DemoJson::text(entry.coupon, "ticketDesc").find(withoutFullReductions) != std::string::npos;
    });
}

DemoReply apply(const std::vector<Offered>& offered, Json& chosen, const Json& body, const OrderGoods& goods)
{
    auto ids = body.value("couponIds", Json::array());
    // Only the first id is used. A missing or empty list leaves a null id, which `chooserFind`
    // does not find, so the call ends in the refusal below.
    auto id = ids.is_array() && !ids.empty() ? ids[0] : Json();
    const auto* found = chooserFind(offered, id);
    if (!found)
        return DemoReply::failure("该优惠券不可用");
    if (!chosen.is_array())
        chosen = Json::array();
    // Taking a coupon off is always allowed, also one the goods no longer reach.
    if (DemoJson::text(body, "operationType") == "2") {
        chooserErase(chosen, id);
        return DemoReply::json({ { "isSuccess", "Y" } });
    }
    if (auto refusal = refusalOf(found->coupon, goods))
        return DemoReply::failure(*refusal);
    // Asked after the refusals, so the question comes only for a coupon that could be taken. The
    // choice is untouched until the call is repeated with "giveUpOtherProm" "Y"; the failure
    // carries the coupon's id along.
    if (DemoJson::text(found->coupon, "ticketDesc").find(withoutFullReductions) != std::string::npos
        && DemoJson::text(body, "giveUpOtherProm") != "Y")
        return DemoReply::failure("使用该券将放弃订单中的店铺满减优惠，是否继续？", id.get<std::string>());
    // One coupon of each kind: a new one replaces the one chosen before.
    auto isShop = found->list == "shopCouponList";
    // Shop coupons replace only those of the same shop, so one of shop 0 and one of shop 1 can
    // stand together. The new coupon itself is erased too when it was already chosen, so the push
    // below leaves it in once.
    for (const auto& entry : offered) {
        if (entry.list == found->list && (!isShop || shopOf(entry.coupon) == shopOf(found->coupon)))
            chooserErase(chosen, entry.coupon["ticketID"]);
    }
    chosen.push_back(id);
    return DemoReply::json({ { "isSuccess", "Y" } });
}

Json redTicketReply(const std::vector<Offered>& offered, const Json& chosen, const OrderGoods& goods)
{
    Json usable = Json::array();
    Json unusable = Json::array();
    // Chosen coupons the goods no longer reach are still listed, among the unusable ones and with
    // "isChecked" true. That flag is a boolean here, unlike the "Y" and "N" of `availableReply`.
    for (const auto& [list, coupon] : offered) {
        if (list != "redTicketList")
            continue;
        auto id = DemoJson::text(coupon, "ticketID");
        Json entry { { "redTicketID", id }, { "redTicketAmount", coupon["ticketAmount"] },
            { "redTicketDesc", coupon["ticketDesc"] }, { "redTicketStartDate", coupon["startDate"] },
            { "redTicketExpirationDate", coupon["endDate"] }, { "isChecked", chooserHas(chosen, id) } };
        (isUsable(coupon, goods) ? usable : unusable).push_back(entry);
    }
    return { { "isSuccess", "Y" }, { "redTicketList", usable }, { "unAvailableRedTicketList", unusable } };
}

DemoReply applyRedTickets(
    const std::vector<Offered>& offered, Json& chosen, const Json& body, const OrderGoods& goods)
{
    // A missing list, or one that is no array, counts as an empty one, and an empty one takes off
    // the red coupons chosen before.
    auto ids = body.value("redCouponIds", Json::array());
    if (!ids.is_array())
        ids = Json::array();
    if (ids.size() > 2)
        return DemoReply::failure("单张订单最多使用2张红券");
    // All ids are checked before the choice is touched, so one refused coupon leaves the earlier
    // red ones in place.
    for (const auto& id : ids) {
        const auto* found = chooserFind(offered, id);
        if (!found || found->list != "redTicketList")
            return DemoReply::failure("该红券不可用");
        if (auto refusal = refusalOf(found->coupon, goods))
            return DemoReply::failure(*refusal);
    }
    if (!chosen.is_array())
        chosen = Json::array();
    for (const auto& entry : offered) {
        if (entry.list == "redTicketList")
            chooserErase(chosen, entry.coupon["ticketID"]);
    }
    // The check above let only string ids through, so `get` cannot throw here. A repeated id
    // passes that check but is stored once.
    for (const auto& id : ids) {
        if (!chooserHas(chosen, id.get<std::string>()))
            chosen.push_back(id);
    }
    return DemoReply::json({ { "isSuccess", "Y" } });
}

}
