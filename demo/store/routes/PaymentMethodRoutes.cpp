// The demo store's payment method and invoice of the run's checkout: the methods with their kinds, stores and
// account data, the invoice choices, and the saves that keep the choice for the next reply and for what the checkout
// detail shows ("paymentMethodDesc", and the invoice as its order will word it).

#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoMember.h"
#include "demo/store/routes/DemoSubsidy.h"
#include "demo/store/routes/OrderChangeData.h"

#include <nlohmann/json.hpp>

#include <string>

namespace {

// Offers the payment methods and invoice choices of a checkout and saves what the member picks.
// Each query rebuilds its list from constants and marks the saved choice on it, so the state holds
// only the choice and not the list. Payment and invoice choices sit in sections found by name,
// member and fill order type, and a query must use the same three as its save to show it. A save
// checks the request before it writes, so a refused one leaves the earlier choice standing.
Json paymentBody(const DemoCall& call)
{
    auto body = call.body();
    return body.is_object() ? body : Json::object();
}

// Built unselected, as paymentMethods marks the saved one afterwards. A kind with available "N" is
// still listed, but savePaymentMethod refuses it.
Json paymentKind(const char* code, const char* desc, bool available)
{
    return { { "paymentMethod", code }, { "paymentMethodDesc", desc }, { "selected", "N" },
        { "available", available ? "Y" : "N" } };
}

// A method without kinds carries an empty array, so the loops over secPaymentMethodArray simply
// run zero times for it.
Json paymentMethod(const char* code, const char* desc, Json kinds = Json::array())
{
    return { { "paymentMethod", code }, { "paymentMethodDesc", desc }, { "selected", "N" },
        { "secPaymentMethodArray", kinds } };
}

// An array of name and value pairs, not one object keyed by name, keeps the lines in the order
// given here.
Json paymentAccountLines(std::initializer_list<std::pair<const char*, const char*>> lines)
{
    Json result = Json::array();
    for (auto& line : lines)
        result.push_back({ { "name", line.first }, { "value", line.second } });
    return result;
}

// The methods as the server offers them, with the account's saved choice put back in ("onlinePayment" before one).
Json paymentMethods(const Json& section)
{
    Json transfer = paymentKind("companyTransfer", "公司转账", true);
    transfer["companyTransferInfos"] = paymentAccountLines({ { "开户名称", "途洛在线电子商务有限公司" },
        { "开户银行", "示例银行北京分行" }, { "银行账号", "1100 0000 0000 0001" } });
    Json mail = paymentKind("mailRemittance", "邮局汇款", true);
    mail["mailRemittanceInfos"]
        = paymentAccountLines({ { "收款人", "途洛在线电子商务有限公司" }, { "地址", "北京市朝阳区示例路1号 100000" } });
    Json store = paymentKind("tuloStoreKind", "门店付款", true);
    store["addressQuery"] = "请选择支付门店";
    // This list is also what savePaymentMethod checks against: a code missing here can't be saved.
    Json methods = Json::array({
        paymentMethod("onlinePayment", "在线支付"),
        paymentMethod("cashOnDelivery", "货到付款",
            Json::array({ paymentKind("cash", "现金", true), paymentKind("pos", "POS机刷卡", false) })),
        paymentMethod("tuloStore", "门店付款", Json::array({ store })),
        paymentMethod("storePick", "门店自提付款", Json::array({ paymentKind("storePickCash", "门店现金", true) })),
        paymentMethod("companyTransfer", "公司转账", Json::array({ transfer })),
        paymentMethod("mailRemittance", "邮局汇款", Json::array({ mail })),
        paymentMethod("cmbinstalments", "招行分期"),
    });
    // The section may be an empty object: onlinePayment is then selected and no kind is.
    auto chosen = section.value("payModeID", std::string("onlinePayment"));
    auto kind = section.value("subPayModeID", std::string());
    for (auto& method : methods) {
        bool isChosen = method["paymentMethod"] == chosen;
        method["selected"] = isChosen ? "Y" : "N";
        // Kinds are marked only under the chosen method. With payModeID "cashOnDelivery" and
        // subPayModeID "cash", that method and its "cash" become "Y" while "pos" and the other
        // methods' kinds stay "N".
        if (isChosen && !kind.empty()) {
            for (auto& second : method["secPaymentMethodArray"])
                second["selected"] = second["paymentMethod"] == kind ? "Y" : "N";
        }
    }
    return methods;
}

Json invoiceOption(const char* code, const char* label, bool selected)
{
    return { { "code", code }, { "label", label }, { "selected", selected ? "Y" : "N" } };
}

// Any code but "1" counts as personal, so exactly one of the two titles is selected. The text goes
// to that one only: code "1" with text "ABC" gives the unit title "ABC" and the personal title an
// empty value.
Json invoiceTitles(const std::string& chosenCode, const std::string& text)
{
    Json personal = invoiceOption("0", "个人", chosenCode != "1");
    personal["value"] = chosenCode != "1" ? text : std::string();
    Json unit = invoiceOption("1", "单位", chosenCode == "1");
    unit["value"] = chosenCode == "1" ? text : std::string();
    return Json::array({ personal, unit });
}

// The invoice choices, with the run's saved choice put back in (an ordinary personal invoice before one).
Json invoiceChoices(const Json& saved)
{
    // Each field falls back on its own, so a saved choice that lacks some of them still gives a
    // full reply.
    auto type = saved.value("invoiceType", std::string("0"));
    auto titleCode = saved.value("invoiceTitleType", std::string("0"));
    auto title = saved.value("invoiceTitle", std::string());
    Json types = Json::array({ invoiceOption("0", "普通发票", type == "0"), invoiceOption("1", "电子发票", type == "1"),
        invoiceOption("2", "增值税发票", type == "2") });
    // The saved title belongs to the saved type alone. With type "1", title code "1" and title
    // "ABC", the electronic invoice shows the unit title "ABC", while the ordinary one goes back
    // to an empty personal title. Type "2" gets a declaration instead of titles.
    types[0]["invoiceHead"] = invoiceTitles(type == "0" ? titleCode : "0", type == "0" ? title : "");
    types[1]["invoiceHead"] = invoiceTitles(type == "1" ? titleCode : "0", type == "1" ? title : "");
    types[2]["declare"] = "增值税发票需在订单完成后寄出，请确认资质信息无误。";
    Json classes = Json::array({
        { { "code", "C1" }, { "label", "商品类" },
            { "invoiceContexts",
                Json::array({ invoiceOption("11", "明细", true), invoiceOption("12", "家用电器", false) }) } },
        { { "code", "C2" }, { "label", "服务类" },
            { "invoiceContexts",
                Json::array({ invoiceOption("21", "服务费", false), invoiceOption("22", "安装费", false) }) } },
    });
    // The check must come first: saved is const, and reading a missing key of a const object with
    // [] is undefined in nlohmann::json.
    if (saved.contains("invoiceContentArray")) {
        for (auto& invoiceClass : classes) {
            for (auto& chosen : saved["invoiceContentArray"]) {
                if (chosen.value("invoiceClassId", "") != invoiceClass["code"])
                    continue;
                // Every content of the matched class is rewritten, which also clears its default.
                // A saved C1 with contextTypeId "12" turns "11" to "N" and "12" to "Y"; a class
                // with no saved entry keeps the marks it was built with.
                for (auto& content : invoiceClass["invoiceContexts"])
                    content["selected"] = content["code"] == chosen.value("contextTypeId", "") ? "Y" : "N";
            }
        }
    }
    Json shipping { { "shippingName", saved.value("shippingName", "") },
        { "shippingPhone", saved.value("shippingPhone", "") },
        { "shippingAddress", saved.value("shippingAddress", "") } };
    // In isNeedInvoice the value "1" means that no invoice is wanted. A missing field or any other
    // value selects "需要发票".
    return { { "isSuccess", "Y" }, { "isSuportNoInvoice", "Y" },
        { "invoiceBox",
            Json::array({ invoiceOption("0", "需要发票", saved.value("isNeedInvoice", "0") != "1"),
                invoiceOption("1", "不需要发票", saved.value("isNeedInvoice", "0") == "1") }) },
        { "invoiceTypeBox", types }, { "eleInvoiceMobile", saved.value("elecMobile", "") },
        { "vatInvoiceInfo",
            { { "vatInvoiceAptitude", DemoCatalogue::vatInvoiceAptitude() },
                { "vatInvoiceShipingInfo", shipping } } },
        { "invoiceClasses", classes }, { "vatInvoiceClasses", Json::array({ invoiceOption("31", "明细", true) }) },
        { "invoiceDeclare", "发票内容将显示商品明细，电子发票与纸质发票具有同等法律效力。" },
        { "declareInfos",
            Json::array(
                { { { "key", "cart_invice_001" }, { "value", "电子发票将发送到收票人手机，可在订单详情中下载。" } },
                    { { "key", "cart_invice_002" }, { "value", "纸质发票随货寄出。" } } }) },
        { "currentAddress",
            { { "consignee", "张三" }, { "mobile", "13800138000" }, { "provinceName", "北京" },
                { "cityName", "北京市" }, { "districtName", "朝阳区" }, { "townName", nullptr },
                { "address", "建国路88号" } } } };
}

}

// Built on the first call and kept for the whole run, so the returned reference stays valid.
// Callers share the one const object, and invoiceChoices copies it into its reply.
const Json& DemoCatalogue::vatInvoiceAptitude()
{
    static const Json aptitude { { "companyName", "示例科技有限公司" }, { "taxpayerNo", "91110000000000000X" },
        { "regAddress", "北京市海淀区示例路2号" }, { "regTel", "010-60000000" }, { "bankName", "示例银行海淀支行" },
        { "bankAccount", "6200 0000 0000 0002" } };
    return aptitude;
}

// Anything but an object is taken as an empty choice, so a checkout with no saved invoice goes
// through the same wording as one that has it.
Json DemoCatalogue::fillOrderInvoiceInfo(const Json& saved)
{
    // Worded as the order this fill order makes will show it, so the two never disagree.
    auto invoice = DemoOrderChange::invoiceOf({ { "invoice", saved.is_object() ? saved : Json::object() } });
    Json info { { "allowUpdate", "Y" }, { "invoiceType", invoice["typeText"] }, { "invoiceHead", invoice["head"] },
        { "invoiceContext", invoice["content"] } };
    // The onInviceDesc key exists only when no invoice is needed; otherwise it is left out, not
    // sent empty.
    if (invoice["needed"] == "N")
        info["onInviceDesc"] = "不需要发票";
    return info;
}

DEMO_STORE_ROUTES(payment_method)
{
    store.route("POST", "/mobile/order/checkout/queryMobilePaymentMethods.jsp", DemoStore::Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            return DemoReply::json({ { "isSuccess", "Y" }, { "paymentSlogan", "在线支付享受更快的发货速度" },
                { "paymentMethodArray",
                    paymentMethods(DemoCatalogue::fillOrderChoices(
                        state, "payment", call.user, DemoCatalogue::fillOrderTypeOf(call))) } });
        });
    store.route("POST", "/mobile/order/checkout/savePaymentMethod.jsp", DemoStore::Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            // The subsidy code sees the request first. When it gives a reply, that reply is final
            // and the ordinary payment section is not written here.
            if (auto subsidy = DemoSubsidy::savePaymentMethod(call, state))
                return *subsidy;
            auto body = paymentBody(call);
            auto chosen = body.value("payModeID", std::string());
            auto kind = body.value("subPayModeID", std::string());
            // A reference into the state: the assignments to section below are the save itself, so
            // a copy here would lose them.
            auto& section
                = DemoCatalogue::fillOrderChoices(state, "payment", call.user, DemoCatalogue::fillOrderTypeOf(call));
            // An empty section gives the plain list. Its selected marks play no part in the
            // checks, which read only codes, availability and descriptions.
            Json offered = paymentMethods(Json::object());
            for (auto& method : offered) {
                if (method["paymentMethod"] != chosen)
                    continue;
                // The kind is required for this method alone; the others can be saved with an
                // empty subPayModeID.
                if (chosen == "tuloStore" && kind.empty())
                    return DemoReply::failure("请先选择门店");
                // This pass finishes before the first write, so an unavailable kind such as "pos"
                // leaves the saved method and its checkout entry unchanged.
                for (auto& second : method["secPaymentMethodArray"]) {
                    if (second["paymentMethod"] == kind && second["available"] != "Y")
                        return DemoReply::failure("该支付方式暂不可用");
                }
                section["payModeID"] = chosen;
                section["subPayModeID"] = kind;
                std::string desc = method["paymentMethodDesc"];
                for (auto& second : method["secPaymentMethodArray"]) {
                    // Only cash on delivery adds its kind, giving "货到付款 现金" for "cash". For
                    // companyTransfer, whose kind has the method's own description, adding it
                    // would say "公司转账" twice.
                    if (second["paymentMethod"] == kind && chosen == "cashOnDelivery")
                        desc += " " + second["paymentMethodDesc"].get<std::string>();
                }
                // The fill order's detail and the cashier follow the saved method.
                section["checkout"] = { { "paymentMethod", chosen }, { "paymentMethodDesc", desc },
                    { "isOnlinePay", chosen == "onlinePayment" || chosen == "cmbinstalments" ? "Y" : "N" } };
                return DemoReply::json({ { "isSuccess", "Y" } });
            }
            // Reached when no offered method has the code, which includes a request without
            // payModeID.
            return DemoReply::failure("支付方式有误");
        });
    store.route("POST", "/mobile/order/checkoutV2/queryUnionInvoiceV2.jsp", DemoStore::Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            return DemoReply::json(invoiceChoices(
                DemoCatalogue::fillOrderChoices(state, "invoice", call.user, DemoCatalogue::fillOrderTypeOf(call))));
        });
    store.route("POST", "/mobile/order/checkoutV2/saveUnionInvoiceV2.jsp", DemoStore::Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            auto body = paymentBody(call);
            auto type = body.value("invoiceType", std::string());
            // A missing type reads as an empty string and is refused here too, so the checks below
            // deal with the three known types only.
            if (type != "0" && type != "1" && type != "2")
                return DemoReply::failure("请选择发票类型");
            // Only the length is checked, in bytes: eleven ASCII digits pass. Type "0" needs
            // neither this number nor the address asked of type "2".
            if (type == "1" && body.value("elecMobile", std::string()).size() != 11)
                return DemoReply::failure("请输入正确手机号码");
            if (type == "2" && body.value("shippingAddress", std::string()).empty())
                return DemoReply::failure("请输入发票邮寄地址");
            auto& section
                = DemoCatalogue::fillOrderChoices(state, "invoice", call.user, DemoCatalogue::fillOrderTypeOf(call));
            // The other fill orders' choices (the single-item ones', the presale's) live beside the cart's and stay
            // when the cart's are replaced.
            auto kept = Json::object();
            // Copied out before the section is overwritten. Only entries that exist are taken, so
            // no null "single" or "presale" appears for a member who never saved one.
            for (const char* other : { "single", "presale" })
                if (section.contains(other))
                    kept[other] = section[other];
            // The body replaces the old choice whole, so a field it leaves out, such as an earlier
            // invoiceTitle, does not linger. The update must follow, and it lets a kept entry win
            // over one of the same name in the body.
            section = body;
            section.update(kept);
            return DemoReply::json({ { "isSuccess", "Y" } });
        });
    // Both paths share one handler and write the same "presale" entry, so the latest save through
    // either one counts.
    for (const char* path :
        { "/mobile/order/checkout/saveUnionInvoice.jsp", "/mobile/presell/checkout/saveUnionInvoice.jsp" }) {
        store.route("POST", path, DemoStore::Access::LoggedIn, [](const DemoCall& call, DemoState& state) {
            auto body = paymentBody(call);
            auto type = body.value("invoiceType", std::string());
            if (type != "0" && type != "1" && type != "2")
                return DemoReply::failure("请选择发票类型");
            // Only this entry is replaced; whatever else the member's invoice section holds stays
            // as it was.
            DemoMember::choices(state, "invoice", call.user)["presale"] = body;
            return DemoReply::json({ { "isSuccess", "Y" } });
        });
    }
}
