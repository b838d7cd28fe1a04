// The demo store's delivery and payment of the subsidy checkout: the delivery groups (the platform's express and
// pick-up with twelve stores), the delivery times with their dates and slots, the payment methods
// with their kinds, accounts and instalment banks, the instalment fees of the amount to pay, and the saves (the
// shared save calls without a business type) that the next reply and the checkout detail show.

#include "demo/store/DemoClock.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoSubsidy.h"

#include "platform/core/Decimal.h"

#include <nlohmann/json.hpp>

#include <string>

namespace {

// The selection is carried as the text "Y" or "N", not as a boolean. subsidySelect writes the same
// two values, and subsidyShippingInfo compares against "Y" when it looks for the option that gets
// the saved slot.
Json subsidyOption(const char* code, const char* label, bool selected)
{
    return { { "code", code }, { "label", label }, { "selected", selected ? "Y" : "N" } };
}

// The three days after today, of three slots each; with `fullDate` set, every slot of the second is taken.
Json subsidyDates(bool fullDate)
{
    // A save sends these codes back as "userDeliveryTimeslot" and subsidyMarkSlot compares them as
    // text, so the leading zero of "0912" counts and the codes must stay strings.
    const char* slots[][2] = { { "0912", "09:00-12:00" }, { "1218", "12:00-18:00" }, { "1822", "18:00-22:00" } };
    Json result = Json::array();
    for (int date = 0; date < 3; ++date) {
        Json list = Json::array();
        for (auto& slot : slots)
            list.push_back({ { "code", slot[0] }, { "label", slot[1] }, { "selected", "N" },
                { "available", fullDate && date == 1 ? "N" : "Y" } });
        result.push_back(
            { { "date", DemoClock::day(1 + date) }, { "dateStr", DemoClock::shownDay(1 + date) }, { "slots", list } });
    }
    return result;
}

// The list is built anew at each call with the same ids, JN01 to JN12, so an id saved by one
// request is found again by the next delivery reply and by pickUpStore.
Json subsidyStores()
{
    const char* districts[]
        = { "朝阳", "海淀", "西城", "东城", "丰台", "石景山", "通州", "昌平", "大兴", "顺义", "房山", "门头沟" };
    Json stores = Json::array();
    // The bound must equal the number of districts, since a larger one would read past the array.
    // Numbers below ten are padded: index 8 gives "JN09", index 9 gives "JN10".
    for (int index = 0; index < 12; ++index) {
        auto number = std::to_string(index + 1);
        stores.push_back({ { "storeId", "JN" + std::string(index < 9 ? "0" : "") + number },
            { "storeName", std::string("途洛") + districts[index] + "店" },
            { "storePhone", "010-6800" + std::string(index < 9 ? "0" : "") + number },
            { "storeAddress", std::string("北京市") + districts[index] + "区节能路" + number + "号" },
            { "selected", "N" } });
    }
    return stores;
}

// Makes the choice exclusive: the matching record becomes "Y" and the others "N", which also
// clears a default. A value that matches no record therefore leaves nothing selected.
void subsidySelect(Json& records, const char* key, const std::string& value)
{
    for (auto& record : records)
        record["selected"] = DemoJson::text(record, key) == value ? "Y" : "N";
}

// Marks the saved date and slot of an option that has dates, and writes them into its label.
void subsidyMarkSlot(Json& option, const std::string& date, const std::string& slotCode)
{
    // The caller must have checked that the option has "fixDeliveryOptions", because operator[]
    // would add the missing key to it. The days are counted from today at each call, so a saved
    // date that is no longer among the three matches nothing and the label stays as it was.
    for (auto& day : option["fixDeliveryOptions"]) {
        for (auto& slot : day["slots"]) {
            // Both parts must match, because the same three slot codes recur on each day.
            bool chosen = DemoJson::text(day, "date") == date && DemoJson::text(slot, "code") == slotCode;
            slot["selected"] = chosen ? "Y" : "N";
            if (chosen)
                option["label"] = DemoJson::text(day, "dateStr") + " " + DemoJson::text(slot, "label");
        }
    }
}

// Builds the offer with its defaults from the checkout's lines, then lays the saved choices over
// it. saveShippingMethod calls it too, to learn which groups and methods may be saved, so a change
// to an id or code here changes what a save accepts.
Json subsidyShippingInfo(const Json& checkout)
{
    Json goods = Json::array();
    long long count = 0;
    for (auto& line : checkout.value("lines", Json::array())) {
        // A line whose goods the catalogue does not know is left out of both the list and the
        // count, so the two agree.
        const auto* found = DemoCatalogue::cartGoodsOfSku(DemoJson::text(line, "skuID"));
        if (!found)
            continue;
        count += DemoJson::integer(line, "count", 1LL);
        goods.push_back({ { "skuID", (*found)["skuID"] }, { "skuName", (*found)["skuName"] },
            { "skuThumbImgUrl", DemoCatalogue::pictureOf(*found) } });
    }
    // The id "JG1" is the key under which saveShippingMethod stores the choice and under which it
    // is looked up below. Express is selected until a saved method replaces it.
    Json own { { "shippingGroupId", "JG1" }, { "isTulo", "Y" }, { "shopName", DemoCatalogue::ownShopName() },
        { "goodsCount", count }, { "shopGoodsList", goods },
        { "shippingMethodArray",
            Json::array({ { { "shippingMethod", "Tulo Express" }, { "shippingMethodName", "途洛快递" },
                              { "shippingFreight", "0" }, { "selected", "Y" } },
                { { "shippingMethod", "Tulo Picking Up" }, { "shippingMethodName", "门店自提" },
                    { "shippingFreight", "0" }, { "selected", "N" }, { "tuloStoreList", subsidyStores() } } }) } };
    // The subsidy purchase is one goods of the store's own: one group, delivered or picked up, and no shop's
    // group of goods the order does not hold.
    Json groups = Json::array({ own });
    Json ordinary
        = Json::array({ subsidyOption("WORKDAY", "工作日送货", true), subsidyOption("SLOT", "指定时间", false) });
    // The index follows the order of the array above: 1 is "SLOT", and "WORKDAY" gets no dates.
    // Reordering the options would hang the dates on the wrong one.
    ordinary[1]["fixDeliveryOptions"] = subsidyDates(false);
    Json g3pp = Json::array({ subsidyOption("JSD", "计时达", true), subsidyOption("XSD", "限时达", false) });
    g3pp[0]["fixDeliveryOptions"] = subsidyDates(false);
    // Here both options have dates, and this one shows a day whose slots are all taken.
    g3pp[1]["fixDeliveryOptions"] = subsidyDates(true);
    Json confirm = Json::array({ subsidyOption("N", "否", false) });
    confirm[0]["selected"] = "N";
    std::string comments;
    // An object keyed by group id, as saveShippingMethod writes it. Before the first save it is
    // empty and the defaults above stand.
    auto saved = checkout.value("shippingGroups", Json::object());
    for (auto& group : groups) {
        auto found = saved.find(DemoJson::text(group, "shippingGroupId"));
        if (found == saved.end())
            continue;
        auto& choice = *found;
        // Each part of the choice is applied only if its key was saved, so a save that names just
        // the method leaves the other defaults alone.
        if (choice.contains("shippingMethod"))
            subsidySelect(group["shippingMethodArray"], "shippingMethod", DemoJson::text(choice, "shippingMethod"));
        if (choice.contains("tuloStore")) {
            for (auto& method : group["shippingMethodArray"]) {
                // Express has no store list. Without this test operator[] would add a null one to
                // it.
                if (method.contains("tuloStoreList"))
                    subsidySelect(method["tuloStoreList"], "storeId", DemoJson::text(choice, "tuloStore"));
            }
        }
        if (choice.contains("comments"))
            comments = DemoJson::text(choice, "comments");
        // Any other value, an absent one included, keeps the default "N". The option is replaced
        // whole because its code and label change along with the selection.
        if (auto call = DemoJson::text(choice, "callconfirm"); call == "Y" || call == "N")
            confirm[0] = subsidyOption(call.c_str(), call == "Y" ? "是" : "否", call == "Y");
        if (choice.contains("userDeliveryType"))
            subsidySelect(ordinary, "code", DemoJson::text(choice, "userDeliveryType"));
        if (choice.contains("g3ppDeliveryType"))
            subsidySelect(g3pp, "code", DemoJson::text(choice, "g3ppDeliveryType"));
        // This must follow the two selections above, since the slot goes to the option that is
        // selected by now. A saved "g3ppDeliveryType" sends the time to that list, otherwise it
        // goes to the ordinary one. With "SLOT", a listed date and "1218", the label of "SLOT"
        // becomes that day's text followed by "12:00-18:00".
        if (choice.contains("fixedTime")) {
            auto& options = choice.contains("g3ppDeliveryType") ? g3pp : ordinary;
            for (auto& option : options) {
                // "WORKDAY" has no dates, so a time saved along with it is passed over.
                if (DemoJson::text(option, "selected") == "Y" && option.contains("fixDeliveryOptions"))
                    subsidyMarkSlot(
                        option, DemoJson::text(choice, "fixedTime"), DemoJson::text(choice, "userDeliveryTimeslot"));
            }
        }
    }
    // The reply is put together after the loop because the JSON values are copied into it: a
    // choice applied later would not show.
    return { { "isSuccess", "Y" }, { "shopCartDeliverInfoList", groups }, { "deliverTimeOptions", ordinary },
        { "g3ppDeliverTimeOptions", g3pp }, { "g3ppGoodClassCount", 1 }, { "g3ppGoodsCount", std::to_string(count) },
        { "isConfirm", confirm }, { "comments", comments },
        { "shopCartInfoList",
            Json::array({ { { "shopName", DemoCatalogue::ownShopName() }, { "isTulo", "Y" },
                { "shopGoodsList", goods } } }) } };
}

// A kind marked unavailable is still listed, and savePaymentMethod refuses it by this same flag.
Json subsidyKind(const char* code, const char* desc, bool available = true)
{
    return { { "paymentMethod", code }, { "paymentMethodDesc", desc }, { "selected", "N" },
        { "available", available ? "Y" : "N" } };
}

Json subsidyMethod(const char* code, const char* desc, Json kinds)
{
    return { { "paymentMethod", code }, { "paymentMethodDesc", desc }, { "selected", "N" },
        { "secPaymentMethodArray", kinds } };
}

// The pairs go into an array, which keeps them in the order given.
Json subsidyLines(std::initializer_list<std::pair<const char*, const char*>> lines)
{
    Json result = Json::array();
    for (auto& line : lines)
        result.push_back({ { "name", line.first }, { "value", line.second } });
    return result;
}

Json subsidyRate(int periods) { return { { "periods", periods }, { "selected", "N" } }; }

// The methods with the saved choice put back in ("onlinePayment" before one).
Json subsidyPaymentMethods(const Json& saved)
{
    Json pick = subsidyKind("storePickCash", "到店现金");
    pick["addressQuery"] = "查看自提门店";
    Json store = subsidyKind("tuloStorePay", "门店付款");
    store["addressQuery"] = "请选择支付门店";
    Json transfer = subsidyKind("companyTransferKind", "公司转账");
    transfer["companyTransferInfos"] = subsidyLines({ { "开户名称", "途洛在线电子商务有限公司" },
        { "开户银行", "示例银行北京分行" }, { "银行账号", "1100 0000 0000 0001" } });
    Json mail = subsidyKind("mailRemittanceKind", "邮局汇款");
    mail["mailRemittanceInfos"]
        = subsidyLines({ { "收款人", "途洛在线电子商务有限公司" }, { "地址", "北京市朝阳区示例路1号 100000" } });
    Json instalments = subsidyKind("cmb", "招行分期");
    // The periods listed here must agree with subsidyFeeRate, which decides whether a choice can
    // be saved. The second bank has no periods and no rate there, so it is shown but cannot be
    // chosen.
    instalments["bankInfos"] = Json::array({
        { { "label", "招商银行" }, { "bankId", "CMB" }, { "selected", "N" },
            { "rateInfos", Json::array({ subsidyRate(3), subsidyRate(6), subsidyRate(12) }) } },
        { { "label", "示例银行" }, { "bankId", "DEMO" }, { "selected", "N" }, { "rateInfos", Json::array() } },
    });
    // The kinds are copied in, so their extra fields have to be set before this point.
    Json methods = Json::array({
        subsidyMethod("onlinePayment", "在线支付", Json::array()),
        subsidyMethod("cashOnDelivery", "货到付款",
            Json::array({ subsidyKind("cash", "现金"), subsidyKind("pos", "POS机刷卡", false) })),
        subsidyMethod("storePick", "门店自提付款", Json::array({ pick })),
        subsidyMethod("tuloStore", "门店付款", Json::array({ store })),
        subsidyMethod("companyTransfer", "公司转账", Json::array({ transfer })),
        subsidyMethod("mailRemittance", "邮局汇款", Json::array({ mail })),
        subsidyMethod("cmbinstalments", "招行分期", Json::array({ instalments })),
    });
    // A payment that was never saved arrives as an empty object and falls back to "onlinePayment".
    auto chosen = saved.value("payModeID", std::string("onlinePayment"));
    for (auto& method : methods) {
        bool isChosen = method["paymentMethod"] == chosen;
        method["selected"] = isChosen ? "Y" : "N";
        if (!isChosen)
            continue;
        // With no kind saved, the kinds keep the "N" they were built with.
        if (auto kind = DemoJson::text(saved, "subPayModeID"); !kind.empty())
            subsidySelect(method["secPaymentMethodArray"], "paymentMethod", kind);
        if (chosen != "cmbinstalments")
            continue;
        // The instalment method has a single kind, so index 0 holds the banks. A period is marked
        // only under the chosen bank, and the periods of the others stay "N".
        for (auto& bank : method["secPaymentMethodArray"][0]["bankInfos"]) {
            bank["selected"] = DemoJson::text(bank, "bankId") == DemoJson::text(saved, "bankId") ? "Y" : "N";
            if (bank["selected"] == "Y")
                subsidySelect(bank["rateInfos"], "periods", DemoJson::text(saved, "period"));
        }
    }
    return methods;
}

// The bank's fee rate for the number of periods; nothing for a bank or period it does not offer.
std::optional<Decimal> subsidyFeeRate(const std::string& bankId, const std::string& period)
{
    // The empty result doubles as the validity check of a bank and period, both in
    // savePaymentMethod and in the fee call.
    if (bankId != "CMB")
        return std::nullopt;
    // The period is compared as text, so "03" is refused. The rates are read from text to keep
    // them exact decimals, which a binary fraction such as 0.07 would not be.
    if (period == "3")
        return Decimal::fromString("0.025");
    if (period == "6")
        return Decimal::fromString("0.04");
    if (period == "12")
        return Decimal::fromString("0.07");
    return std::nullopt;
}

// A body that is not an object becomes an empty one, because value() of the JSON library throws on
// anything else. Its fields then count as absent.
Json subsidyBody(const DemoCall& call)
{
    auto body = call.body();
    return body.is_object() ? body : Json::object();
}

}

// Looks the saved store id up in the list again instead of keeping a copy of the store in the
// checkout.
Json DemoSubsidy::pickUpStore(const Json& checkout)
{
    auto groups = checkout.value("shippingGroups", Json::object());
    for (const auto& [id, choice] : groups.items()) {
        if (DemoJson::text(choice, "shippingMethod") != "Tulo Picking Up")
            continue;
        for (const auto& store : subsidyStores()) {
            if (DemoJson::text(store, "storeId") == DemoJson::text(choice, "tuloStore"))
                return { { "storeId", store["storeId"] }, { "tradeName", store["storeName"] },
                    { "address", store["storeAddress"] }, { "phoneNumber", store["storePhone"] } };
        }
    }
    // JSON null means that no group is saved as pick-up, or that its store id is not in the list.
    return nullptr;
}

// An empty result means that the call is not one for the subsidy checkout, while a failure reply
// means that it is one and was refused. The two must not be mixed up.
std::optional<DemoReply> DemoSubsidy::saveShippingMethod(const DemoCall& call, DemoState& state)
{
    auto body = subsidyBody(call);
    // This points into the stored state, so writing through it is what saves the choice.
    auto* checkout = currentCheckout(call, state);
    if (body.contains("businessType") || !checkout)
        return std::nullopt;
    // The request sends an array of groups. A missing key gives null and is refused here, before
    // anything is written.
    auto groups = body.value("shippingGroups", Json());
    if (!groups.is_array())
        return DemoReply::failure("配送信息有误");
    // The groups sent are matched against the current offer, and an id it does not contain is
    // dropped: of "JG1" and "JG9" only "JG1" is kept.
    auto offered = subsidyShippingInfo(*checkout);
    Json saved = Json::object();
    std::string methods;
    for (auto& group : groups) {
        auto id = DemoJson::text(group, "shippingGroupId");
        for (auto& offer : offered["shopCartDeliverInfoList"]) {
            if (DemoJson::text(offer, "shippingGroupId") != id)
                continue;
            // The group is kept as it was sent, with the keys that subsidyShippingInfo reads back.
            // The new object then replaces the old one whole, so a choice left out of this save is
            // forgotten.
            saved[id] = group;
            for (auto& method : offer["shippingMethodArray"]) {
                if (DemoJson::text(method, "shippingMethod") == DemoJson::text(group, "shippingMethod"))
                    methods += (methods.empty() ? "" : " / ") + DemoJson::text(method, "shippingMethodName");
            }
        }
    }
    (*checkout)["shippingGroups"] = saved;
    // The names shown by the checkout detail are replaced only if a method matched. Until one has
    // been saved, the detail shows its own default.
    if (!methods.empty())
        (*checkout)["shippingMethod"] = methods;
    return DemoReply::json({ { "isSuccess", "Y" } });
}

// Checks the choice against the same list that the payment query shows. Each refusal returns
// before the first write, so a failed save leaves the earlier payment in place.
std::optional<DemoReply> DemoSubsidy::savePaymentMethod(const DemoCall& call, DemoState& state)
{
    auto body = subsidyBody(call);
    auto* checkout = currentCheckout(call, state);
    if (body.contains("businessType") || !checkout)
        return std::nullopt;
    auto chosen = DemoJson::text(body, "payModeID");
    auto kind = DemoJson::text(body, "subPayModeID");
    for (auto& method : subsidyPaymentMethods(Json::object())) {
        if (method["paymentMethod"] != chosen)
            continue;
        std::string desc = method["paymentMethodDesc"];
        for (auto& second : method["secPaymentMethodArray"]) {
            if (DemoJson::text(second, "paymentMethod") != kind)
                continue;
            // Refuses a listed kind that is switched off, such as "pos" under "cashOnDelivery".
            if (DemoJson::text(second, "available") != "Y")
                return DemoReply::failure("该支付方式暂不可用");
            // Cash on delivery is the one method whose kind is added to the description, as in
            // "货到付款 现金".
            if (chosen == "cashOnDelivery")
                desc += " " + DemoJson::text(second, "paymentMethodDesc");
        }
        if (chosen == "cmbinstalments") {
            // Having a rate is the test of the pair: "CMB" with "6" passes and the description
            // becomes "招行分期 6期", while "DEMO" fails with any period.
            if (!subsidyFeeRate(DemoJson::text(body, "bankId"), DemoJson::text(body, "period")))
                return DemoReply::failure("请选择分期银行及期数");
            desc += " " + DemoJson::text(body, "period") + "期";
        }
        (*checkout)["payment"] = { { "payModeID", chosen }, { "subPayModeID", kind },
            { "bankId", DemoJson::text(body, "bankId") }, { "period", DemoJson::text(body, "period") } };
        (*checkout)["paymentMethodDesc"] = desc;
        return DemoReply::json({ { "isSuccess", "Y" } });
    }
    // Reached only when the code matches none of the methods, an empty one included.
    return DemoReply::failure("支付方式有误");
}

DEMO_STORE_ROUTES(subsidy_options)
{
    using Access = DemoStore::Access;
    // A checkout exists here only after the subsidy purchase has started one, so the call is
    // refused before that.
    store.route("POST", "/mobile/order/checkoutV2/allowance/shippingMethodInfo.jsp", Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            auto* checkout = DemoSubsidy::currentCheckout(call, state);
            if (!checkout)
                return DemoReply::failure("请先选择节能补贴商品");
            return DemoReply::json(subsidyShippingInfo(*checkout));
        });
    store.route("POST", "/mobile/order/checkoutV2/allowance/queryMobilePaymentMethods.jsp", Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            auto* checkout = DemoSubsidy::currentCheckout(call, state);
            if (!checkout)
                return DemoReply::failure("请先选择节能补贴商品");
            // The saved payment is passed on as it is, and an empty object stands for none.
            return DemoReply::json({ { "isSuccess", "Y" }, { "paymentSlogan", "节能补贴订单支持在线支付及招行分期" },
                { "paymentMethodArray", subsidyPaymentMethods(checkout->value("payment", Json::object())) } });
        });
    store.route("POST", "/mobile/order/checkout/queryInstallmentFeeRate.jsp", Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            auto body = subsidyBody(call);
            auto period = DemoJson::text(body, "period");
            auto rate = subsidyFeeRate(DemoJson::text(body, "bankId"), period);
            // This must come before the division below: past it the period is "3", "6" or "12", so
            // the count is a number and not zero.
            if (!rate)
                return DemoReply::failure("请选择分期银行及期数");
            // The amount is what remains to pay after the subsidy, the freight and any balance
            // used, so the fee changes when one of these does.
            auto amount = Decimal::fromString(DemoSubsidy::payAmount(call, state));
            auto count = Decimal::fromString(period);
            // The fee is rounded to cents before it is divided, so the portions add up to the fee
            // shown: 999.99 over 12 periods gives 69.9993, which becomes 70.00.
            auto fee = (amount * *rate).roundedToScale(2, RoundingMode::Plain);
            // Rounded down so that the equal portions never exceed the total. For 1000.00 over 3
            // periods the fee is 25.00, and 1025.00 / 3 gives 341.66.
            auto each = ((amount + fee) / count).roundedToScale(2, RoundingMode::Down);
            // The first portion takes the cents lost by rounding down: 1025.00 - 2 * 341.66 =
            // 341.68, and the three portions make exactly 1025.00 again.
            auto first = amount + fee - each * (count - Decimal::one());
            return DemoReply::json({ { "isSuccess", "Y" }, { "totalFee", DemoCatalogue::moneyText(fee) },
                { "firstPortion", DemoCatalogue::moneyText(first) },
                { "eachPortion", DemoCatalogue::moneyText(each) } });
        });
}
