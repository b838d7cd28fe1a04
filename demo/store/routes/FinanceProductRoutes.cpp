// The finance product lists: the featured list of the finance home ("P100000001"), a family's product list in
// pages ("P800000002") and the wealth list ("P800000004"). What they show is in demo/data/finance/products.json;
// a family's 23 products are made from its line there; a product is sold out once nothing is left of it.

#include "demo/store/routes/FinanceRoutes.h"

#include "demo/store/routes/FinanceFamilyTable.h"

#include "demo/store/DemoClock.h"
#include "demo/store/DemoStore.h"

#include "platform/core/Decimal.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/Saturating.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int familyProductCount = 23;

Json financeProductData() { return DemoFinance::dataFile("products"); }

std::string financeNow() { return DemoClock::text("%Y%m%d%H%M%S"); }

// The product as the run has left it: less what the run's orders took of it, sold out once they took all (an
// earlier state file's record of a product the buy check found sold out stays read).
Json financeAsInTheRun(Json product, DemoState& state)
{
    auto& soldOut = state.section("financeProducts")["soldOut"];
    auto packageNo = DemoJson::string(product, "packageNo");
    // A product about to start opens at one moment on the app's clock, fixed when it is first asked for: the list
    // and the detail count down to it alike, and it is open once it has passed.
    if (DemoJson::string(product, "packageStat") == "04") {
        auto& startsAt = state.section("financeProducts")["startsAt"];
        auto now = static_cast<long long>(std::floor(DemoClock::now()));
        if (!startsAt.is_object() || !startsAt.contains(packageNo) || !startsAt[packageNo].is_number_integer())
            startsAt[packageNo]
                = saturatingAdd(now, std::strtoll(DemoJson::text(product, "startOverTime").c_str(), nullptr, 10));
        auto left = std::max(0LL, saturatingSubtract(JsonNumber::integerOr(startsAt[packageNo], 0LL), now));
        product["startOverTime"] = std::to_string(left);
        if (left == 0)
            product["packageStat"] = "05";
    }
    // What is left is what the family's orders left: the bill and fixed-income tables keep it, P2P counts what its
    // orders took. The list, the detail and the fill order read the one figure.
    auto listed = DemoFinance::moneyOf(DemoJson::text(product, "leftAmount"));
    if (!listed.isNaN()) {
        static const auto issued = Decimal::fromString("100000");
        auto type = DemoJson::string(product, "packageType");
        const auto* table = type == "010" ? &DemoFinance::billTable()
            : type == "040"               ? &DemoFinance::fixedIncomeTable()
                                          : nullptr;
        auto left = table ? table->left(product, state) : listed.subtract(DemoFinance::p2pTaken(state, packageNo));
        if (left < Decimal::zero())
            left = Decimal::zero();
        product["leftAmount"] = DemoFinance::money(left);
        // The orders took all there was: it is sold out, as the buy check says.
        if (left.isZero() && DemoJson::string(product, "packageStat") == "05")
            product["packageStat"] = "06";
        if (left.compare(listed) != 0)
            product["soldPro"] = (issued.subtract(left) * Decimal::fromInteger(100) / issued)
                                     .roundedToScale(0, RoundingMode::Down)
                                     .toString();
    }
    if (soldOut.is_object() && soldOut.contains(packageNo))
        for (auto& [key, value] : soldOut[packageNo].items())
            product[key] = value;
    return product;
}

Json financeAllAsInTheRun(const Json& products, DemoState& state)
{
    Json shown = Json::array();
    for (auto& product : JsonShape::arrayOrEmpty(products))
        shown.push_back(financeAsInTheRun(product, state));
    return shown;
}

// Product `number` (from 1) of a family's list: mostly open, some with a last chance, one full, one starting on
// page 2 after its family's "startsAfterSeconds", and for bills one closed unfilled.
Json familyProduct(const std::string& packageType, const Json& family, const std::string& vipType, int number)
{
    char code[16];
    std::snprintf(code, sizeof code, "2026%04d", vipType == "020" ? 8000 + number : number);
    auto name = DemoJson::string(family, "name") + (vipType == "020" ? "新手" : "") + std::to_string(number) + "期";
    auto state = number == 12 ? "04" : number % 7 == 3 ? "A1" : number % 9 == 8 ? "06" : "05";
    // One bill product has closed without filling up.
    if (packageType == "010" && number == 20)
        state = "B1";
    auto sold = number == 12 ? 0 : number % 9 == 8 ? 100 : (number * 13) % 90 + 5;
    Json product { { "packageNo", DemoJson::string(family, "prefix") + code }, { "packageType", packageType },
        { "packageNm", name }, { "packageStat", state }, { "packageRate", DemoJson::string(family, "rate") },
        { "packageRateUnit", "%" }, { "packagePeriod", DemoJson::string(family, "period") },
        { "packagePeriodUnit", "天" }, { "leftAmount", std::to_string((100 - sold) * 1000) },
        { "leftAmountUnit", "元" }, { "soldPro", std::to_string(sold) }, { "soldProUnit", "%" },
        { "accOrgNm", DemoJson::string(family, "org") }, { "coopPartner", DemoJson::string(family, "partner") },
        { "startOverTime", number == 12 ? DemoJson::string(family, "startsAfterSeconds") : "0" } };
    // "加息" only where a rate coupon of the store serves the family: the tag says what that coupon adds.
    if (auto tag = number == 1                           ? "热销"
            : DemoFinance::rateCouponServes(packageType) ? "加息"
                                                         : "";
        number % 4 == 1 && *tag) {
        product["packageAttr"] = Json::array({ tag });
        product["packageFsAttrColor"] = Json::array({ "FF5E5E" });
    }
    if (number % 5 == 2)
        product["activityPackageTitle"] = Json::array({ { { "atShortName", "返现" }, { "atColor", "#E67300" } } });
    return product;
}

}

Decimal DemoFinance::p2pTaken(DemoState& state, const std::string& packageNo)
{
    auto& taken = state.section("financeP2P")["taken"];
    if (!taken.is_object() || !taken.contains(packageNo) || !taken[packageNo].is_string())
        return Decimal::zero();
    auto amount = Decimal::fromString(taken[packageNo].get<std::string>());
    return amount.isNaN() ? Decimal::zero() : amount;
}

Json DemoFinance::runPurchases(DemoState& state, const std::string& packageNo)
{
    Json purchases = Json::array();
    for (auto* family : { "financeP2P", "financeBill", "financeFixedIncome" }) {
        const auto& run = state.section(family);
        if (!run.contains("orders") || !run["orders"].is_object())
            continue;
        for (const auto& [orderNo, order] : run["orders"].items()) {
            // The orders that took stock: a member's own, neither an adopted seed nor closed unpaid.
            if (DemoJson::string(order, "packageNo") != packageNo || !order.contains("user")
                || order.value("seed", false) || order.value("closed", false))
                continue;
            purchases.push_back(order);
        }
    }
    std::stable_sort(purchases.begin(), purchases.end(),
        [](const Json& a, const Json& b) { return DemoJson::string(a, "buyTime") < DemoJson::string(b, "buyTime"); });
    return purchases;
}

long long DemoFinance::purchasesBefore(DemoState& state, const std::string& packageNo, const Decimal& left)
{
    static const auto issued = Decimal::fromString("100000");
    auto taken = Decimal::zero();
    for (const auto& order : runPurchases(state, packageNo))
        if (auto amount = moneyOf(DemoJson::string(order, "orderMoney")); !amount.isNaN())
            taken = taken.add(amount);
    auto soldBefore = issued.subtract(left).subtract(taken);
    if (soldBefore < Decimal::zero())
        return 0;
    return std::atoll(
        (soldBefore / Decimal::fromInteger(1000)).roundedToScale(0, RoundingMode::Down).toString().c_str());
}

std::string DemoFinance::purchaseCount(DemoState& state, const std::string& packageNo, const Decimal& left)
{
    auto orders = static_cast<long long>(runPurchases(state, packageNo).size());
    return std::to_string(purchasesBefore(state, packageNo, left) + orders);
}

std::string DemoFinance::issueRepayment(const std::string& ratePercent, const std::string& days)
{
    auto issued = Decimal::fromString("100000");
    return money(issued.add(expectedProfit(issued, ratePercent, days)));
}

Json DemoFinance::familyProductOf(const std::string& packageNo, DemoState& state)
{
    auto families = financeProductData().value("families", Json::object());
    if (!families.is_object())
        return Json();
    for (auto& [packageType, family] : families.items()) {
        auto prefix = DemoJson::string(family, "prefix") + "2026";
        if (packageNo.rfind(prefix, 0) != 0 || packageNo.size() != prefix.size() + 4)
            continue;
        auto digits = packageNo.substr(prefix.size());
        if (digits.find_first_not_of("0123456789") != std::string::npos)
            return Json();
        auto number = std::stoi(digits);
        auto vipType = number > 8000 ? "020" : "010";
        number = number > 8000 ? number - 8000 : number;
        if (number < 1 || number > familyProductCount)
            return Json();
        return financeAsInTheRun(familyProduct(packageType, family, vipType, number), state);
    }
    return Json();
}

bool DemoFinance::isNewcomerProduct(const Json& product)
{
    // Their numbers run from 8001, as `familyProduct` numbers them.
    auto packageNo = DemoJson::string(product, "packageNo");
    return packageNo.size() > 4 && packageNo[packageNo.size() - 4] == '8';
}

Json DemoFinance::detailTags(const Json& product)
{
    auto tags = product.value("packageAttr", Json::array());
    if (!tags.is_array())
        tags = Json::array();
    auto family = financeProductData()["families"].value(DemoJson::string(product, "packageType"), Json::object());
    for (const auto& trait : family.value("traits", Json::array()))
        tags.push_back(trait);
    if (isNewcomerProduct(product))
        tags.push_back("新手");
    return tags;
}

void DemoFinance::addSaleTagsAndCampaign(Json& detail, const Json& product, const char* notice, const std::string& page)
{
    if (DemoJson::string(detail, "packageStat") == "05")
        detail["packageAttr"] = detailTags(product);
    // What the product promises is its campaign's, as its list row tags it and its orders keep it.
    if (auto offers = offerTitles(product); !offers.empty()) {
        detail["packageActivityExplain"]
            = Json::array({ { { "aeName", "notice1" }, { "aeShortName", notice }, { "linkSite", page } } });
        detail["activityPackageTitle"] = offers;
    }
}

// The finance home's featured list.
DEMO_FINANCE_REQUEST(P100000001)
{
    auto featured = financeProductData().value("featured", Json::object());
    // A newcomer's card is the newcomer product its family lists, as its list row and detail show it (name, rate,
    // term); a card naming no listed product is left out.
    Json newcomers = Json::array();
    for (auto& card : featured.value("vipList", Json::array()))
        if (auto product = DemoFinance::familyProductOf(DemoJson::string(card, "packageNo"), state);
            product.is_object())
            newcomers.push_back(product);
    featured["vipList"] = newcomers;
    // A featured card is the product its family lists, as its list row and detail show it (name, rate, term, state);
    // the card adds only its own words and the least amount its term line names.
    Json chosen = Json::array();
    for (auto card : featured.value("choicenessList", Json::array())) {
        auto product = DemoFinance::familyProductOf(DemoJson::string(card, "packageNo"), state);
        if (product.is_object()) {
            for (auto key : { "packageType", "packageNm", "packageRate", "packageRateUnit", "packageStat",
                     "startOverTime" })
                if (product.contains(key))
                    card[key] = product[key];
            auto line = DemoJson::string(card, "periodDesc");
            auto least = line.find(" | ");
            card["periodDesc"] = "期限" + DemoJson::string(product, "packagePeriod")
                + DemoJson::string(product, "packagePeriodUnit") + (least == std::string::npos ? "" : line.substr(least));
        }
        chosen.push_back(card);
    }
    featured["choicenessList"] = financeAllAsInTheRun(chosen, state);
    // The wallet's yield is the one published yesterday, on the app's clock.
    if (featured.contains("wqdInfo") && featured["wqdInfo"].is_object())
        featured["wqdInfo"]["lastTime"] = DemoClock::day(-1, "%m-%d");
    // The amount booked grows by the run's bookings while they are open.
    auto& booked = featured["orderFinaceInfo"];
    if (booked.is_object()) {
        auto base = Decimal::fromString(DemoJson::text(booked, "orderAmount"));
        if (!base.isNaN())
            booked["orderAmount"]
                = base.add(DemoFinance::bookedInTheRun(state)).roundedToScale(0, RoundingMode::Down).toString();
    }
    featured["serverTime"] = financeNow();
    return { .data = featured };
}

// A family's products, ten to a page; the home list's first page also names a newcomer product.
DEMO_FINANCE_REQUEST(P800000002)
{
    auto data = financeProductData();
    auto packageType = DemoJson::text(params, "packageType");
    auto vipType = DemoJson::text(params, "vipType");
    auto families = data.value("families", Json::object());
    auto page = std::max(1, JsonDescription::intValue(params.value("startIndex", Json("1"))));
    auto pageSize = std::max(1, JsonDescription::intValue(params.value("pageSize", Json("10"))));
    Json reply { { "packageList", Json::array() }, { "serverTime", financeNow() },
        { "currPageNum", std::to_string(page) }, { "vipTitle", DemoJson::string(data, "vipTitle") } };
    if (!families.is_object() || !families.contains(packageType)) {
        reply["totalPageCount"] = "0";
        reply["totalRecordCount"] = "0";
        return { .data = reply };
    }
    auto family = families[packageType];
    for (int number = (page - 1) * pageSize + 1; number <= std::min(page * pageSize, familyProductCount); ++number)
        reply["packageList"].push_back(financeAsInTheRun(familyProduct(packageType, family, vipType, number), state));
    reply["totalPageCount"] = std::to_string((familyProductCount + pageSize - 1) / pageSize);
    reply["totalRecordCount"] = std::to_string(familyProductCount);
    if (page == 1 && vipType != "020") {
        auto newcomer = familyProduct(packageType, family, "020", 1);
        newcomer["packageStat"] = "A1";
        reply["packageInfo"] = financeAsInTheRun(newcomer, state);
    }
    return { .data = reply };
}

// The wealth list: one page of products across the families.
DEMO_FINANCE_REQUEST(P800000004)
{
    auto data = financeProductData();
    auto families = data.value("families", Json::object());
    Json list = Json::array();
    int number = 0;
    for (auto& packageType : data.value("wealthFamilies", Json::array())) {
        auto type = packageType.is_string() ? packageType.get<std::string>() : std::string();
        if (families.is_object() && families.contains(type))
            list.push_back(financeAsInTheRun(familyProduct(type, families[type], "010", ++number + 1), state));
    }
    return { .data = { { "packageList", list }, { "channelTitle", "理财" } } };
}
