// The demo top-up service's orders: the phone-credit and data order lists (ten a page, newest first, all or only
// those waiting for payment), an order's detail with its refund record, the pay check before the cashier
// reopens, and the coupon batches to collect. Amounts are integer fen.

#include "demo/store/routes/DemoTopUp.h"

#include "demo/store/DemoOrderStates.h"
#include "demo/store/DemoStore.h"

#include "platform/core/Clock.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Refusals carry their code in the body's rpco, next to isSuccess "N"; callers here pass 401 for a
// call without a user and 404 for an unknown order or batch.
DemoReply orderFailure(long long code, const std::string& reason)
{
    return DemoReply::json({ { "isSuccess", "N" }, { "rpco", code }, { "failReason", reason } });
}

// The given body is nested under "body", while tsrp, the time of the answer in milliseconds,
// stands beside it.
DemoReply orderSuccess(const Json& body)
{
    return DemoReply::json(
        { { "isSuccess", "Y" }, { "tsrp", static_cast<long long>(Clock::now() * 1000) }, { "body", body } });
}

// Reads a field as a whole number without a sign. A missing or empty field, or one with any
// character but a digit ("-5", "1.5"), gives the fallback.
long long numberField(const DemoCall& call, const char* key, long long fallback)
{
    auto value = call.field(key).value_or("");
    // Eighteen digits fit a long long, so the length check keeps std::stoll from throwing on a
    // longer number.
    if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos || value.size() > 18)
        return fallback;
    return std::stoll(value);
}

// The order's summary as the lists read it: a JSON object written as text.
std::string orderSummary(const Json& order)
{
    // pn is stored as a number but goes into the summary as text; areaOf takes the number.
    auto number = DemoJson::number(order, "pn", 0);
    return JsonDescription::jsonText(Json { { "bandnm", DemoTopUp::areaOf(number) },
        { "catenm", DemoJson::string(order, "cnname") }, { "pn", std::to_string(number) } });
}

// Looks among this user's orders alone, of whatever source, so another user's oid gives null. The
// pointer leads into the stored list and holds only while no order is added or removed.
Json* findOrder(DemoState& state, const std::string& user, const std::string& oid)
{
    for (auto& order : DemoTopUp::orders(state, user)) {
        if (DemoJson::string(order, "oid") == oid) {
            // Callers read ostat from the returned order, so it is advanced before they see it.
            DemoTopUp::advance(state, user, order);
            return &order;
        }
    }
    return nullptr;
}

// Serves both lists: orderSource "8" or "9" picks the orders, and "9" also picks the flow picture.
DemoReply orderList(const DemoCall& call, DemoState& state, const char* orderSource)
{
    if (call.user.empty())
        return orderFailure(401, "请先登录");
    bool waitingOnly = call.field("ostat").value_or("0") == "1";
    std::vector<const Json*> chosen;
    auto& orders = DemoTopUp::orders(state, call.user);
    for (auto& order : orders) {
        // Runs before the filters, so that the waiting-only check and the rows read ostat as it
        // stands afterwards.
        DemoTopUp::advance(state, call.user, order);
        if (DemoJson::string(order, "orderSource") != orderSource)
            continue;
        if (waitingOnly && DemoJson::number(order, "ostat", 0) != 1)
            continue;
        // Pointers into the stored list, not copies; nothing may be added to that list until the
        // rows are built.
        chosen.push_back(&order);
    }
    // Orders with equal times keep their stored order, and one without a time counts as 0 and
    // comes last.
    std::stable_sort(chosen.begin(), chosen.end(),
        [](const Json* a, const Json* b) { return DemoJson::number(*a, "ots", 0) > DemoJson::number(*b, "ots", 0); });
    // A missing len gives 10, 0 gives 1 and 80 gives 50. It is never zero, which the tpage
    // division below relies on.
    auto length = std::clamp(numberField(call, "len", 10), 1LL, 50LL);
    auto page = std::max(1LL, numberField(call, "curpg", 1));
    auto total = static_cast<long long>(chosen.size());
    Json list = Json::array();
    // With 23 orders and a length of 10, page 3 runs from index 20 to 22; page 4 would start at
    // 30, past the total, and gives an empty list.
    for (auto index = (page - 1) * length; index < std::min(total, page * length); ++index) {
        const auto& order = *chosen[static_cast<size_t>(index)];
        list.push_back({ { "oid", DemoJson::string(order, "oid") }, { "osum", orderSummary(order) },
            { "pamt", DemoJson::number(order, "pp", 0) }, { "ostat", DemoJson::number(order, "ostat", 0) },
            { "otss", "" }, { "paytype", DemoJson::number(order, "paytype", 0) }, { "payrms", 1800 },
            { "ots", DemoJson::number(order, "ots", 0) },
            { "gicnurl",
                Json::array({ std::string("https://mobile.tulo.example/pictures/topup/")
                    + (std::string(orderSource) == "9" ? "flow" : "phone") + ".png" }) } });
    }
    // tpage rounds up: 23 orders at 10 a page give (23 + 9) / 10 = 3, and no orders give 0.
    return orderSuccess({ { "rpco", 0 }, { "len", length }, { "curpg", page },
        { "tpage", (total + length - 1) / length }, { "siteid", 1 }, { "olst", list } });
}

DemoReply orderDetail(const DemoCall& call, DemoState& state)
{
    if (call.user.empty())
        return orderFailure(401, "请先登录");
    auto* order = findOrder(state, call.user, call.field("oid").value_or(""));
    if (!order)
        return orderFailure(404, "订单不存在");
    auto ots = DemoJson::number(*order, "ots", 0);
    auto ostat = DemoJson::number(*order, "ostat", 0);
    auto number = DemoJson::number(*order, "pn", 0);
    auto cid = DemoJson::number(*order, "cid", 0);
    Json info { { "oid", DemoJson::string(*order, "oid") }, { "ots", ots }, { "ostat", ostat }, { "payrms", 1800 },
        { "sp", DemoJson::number(*order, "sp", 0) }, { "camt", DemoJson::number(*order, "camt", 0) },
        { "taamt", DemoJson::number(*order, "taamt", 0) }, { "tpamt", DemoJson::number(*order, "pp", 0) },
        { "paytype", DemoJson::number(*order, "paytype", 0) } };
    // An order holds a single item, so the item repeats the order's own sp and pp, and cid serves
    // as both pid and cateid.
    Json goods { { "pid", cid }, { "pn", number }, { "phone", std::to_string(number) },
        { "dtv", DemoTopUp::arrivalOf(cid) }, { "bandnm", DemoTopUp::areaOf(number) }, { "cateid", cid },
        { "catenm", DemoJson::string(*order, "cnname") }, { "gsp", DemoJson::number(*order, "sp", 0) },
        { "gpamt", DemoJson::number(*order, "pp", 0) }, { "gstat", ostat }, { "count", 1 } };
    Json history = Json::array({ { { "ots", ots }, { "otype", 1 }, { "odes", "订单已提交" } } });
    // Paid when the payment provider took it; a sample order a minute after it was placed.
    auto paidAt = order->contains("paidAt") ? DemoJson::number(*order, "paidAt", 0) * 1000 : ots + 60000;
    // States 2 to 5 count as paid; 1 is still waiting and 6 was cancelled, so their history keeps
    // only the submitted entry.
    if (ostat >= 2 && ostat != 6)
        history.push_back({ { "ots", paidAt }, { "otype", 2 }, { "odes", "订单已支付" } });
    Json refunds = Json::array();
    // A missing or 0 refund leaves rbitem an empty array. Otherwise the value becomes the record's
    // gstat, and the record's id is the order's with "R" before it.
    if (auto refund = DemoJson::number(*order, "refund", 0); refund != 0)
        refunds.push_back({ { "rebackid", "R" + DemoJson::string(*order, "oid") }, { "pid", cid }, { "pn", number },
            { "catenm", DemoJson::string(*order, "cnname") }, { "gpamt", DemoJson::number(*order, "pp", 0) },
            { "count", 1 }, { "gstat", refund } });
    return orderSuccess({ { "siteid", 1 }, { "oinfo", info }, { "gitem", Json::array({ goods }) }, { "osh", history },
        { "rbitem", refunds } });
}

// Tells whether the order can still be paid (pable) along with its state. The switch below alters
// only the answer, never the stored order.
DemoReply orderPaid(const DemoCall& call, DemoState& state)
{
    if (call.user.empty())
        return orderFailure(401, "请先登录");
    auto* order = findOrder(state, call.user, call.field("oid").value_or(""));
    if (!order)
        return orderFailure(404, "订单不存在");
    auto ostat = DemoJson::number(*order, "ostat", 0);
    long long pable = ostat == 1 ? 1 : 0;
    // A walk's switch answers the order as it says: paid is topping up, expired waits but can no longer be paid.
    switch (DemoOrderStates::of(state, "topup")) {
    // Keeps the values worked out from the stored order; each other case sets both ostat and
    // pable, so that the pair agrees.
    case DemoOrderStates::State::AsStored:
        break;
    case DemoOrderStates::State::Paid:
        ostat = 2;
        pable = 0;
        break;
    case DemoOrderStates::State::Unpaid:
        ostat = 1;
        pable = 1;
        break;
    case DemoOrderStates::State::Expired:
        ostat = 1;
        pable = 0;
        break;
    case DemoOrderStates::State::Cancelled:
        ostat = 6;
        pable = 0;
        break;
    }
    // The amount and paytype come from the stored order, whatever state the switch put in the
    // answer.
    return orderSuccess({ { "tsrp", static_cast<long long>(Clock::now() * 1000) }, { "rpco", 0 }, { "pable", pable },
        { "pamt", DemoJson::number(*order, "pp", 0) }, { "payrms", 1800 }, { "ostat", ostat }, { "poid", "" },
        { "paytype", DemoJson::number(*order, "paytype", 0) } });
}

struct CouponBatch {
    long long btid;
    // In fen: 500 is the 5元 of the first batch's text.
    long long parv;
    const char* area;
    const char* oper;
    // The count left before the asking user's own collections are taken off.
    int num;
    int tnum;
    const char* explain;
    // The most one user may collect; 0 sets no limit.
    int getnum;
};

// Batches of every look: plenty left, nearly gone, sold out, and one without a limit.
const CouponBatch couponBatches[] { { 9001, 500, "全国", "移动、联通、电信", 180, 200, "话费满100减5元", 1 },
    { 9002, 1000, "北京、上海、广东、江苏", "移动", 3, 200, "话费满200减10元", 2 },
    { 9003, 300, "全国", "联通", 0, 500, "流量满30减3元", 1 },
    { 9004, 200, "全国", "电信", 990, 1000, "话费满50减2元", 0 } };

// Null for an unknown id, which includes the 0 a missing or malformed btid is read as.
const CouponBatch* couponBatch(long long btid)
{
    for (const auto& batch : couponBatches) {
        if (batch.btid == btid)
            return &batch;
    }
    return nullptr;
}

int collected(DemoState& state, const std::string& user, long long btid)
{
    // Indexing adds a null entry for a user who has collected nothing, and value() throws on null,
    // hence the is_object check. Batch ids are text here because JSON object keys are.
    auto& taken = state.section("topUp")["collected"][user];
    return taken.is_object() ? static_cast<int>(taken.value(std::to_string(btid), 0)) : 0;
}

// Shows a batch as this user sees it: only their own collections lower its count, so one user's
// collecting leaves another's view unchanged.
Json batchJson(DemoState& state, const std::string& user, const CouponBatch& batch)
{
    auto count = collected(state, user, batch.btid);
    int left = std::max(0, batch.num - count);
    // Both stock and the user's limit must allow it. Batch 9002 starts at 3 with a limit of 2:
    // after two collections one is left, yet getable is 0. Batch 9004 has no limit, so its stock
    // alone decides.
    bool mayCollect = left > 0 && (batch.getnum == 0 || count < batch.getnum);
    // The validity starts at the moment of the call and runs 30 days, so both ends move with every
    // request.
    auto now = static_cast<long long>(std::floor(Clock::now()));
    return { { "btid", batch.btid }, { "parv", batch.parv }, { "area", batch.area }, { "oper", batch.oper },
        { "enat", now * 1000 }, { "expt", (now + 30 * 86400) * 1000 }, { "num", left }, { "tnum", batch.tnum },
        { "uamt", 0 }, { "explain", batch.explain }, { "getnum", batch.getnum }, { "getable", mayCollect ? 1 : 0 } };
}

}

// Every route is open to Anyone; handlers that need a user check call.user themselves and answer
// 401 in this service's own form. The coupon list needs none: without a user it shows the
// untouched counts.
DEMO_STORE_ROUTES(topUpOrders)
{
    store.route("GET", "/recharge/v3/app/mtorderlst", DemoStore::Access::Anyone,
        [](const DemoCall& call, DemoState& state) { return orderList(call, state, "8"); });
    store.route("GET", "/recharge/v3/app/dtorderlst", DemoStore::Access::Anyone,
        [](const DemoCall& call, DemoState& state) { return orderList(call, state, "9"); });
    store.route("GET", "/recharge/v3/app/orderdetail", DemoStore::Access::Anyone, orderDetail);
    store.route("GET", "/recharge/v3/app/orderpaid", DemoStore::Access::Anyone, orderPaid);
    store.route(
        "GET", "/recharge/v3/app/couponlist", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState& state) {
            auto length = std::clamp(numberField(call, "len", 10), 1LL, 50LL);
            auto page = std::max(1LL, numberField(call, "curpg", 1));
            auto total = static_cast<long long>(std::size(couponBatches));
            Json batches = Json::array();
            // Pages as the order lists do: the four batches at a length of 3 leave index 3 alone
            // on page 2.
            for (auto index = (page - 1) * length; index < std::min(total, page * length); ++index)
                batches.push_back(batchJson(state, call.user, couponBatches[index]));
            return orderSuccess({ { "pars", batches }, { "curpg", page }, { "len", length },
                { "tpage", (total + length - 1) / length } });
        });
    store.route(
        "GET", "/recharge/v3/app/getcoupon", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState& state) {
            if (call.user.empty())
                return orderFailure(401, "请先登录");
            auto* batch = couponBatch(numberField(call, "btid", 0));
            if (!batch)
                return orderFailure(404, "优惠券不存在");
            auto json = batchJson(state, call.user, *batch);
            // The same getable the list shows decides here, so the two cannot disagree on what may
            // be collected.
            if (DemoJson::number(json, "getable", 0) == 0)
                return orderFailure(200, "您已领取过该优惠券");
            // The right side of an assignment is evaluated first, so collected() reads the old
            // count before the left side creates the batch's entry; a null entry there would make
            // its value() throw.
            state.section("topUp")["collected"][call.user][std::to_string(batch->btid)]
                = collected(state, call.user, batch->btid) + 1;
            // Built again so that the answer includes this collection: a first one from batch 9001
            // takes num from 180 to 179 and getable to 0.
            json = batchJson(state, call.user, *batch);
            return orderSuccess({ { "num", json["num"] }, { "tnum", json["tnum"] }, { "getable", json["getable"] } });
        });
}
