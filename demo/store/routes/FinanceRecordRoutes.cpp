// The finance records the result and detail screens read: the summary of a paid order ("P200000008"), the
// purchases all investors made of a product ("P200000016", in pages) and the repayment schedule of a holding
// ("P400000002"). What they answer is in demo/data/finance/centre.json: its orders (and any the run added under
// the state "financeOrders", and the P2P orders placed in the run), the trade records of one product and the
// repayments of one order; anything else has none.

#include "demo/store/routes/FinanceRoutes.h"

#include "demo/store/routes/FinanceFamilyTable.h"

#include "demo/store/routes/DemoAppraise.h"
#include "demo/store/routes/DemoCatalogue.h"

#include "demo/store/DemoClock.h"
#include "demo/store/DemoStore.h"

#include "platform/core/Decimal.h"
#include "platform/core/NSFileManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

Json financeRecordData() { return DemoFinance::dataFile("centre"); }

// The summary's "queryType" of each cashier order type.
std::string financeQueryTypeOf(const std::string& orderType)
{
    static const std::map<std::string, std::string> types { { "26", "001" }, { "31", "002" }, { "37", "004" },
        { "38", "005" } };
    auto found = types.find(orderType);
    return found == types.end() ? std::string() : found->second;
}

std::string financeText(const Json& list, size_t index)
{
    if (!list.is_array() || list.empty())
        return {};
    const auto& value = list[index % list.size()];
    return value.is_string() ? value.get<std::string>() : std::string();
}

}

// A paid order's summary; the order must be of the family the screen asks for.
DEMO_FINANCE_REQUEST(P200000008)
{
    auto orderNo = DemoJson::text(params, "orderNo");
    // The member's own order only: an order of the run by its owner, a seeded one by the member who owns the seeds.
    auto user = DemoFinance::callerLoginName();
    auto order = DemoFinance::membersRunOrder(state, orderNo, user).value_or(Json());
    if (!order.is_object() && DemoFinance::ownsSeeds(state, user)) {
        order = state.section("financeOrders").value(orderNo, Json());
        auto orders = DemoFinance::ownedSeeds(financeRecordData().value("orders", Json::object()), state, user);
        if (!order.is_object() && orders.is_object())
            order = orders.value(orderNo, Json());
    }
    if (!order.is_object() || financeQueryTypeOf(DemoJson::string(order, "orderType")).empty()
        || financeQueryTypeOf(DemoJson::string(order, "orderType")) != DemoJson::text(params, "queryType"))
        return { .resDesc = "订单不存在" };
    Json summary { { "orderNo", orderNo }, { "packageNm", DemoJson::string(order, "packageNm") },
        { "descList", Json::array() } };
    auto note = order.contains("payNote") ? DemoJson::string(order, "payNote") : std::string();
    // An order that keeps no notice of its own (a fixed-income order, an adopted seed) tells its family's end.
    if (const auto* family = DemoFinance::familyTableOfOrderType(DemoJson::string(order, "orderType"));
        family && note.empty())
        note = family->maturityNote;
    // The result page shows the order's number and name, and the store's notice: a paid order's notice says what
    // was paid, as its cashier asked and its list and detail show.
    bool isPaid = order.value("paid", false) || DemoJson::string(order, "oderStat") == "B002"
        || DemoFinance::walletPaidOrders(state, user).contains(orderNo);
    if (auto paid = DemoJson::text(order, "payMoney"); isPaid && !paid.empty())
        note = "您已成功支付" + paid + "元。"
            + (note.empty() ? "温馨提示：到期后系统会自动将您的本金和利息转到您的银行卡" : note);
    if (!note.empty())
        summary["note"] = DemoFinance::toRepaymentChannel(note, order);
    return { .data = summary };
}

// A product's trade records, newest first, in pages: the run's own purchases (as many as its detail counts, at
// the time and amount each was placed for), then the buyers before the run; every few a purchase made from a booking.
DEMO_FINANCE_REQUEST(P200000016)
{
    auto packageNo = DemoJson::text(params, "packageNo");
    auto records = financeRecordData().value("tradeRecords", Json::object());
    auto product = records.is_object() ? records.value(packageNo, Json()) : Json();
    if (product.is_object() && DemoJson::string(product, "businessType") != DemoJson::text(params, "businessType"))
        product = Json();
    if (!product.is_object())
        product = Json::object();
    auto own = DemoFinance::runPurchases(state, packageNo);
    auto ownCount = static_cast<long long>(own.size());
    // A number no list holds had no buyers before the run.
    auto known = product.contains("count") || DemoFinance::familyProductOf(packageNo, state).is_object();
    auto count = ownCount
        + (known ? DemoFinance::purchasesBefore(state, packageNo, DemoFinance::productLeft(state, packageNo)) : 0);
    auto pageSize = std::max<long long>(1, DemoJson::number(params, "pageSize", 20));
    auto page = std::max<long long>(1, DemoJson::number(params, "startIndex", 1));
    auto bookedEvery = std::max<long long>(1, DemoJson::number(product, "bookedEvery", 4));
    auto pages = (count + pageSize - 1) / pageSize;
    static const Json defaultTenders = Json::array({ "张**", "李*", "王**", "赵*", "陈**", "刘*" });
    auto tenders = product.contains("tenders") ? product["tenders"] : defaultTenders;
    // Each earlier buyer stands for a thousand yuan of what was sold, as the detail counts them.
    auto amounts = product.contains("amounts") ? product["amounts"] : Json::array({ "1000.00" });
    auto day = product.contains("day") ? DemoJson::string(product, "day") : std::string("2016-12-");
    Json list = Json::array();
    for (auto index = (page - 1) * pageSize; index < std::min(count, page * pageSize); ++index) {
        if (index < ownCount) {
            const auto& order = own[static_cast<size_t>(ownCount - 1 - index)];
            // A member is shown as the goods pages show one.
            list.push_back({ { "tender", DemoAppraise::shownName(DemoFinance::orderOwner(order)) },
                { "tenderTm", DemoJson::string(order, "buyTime") },
                { "orderAmount", DemoJson::string(order, "orderMoney") }, { "orderAmountUnit", "元" },
                { "isYuyueOrder", order.value("isYuyueOrder", std::string("010")) } });
            continue;
        }
        auto earlier = index - ownCount;
        char time[32];
        // Tendered on the days before the data's day, which stay the days they were when first read.
        std::snprintf(
            time, sizeof time, "%02lld %02lld:%02lld", 19 - earlier % 19, 9 + earlier % 12, (earlier * 7) % 60);
        list.push_back(DemoFinance::placedAsSeeds(
            Json { { "tender", financeText(tenders, static_cast<size_t>(earlier)) }, { "tenderTm", day + time },
                { "orderAmount", financeText(amounts, static_cast<size_t>(earlier)) }, { "orderAmountUnit", "元" },
                { "isYuyueOrder", earlier % bookedEvery == bookedEvery - 1 ? "020" : "010" } }));
    }
    return { .data = { { "tradeList", list }, { "totalPageCount", std::to_string(pages) },
                 { "currPageNum", std::to_string(page) }, { "totalRecordCount", std::to_string(count) } } };
}

// A holding's repayments: monthly interest, the principal with the last one; the first few already paid. The seeded
// holdings are the demo member's: another member asking by their numbers has none.
DEMO_FINANCE_REQUEST(P400000002)
{
    auto user = DemoFinance::callerLoginName();
    auto repayments = DemoFinance::ownsSeeds(state, user)
        ? DemoFinance::ownedSeeds(financeRecordData().value("repayments", Json::object()), state, user)
        : Json::object();
    auto holding = repayments.is_object() ? repayments.value(DemoJson::text(params, "orderNo"), Json()) : Json();
    if (holding.is_object() && params.contains("packageNo")
        && DemoJson::text(params, "packageNo") != DemoJson::string(holding, "packageNo"))
        holding = Json();
    auto count = holding.is_object() ? DemoJson::number(holding, "count", 0) : 0;
    auto paid = DemoJson::number(holding, "paid", 0);
    // Monthly on the holding's day: those paid already in the months before this one, the rest from next month on.
    auto thisMonth = std::atoll(DemoClock::text("%Y").c_str()) * 12 + std::atoll(DemoClock::text("%m").c_str()) - 1;
    auto firstMonth = thisMonth + 1 - paid;
    Json list = Json::array();
    for (long long month = 0; month < count; ++month) {
        char date[48];
        std::snprintf(date, sizeof date, "%04lld-%02lld-", (firstMonth + month) / 12, (firstMonth + month) % 12 + 1);
        auto isLast = month == count - 1;
        auto amount = isLast ? DemoFinance::money(Decimal::fromString(DemoJson::string(holding, "principal"))
                          + Decimal::fromString(DemoJson::string(holding, "interest")))
                             : DemoJson::string(holding, "interest");
        auto day = std::string(date) + DemoJson::string(holding, "day");
        list.push_back({ { "stopDt", day }, { "packageStopTm", day }, { "payStat", month < paid ? "已还款" : "待还款" },
            { "payAmount", amount }, { "payAmountUnit", DemoJson::string(holding, "unit") },
            { "payType", isLast ? "本息" : "利息" }, { "payChannels", DemoJson::string(holding, "channel") } });
    }
    return { .data = { { "payList", list } } };
}
