// The demo store's order changes: what may still change in the run's unshipped orders (consignee, delivery time,
// invoice), the save of a change, and the user's extended-warranty contracts. One unpaid order carries a normal
// invoice with a personal head, the first one a VAT invoice mailed to a recipient; the mobile numbers of a save
// arrive DES-encrypted with the phone key, and a masked one keeps the number on record.

#include "demo/store/DemoCrypto.h"
#include "demo/store/DemoMask.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoMember.h"
#include "demo/store/routes/DemoReturns.h"
#include "demo/store/routes/OrderChangeData.h"
#include "demo/store/routes/OrderListData.h"


#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <string>

namespace {

constexpr const char* orderChangeVATOrder = "5100000101";
constexpr long long orderChangePageSize = 10;

Json& orderChangeRecord(const DemoCall& call, DemoState& state, const std::string& orderId)
{
    return state.section("orderchanges")[call.user][orderId];
}

const Json* orderChangeFind(const DemoCall& call, DemoState& state, const std::string& orderId)
{
    for (const auto& order : DemoOrderList::orders(call, state))
        if (order.value("orderId", "") == orderId)
            return &order;
    return nullptr;
}

// The change page's invoice of an order that kept the one its fill order chose.
Json orderChangeChosenInvoice(const Json& chosen)
{
    // The page knows an ordinary ("0") and a VAT invoice ("1"); an electronic one is ordinary by its layout.
    auto type = DemoJson::text(chosen, "type");
    Json invoice { { "invoiceType", type == "2" ? "1" : "0" }, { "isShowInvoice", "Y" },
        { "invoiceTypeStr", chosen["typeText"] }, { "invoiceTypeDesc", chosen["typeText"] },
        { "context", chosen["content"] }, { "head", chosen["head"] }, { "headType", chosen["headType"] } };
    if (type == "2") {
        for (const char* key : { "companyName", "taxpayerNo", "regAddress", "regTel", "bankName", "bankAccount",
                 "shippingName", "shippingAddress" })
            invoice[key] = chosen.value(key, Json(""));
        invoice["shippingPhone"] = DemoOrderChange::masked(DemoJson::text(chosen, "shippingPhone"));
        return invoice;
    }
    bool isUnit = DemoJson::text(chosen, "headType") == "单位";
    invoice["invoiceTypeDescList"] = Json::array({ { { "invoiceTypeDesc", chosen["typeText"] } } });
    invoice["headList"] = Json::array({ { { "headType", "个人" }, { "head", isUnit ? Json("") : chosen["head"] },
                                            { "isSelected", isUnit ? "N" : "Y" } },
        { { "headType", "单位" }, { "head", isUnit ? chosen["head"] : Json("") },
            { "isSelected", isUnit ? "Y" : "N" } } });
    return invoice;
}

Json orderChangeInvoice(const std::string& orderId, const Json* order = nullptr)
{
    if (auto chosen = order ? DemoOrderChange::invoiceOf(*order) : Json(); chosen.is_object())
        return orderChangeChosenInvoice(chosen);
    if (DemoOrderList::seedOf(orderId) == orderChangeVATOrder)
        return { { "invoiceType", "1" }, { "isShowInvoice", "Y" }, { "invoiceTypeStr", "增值税专用发票" },
            { "invoiceTypeDesc", "增值税专用发票" }, { "companyName", "北京途洛示范科技有限公司" },
            { "taxpayerNo", "91110105MA0000000X" }, { "regAddress", "北京市朝阳区建国路88号" },
            { "regTel", "010-12345678" }, { "bankName", "示范银行北京分行" }, { "bankAccount", "6222000000000000" },
            { "context", "明细" }, { "shippingName", "王会计" }, { "shippingPhone", "137****2222" },
            { "shippingAddress", "北京市朝阳区建国路88号财务部" }, { "head", "北京途洛示范科技有限公司" },
            { "headType", "单位" } };
    return { { "invoiceType", "0" }, { "isShowInvoice", "Y" },
        { "invoiceTypeDescList", Json::array({ { { "invoiceTypeDesc", "普通发票" } } }) },
        { "headList",
            Json::array({ { { "headType", "个人" }, { "head", "途洛用户" }, { "isSelected", "Y" } },
                { { "headType", "单位" }, { "head", "" }, { "isSelected", "N" } } }) },
        { "context", "明细" }, { "head", "途洛用户" }, { "headType", "个人" } };
}

// The region an order was sent to ("provinceName", "cityName", "districtName", "townName") and its street: as the
// order kept them, else those of the member's book address of the same line; a line no address of the book gives is
// all street, under no region.
Json orderChangeRegionOf(const DemoCall& call, DemoState& state, const Json& consignee)
{
    auto line = DemoJson::text(consignee, "address");
    auto split = [&](const Json& parts) -> std::optional<Json> {
        Json region { { "provinceName", DemoJson::text(parts, "provinceName") },
            { "cityName", DemoJson::text(parts, "cityName") },
            { "districtName", DemoJson::text(parts, "districtName") },
            { "townName", DemoJson::text(parts, "townName") } };
        auto regionLine = DemoCatalogue::addressLine(region);
        if (line.compare(0, regionLine.size(), regionLine) != 0)
            return std::nullopt;
        return Json { { "region", region }, { "street", line.substr(regionLine.size()) } };
    };
    if (consignee.contains("region") && consignee.contains("street") && split(consignee["region"]))
        return { { "region", consignee["region"] }, { "street", consignee["street"] } };
    for (const auto& address : DemoCatalogue::memberAddresses(call, state)) {
        if (DemoCatalogue::addressLine(address) != line)
            continue;
        if (auto parts = split(address))
            return *parts;
    }
    return { { "region", Json::object() }, { "street", line } };
}

DemoReply orderChangeQuery(const DemoCall& call, DemoState& state)
{
    auto orderId = DemoJson::text(call.body(), "orderId");
    const auto* order = orderChangeFind(call, state, orderId);
    if (!order || DemoOrderList::statusText(*order) != "待支付")
        return DemoReply::failure("该订单不能修改");
    auto consignee = DemoOrderChange::consigneeOf(call, state, orderId);
    auto options = DemoOrderChange::deliveryOptionsOf(order);
    auto chosen = DemoJson::integer(consignee, "deliveryIndex", 1LL);
    for (size_t index = 0; index < options.size(); ++index)
        options[index]["selected"] = static_cast<long long>(index) == chosen;
    auto invoice = orderChangeInvoice(orderId, order);
    invoice["isShowInvoice"] = consignee.value("needInvoice", "Y");
    // The head a change saved is the one the page starts from again.
    if (consignee.contains("invoiceHead") && invoice.contains("headList")) {
        bool isUnit = DemoJson::text(consignee, "invoiceHeadType") == "单位";
        invoice["head"] = consignee["invoiceHead"];
        invoice["headType"] = isUnit ? "单位" : "个人";
        invoice["headList"] = Json::array({ { { "headType", "个人" }, { "head", isUnit ? Json("") : consignee["invoiceHead"] },
                                                { "isSelected", isUnit ? "N" : "Y" } },
            { { "headType", "单位" }, { "head", isUnit ? consignee["invoiceHead"] : Json("") },
                { "isSelected", isUnit ? "Y" : "N" } } });
    }
    const auto& region = consignee["region"];
    return DemoReply::json({ { "isSuccess", "Y" },
        { "orderEditInfo",
            { { "name", consignee["name"] }, { "mobileNumber", DemoOrderChange::masked(consignee["mobile"]) },
                { "stateName", DemoJson::text(region, "provinceName") },
                { "cityName", DemoJson::text(region, "cityName") },
                { "countyName", DemoJson::text(region, "districtName") },
                { "townName", DemoJson::text(region, "townName") }, { "address", consignee["street"] }, { "email", "" },
                { "deliverTimeOptions", options }, { "needInvoice", consignee.value("needInvoice", "Y") },
                { "orderId", orderId } } },
        { "invoiceUnionInfo",
            { { "invoice", invoice },
                { "invoiceClassArray",
                    Json::array({ { { "invoiceClassId", "1" },
                        { "currentContextType", { { "contextTypeId", "1" } } } } }) } } } });
}

// A sent mobile number: DES with the phone key; a masked one stands for the number on record.
std::optional<std::string> orderChangeMobile(const std::string& sent, const std::string& onRecord)
{
    auto plain = DemoCrypto::desOpen(sent, DemoCrypto::key("keyOfPhone"));
    if (!plain || plain->size() != 11)
        return std::nullopt;
    if (plain->substr(3, 4) == "****")
        return plain->substr(0, 3) == onRecord.substr(0, 3) && plain->substr(7) == onRecord.substr(7)
            ? std::optional<std::string>(onRecord)
            : std::nullopt;
    return plain;
}

DemoReply orderChangeSave(const DemoCall& call, DemoState& state)
{
    auto body = call.body();
    auto orderId = DemoJson::text(body, "orderId");
    const auto* order = orderChangeFind(call, state, orderId);
    if (!order || DemoOrderList::statusText(*order) != "待支付")
        return DemoReply::failure("该订单不能修改");
    auto name = DemoJson::text(body, "name");
    auto address = DemoJson::text(body, "address");
    if (name.empty())
        return DemoReply::failure("请输入收货人姓名");
    if (address.empty())
        return DemoReply::failure("请输入详细地址");
    auto consignee = DemoOrderChange::consigneeOf(call, state, orderId);
    auto mobile = orderChangeMobile(DemoJson::text(body, "mobileNumber"), consignee["mobile"]);
    if (!mobile)
        return DemoReply::failure("请输入正确的收货人手机号");
    if (auto phone = DemoJson::text(body, "shippingPhone"); !phone.empty() && !orderChangeMobile(phone, "13700002222"))
        return DemoReply::failure("请输入正确的发票接收人手机号");
    long long deliveryIndex = DemoJson::integer(consignee, "deliveryIndex", 1LL);
    auto options = DemoOrderChange::deliveryOptionsOf(order);
    auto code = DemoJson::text(body, "deliverTimeOption");
    for (size_t index = 0; index < options.size(); ++index)
        if (options[index].value("code", "") == code)
            deliveryIndex = static_cast<long long>(index);
    // An ordinary invoice's head is kept as changed (a company's needs its name); a VAT invoice's is its company's.
    bool needsInvoice = DemoJson::text(body, "needInvoice") != "N";
    std::optional<std::pair<std::string, std::string>> head;
    if (needsInvoice && body.contains("headType")) {
        // The change page names the kind by its code ("0", "1"), the older delivery page by its words.
        auto text = DemoJson::text(body, "head");
        auto kind = DemoJson::text(body, "headType");
        bool isUnit = kind == "1" || kind == "单位";
        if (text.empty() && isUnit)
            return DemoReply::failure("请输入发票抬头");
        head = { text.empty() ? std::string("个人") : text, isUnit ? "单位" : "个人" };
    }
    // The page changes the street only: the order keeps its region, and its address is the region and the street.
    auto& record = orderChangeRecord(call, state, orderId);
    Json kept = record.is_object() ? record : Json::object();
    record = { { "name", name }, { "mobile", *mobile }, { "region", consignee["region"] }, { "street", address },
        { "address", DemoCatalogue::addressLine(consignee["region"]) + address }, { "deliveryIndex", deliveryIndex },
        { "needInvoice", needsInvoice ? "Y" : "N" } };
    if (head) {
        record["invoiceHead"] = head->first;
        record["invoiceHeadType"] = head->second;
    } else if (kept.contains("invoiceHead")) {
        record["invoiceHead"] = kept["invoiceHead"];
        record["invoiceHeadType"] = kept.value("invoiceHeadType", Json("个人"));
    }
    return DemoReply::json({ { "isSuccess", "Y" } });
}

// Whether a warranty bought with the goods of that order (or shipment) is in force: only once they are paid for, and
// no longer once the order is cancelled.
bool orderChangeWarrantyHolds(const Json& record)
{
    auto status = DemoOrderList::statusText(record);
    return status == "已支付" || status == "已出库" || status == "已完成";
}

// The member's contracts: one for each extended warranty its orders' goods lines were bought with, newest order
// first, as the orders record them (a goods line shipped in a group names that group). An order not paid, or
// cancelled, holds no contract.
Json orderChangeWarranties(const DemoCall& call, DemoState& state)
{
    Json entries = Json::array();
    for (const auto* order : DemoOrderList::allOrders(call, state)) {
        auto orderId = DemoJson::text(*order, "orderId");
        int place = 0;
        auto add = [&](const Json& products, const std::string& groupId, bool holds) {
            for (const auto& product : JsonShape::arrayOrEmpty(products)) {
                const auto& warranties = product.value("extendedWarranty", Json::array());
                for (const auto& warranty : JsonShape::arrayOrEmpty(warranties)) {
                    // One contract a warranty line, numbered by its order and its place there: a newer order
                    // renumbers none of the older ones.
                    ++place;
                    // A contract ends with its goods' return.
                    if (!holds || DemoReturns::isReturned(state, call.user, orderId, DemoJson::text(product, "skuid")))
                        continue;
                    auto number = "YB" + orderId + (place < 10 ? "0" : "") + std::to_string(place);
                    entries.push_back({ { "orderId", orderId }, { "shippingGroupId", groupId },
                        { "warrantyContraceNo", number }, { "warrantyProductName", DemoJson::text(warranty, "name") },
                        { "warrantyProductImage", DemoJson::text(warranty, "imgUrl") },
                        { "warrantyProductId", DemoJson::text(warranty, "productid") },
                        { "warrantySku", DemoJson::text(warranty, "skuid") },
                        { "mainProductName", DemoJson::text(product, "prodName") },
                        { "mainProductImage", DemoJson::text(product, "imageurl") },
                        { "mainProductId", DemoJson::text(product, "productid") },
                        { "mainSku", DemoJson::text(product, "skuid") } });
                }
            }
        };
        add(order->value("orderProducts", Json::array()), DemoJson::text(*order, "orderShipid"),
            orderChangeWarrantyHolds(*order));
        for (const auto& ship : order->value("ships", Json::array()))
            add(ship.value("shipProducts", Json::array()), DemoJson::text(ship, "shipId"),
                orderChangeWarrantyHolds(ship));
    }
    return entries;
}

DemoReply orderChangeWarrantyPage(const DemoCall& call, DemoState& state)
{
    auto page = DemoJson::number(call.body(), "currentPage", 1);
    auto all = orderChangeWarranties(call, state);
    Json slice = Json::array();
    for (auto index = (page - 1) * orderChangePageSize;
         index >= 0 && index < page * orderChangePageSize && index < static_cast<long long>(all.size()); ++index)
        slice.push_back(all[static_cast<size_t>(index)]);
    return DemoReply::json({ { "isSuccess", "Y" }, { "warranty", slice } });
}

}

namespace DemoOrderChange {

Json consigneeOf(const DemoCall& call, DemoState& state, const std::string& orderId)
{
    auto consignee = DemoCatalogue::seededConsignee();
    // An order placed at checkout starts from the consignee it was placed with.
    if (const auto* order = orderChangeFind(call, state, orderId);
        order && order->value("consignee", Json()).is_object())
        consignee = (*order)["consignee"];
    consignee["deliveryIndex"] = 1;
    // The delivery days its fill order chose are where the order's change starts from, as its detail shows them.
    if (const auto* order = orderChangeFind(call, state, orderId)) {
        auto time = DemoJson::text(order->value("delivery", Json::object()), "time");
        auto options = deliveryOptionsOf(order);
        for (size_t index = 0; index < options.size(); ++index)
            if (!time.empty() && DemoJson::text(options[index], "label") == time)
                consignee["deliveryIndex"] = static_cast<long long>(index);
    }
    consignee["needInvoice"] = "Y";
    // Its fill order may have asked for no invoice.
    if (const auto* order = orderChangeFind(call, state, orderId))
        if (auto invoice = invoiceOf(*order); invoice.is_object())
            consignee["needInvoice"] = invoice["needed"];
    consignee.update(orderChangeRegionOf(call, state, consignee));
    const auto& changed = orderChangeRecord(call, state, orderId);
    if (changed.is_object()) {
        consignee.update(changed);
        // A change saved before the store kept the street apart named the street alone as the address.
        if (!changed.contains("street")) {
            consignee["street"] = changed.value("address", Json(""));
            consignee["address"] = DemoCatalogue::addressLine(consignee["region"]) + DemoJson::text(changed, "address");
        }
    }
    return consignee;
}

Json invoiceOf(const Json& order)
{
    const auto& saved = order.value("invoice", Json());
    if (!saved.is_object())
        return Json();
    static const char* typeTexts[] = { "普通发票", "电子发票", "增值税专用发票" };
    auto type = DemoJson::text(saved, "invoiceType");
    if (type != "1" && type != "2")
        type = "0";
    // The contents the fill order's invoice screen offers, by code.
    static const std::pair<const char*, const char*> contents[]
        = { { "11", "明细" }, { "12", "家用电器" }, { "21", "服务费" }, { "22", "安装费" }, { "31", "明细" } };
    std::string content = "明细";
    for (const auto& chosen : saved.value("invoiceContentArray", Json::array()))
        for (const auto& [code, label] : contents)
            if (DemoJson::text(chosen, "contextTypeId") == code && content == "明细")
                content = label;
    Json invoice { { "type", type },
        { "typeText",
            typeTexts[type == "2" ? 2
                    : type == "1" ? 1
                                  : 0] },
        { "content", content }, { "needed", DemoJson::text(saved, "isNeedInvoice") == "1" ? "N" : "Y" } };
    if (type == "2") {
        // The company's record its fill order showed, and where the invoice is mailed.
        const auto& company = DemoCatalogue::vatInvoiceAptitude();
        invoice.update({ { "headType", "单位" }, { "head", DemoJson::text(company, "companyName") } });
        for (const char* key : { "companyName", "taxpayerNo", "regAddress", "regTel", "bankName", "bankAccount" })
            invoice[key] = DemoJson::text(company, key);
        for (const char* key : { "shippingName", "shippingPhone", "shippingAddress" })
            invoice[key] = DemoJson::text(saved, key);
        return invoice;
    }
    bool isUnit = DemoJson::text(saved, "invoiceTitleType") == "1";
    auto head = DemoJson::text(saved, "invoiceTitle");
    invoice.update({ { "headType", isUnit ? "单位" : "个人" }, { "head", head.empty() && !isUnit ? "个人" : head } });
    return invoice;
}

Json deliveryOptionsOf(const Json* order)
{
    auto options = Json::array({ { { "code", "1" }, { "label", "工作日、双休日与节假日均可送货" } },
        { { "code", "2" }, { "label", "只双休日、节假日送货" } }, { { "code", "3" }, { "label", "只工作日送货" } } });
    auto time = order ? DemoJson::text(order->value("delivery", Json::object()), "time") : std::string();
    bool isKind = std::any_of(
        options.begin(), options.end(), [&](const Json& option) { return DemoJson::text(option, "label") == time; });
    if (!time.empty() && !isKind)
        options.push_back({ { "code", "4" }, { "label", time } });
    return options;
}

std::string masked(const std::string& mobile)
{
    return mobile.size() == 11 ? DemoMask::phone(mobile) : mobile;
}

}

DEMO_STORE_ROUTES(orderchange)
{
    using Access = DemoStore::Access;
    store.route("POST", "/mobile/profile/order/queryOrderForModify.jsp", Access::LoggedIn, orderChangeQuery);
    store.route("POST", "/mobile/profile/order/orderModify.jsp", Access::LoggedIn, orderChangeSave);
    store.route("POST", "/mobile/profile/myWarrantyOrder.jsp", Access::LoggedIn, orderChangeWarrantyPage);
}
