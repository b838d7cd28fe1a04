// After-sales service of the member's delivered goods, kept per run. The orders open to it are the member's completed
// orders of the order list, three to a page: among the store's, a two-piece goods that may go back beside a gift that
// may not, a one-goods order and orders with nothing left to return (their goods refunded or applied for); a goods
// refunded or with the service is offered no second time. The applications (the run's first, then an approved
// return, a pending exchange and a completed one with five operations, for the goods of the member's oldest order);
// only the member's own pending ones can be called off. The refund records: one paid back over two methods, a plain one
// and a freight refund without goods. And the application page of a goods of a completed order (both types, four
// reasons, the appearance and packaging choices, pick-up chosen, courier to the store offered, courier to the merchant
// refused, the pick-up address with a masked phone, a fresh check value); the second goods of an order can only be
// returned and the third has no method it may go back by. The picture uploader and the submission check the page's
// check value; an accepted application waits for review.

#include "demo/store/DemoClock.h"
#include "demo/store/DemoCrypto.h"
#include "demo/store/DemoMask.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoAppraise.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoMember.h"
#include "demo/store/routes/DemoPrepaid.h"
#include "demo/store/routes/DemoReturns.h"
#include "demo/store/routes/FinanceRoutes.h"
#include "demo/store/routes/OrderListData.h"
#include "demo/store/routes/PayKitRoutes.h"

#include "platform/core/Clock.h"
#include "platform/core/Decimal.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <ctime>

namespace {

constexpr const char* returnsSection = "returns";
// The uploaded photos, each served back at this path by a key of its own ("?n=" 32 hex digits), from the bytes kept
// in the state: a picture loader sends no session, and a member's photos of a return are not for anyone who counts.
// The key comes from the platform's seeded sequence, so a walk that uploads shows the same address on every run.
constexpr const char* returnsUploadPath = "/pictures/returns/upload.jpg";
// The after-sales team's line that the review's steps name. A mobile line, the only kind the progress page makes a
// dialling link of; it must never be a member's own number.
constexpr const char* returnsServiceLine = "18600008200";

std::string returnsServiceText(const char* text) { return std::string(text) + "，客服电话" + returnsServiceLine; }

std::string returnsUploadKey()
{
    static const char digits[] = "0123456789abcdef";
    std::string key;
    for (int index = 0; index < 32; ++index)
        key += digits[PlatformRandom::random() % 16];
    return key;
}

constexpr long long applyPageSize = 3;
constexpr long long recordPageSize = 10;

Json returnsGoods(size_t position, long long quantity, bool isGift = false)
{
    const auto& goods = DemoCatalogue::cartGoods();
    const auto& item = goods.at(position % goods.size());
    return { { "prodName", item.value("skuName", "") }, { "productid", item.value("goodsNo", "") },
        { "skuid", item.value("skuID", "") }, { "imageurl", DemoCatalogue::pictureOf(item) }, { "quantity", quantity },
        { "salePrice", isGift ? "0.00" : item.value("price", "0.00") }, { "itemType", isGift ? 2 : 1 } };
}

// The day the store's own after-sales records below are written as of: they are placed on the app's clock when
// read, so that each keeps its distance from today and its order to the others.
constexpr const char* returnsDataDay = "2026-11-26";

// The store's clock in Beijing time, as the lists write it.
std::string returnsNow() { return DemoClock::text("%Y-%m-%d %H:%M:%S"); }

// A step of an application's progress. Its time is written to the minute ("2026-01-01 08:00"), the precision the
// progress page's time column is made to hold; a time kept to the second loses its seconds.
Json returnsStep(const std::string& name, const std::string& text, const std::string& time)
{
    return Json { { "historyName", name }, { "historyDes", text }, { "historyDateTimeStr", time.substr(0, 16) } };
}

Json returnsStepAt(const std::string& name, const std::string& text, double seconds)
{
    return returnsStep(name, text, DemoClock::minuteTime(seconds));
}

// How long each step of an application takes on the store's clock, in seconds: the review, the courier's call at the
// door of a pick-up after it, the goods' way back, their check at the store, then paying the refund (or the exchange's
// goods on their way to the member).
constexpr double returnsReviewSeconds = 2 * 3600;
constexpr double returnsPickUpSeconds = 1800;
constexpr double returnsTransitSeconds = 3600;
constexpr double returnsCheckSeconds = 1800;
constexpr double returnsPaySeconds = 1800;
constexpr double returnsExchangeSeconds = 24 * 3600;

// An application's state words once approved, in the order it passes them, and the code the progress page reads
// ("2", "3", "4" and "10" show the refund and the address).
constexpr const char* returnsApproved = "审核通过";
constexpr const char* returnsSent = "商品已寄回";
constexpr const char* returnsReceived = "商品已收到";
constexpr const char* returnsRefunding = "退款中";
constexpr const char* returnsRefunded = "退款成功";
constexpr const char* returnsExchangeSent = "换货已发出";
constexpr const char* returnsDone = "已完成";
// The steps of a postage claim on the progress page.
constexpr const char* returnsPostageClaimed = "邮费返现审核中";
constexpr const char* returnsPostagePaidStep = "邮费返现已到账";

std::string returnsStateCode(const std::string& stateText)
{
    if (stateText == returnsApproved)
        return "2";
    if (stateText == returnsSent || stateText == returnsReceived)
        return "3";
    if (stateText == returnsRefunding || stateText == returnsExchangeSent)
        return "4";
    if (stateText == returnsRefunded || stateText == returnsDone)
        return "10";
    return "1";
}

bool isReturnsApproved(const std::string& stateText) { return returnsStateCode(stateText) != "1"; }

struct ReturnsGoods {
    Json product;
    std::string orderId;
    std::string shipId;
    size_t position { 0 };
};

// The goods of a completed order (or completed group) with that SKU.
std::optional<ReturnsGoods> returnsFind(const DemoCall& call, DemoState& state, const std::string& orderId,
    const std::string& skuId, const std::string& commerceItemId)
{
    auto matches = [&](const Json& product) {
        auto sku = product.value("skuid", "");
        return (!skuId.empty() && sku == skuId) || (!commerceItemId.empty() && "ci" + sku == commerceItemId);
    };
    for (const auto& order : DemoOrderList::orders(call, state)) {
        if (order.value("orderId", "") != orderId)
            continue;
        if (order.value("state", "") == "completed") {
            auto& products = order["orderProducts"];
            for (size_t index = 0; products.is_array() && index < products.size(); ++index)
                if (matches(products[index]))
                    return ReturnsGoods { products[index], orderId, orderId, index };
        }
        for (const auto& ship : order.value("ships", Json::array())) {
            if (ship.value("state", "") != "completed")
                continue;
            auto& products = ship["shipProducts"];
            for (size_t index = 0; products.is_array() && index < products.size(); ++index)
                if (matches(products[index]))
                    return ReturnsGoods { products[index], orderId, ship.value("shipId", ""), index };
        }
    }
    return std::nullopt;
}

Json choices(std::initializer_list<std::pair<const char*, const char*>> entries)
{
    Json list = Json::array();
    for (auto& [code, name] : entries)
        list.push_back({ { "code", code }, { "name", name } });
    return list;
}

// The address the goods of the order are picked up at, one of the member's book: the one the order went to, else the
// book's default, else its first; null with an empty book.
Json pickUpAddressOf(const DemoCall& call, DemoState& state, const std::string& orderId)
{
    std::string sentTo;
    for (const auto& order : DemoOrderList::orders(call, state))
        if (order.value("orderId", "") == orderId)
            sentTo = DemoJson::text(order.value("consignee", DemoCatalogue::seededConsignee()), "address");
    const auto& book = DemoCatalogue::memberAddresses(call, state);
    const Json* chosen = nullptr;
    for (const auto& address : JsonShape::arrayOrEmpty(book)) {
        if (DemoCatalogue::addressLine(address) == sentTo)
            return address;
        if (!chosen
            || (DemoJson::text(address, "isDefault") == "true" && DemoJson::text(*chosen, "isDefault") != "true"))
            chosen = &address;
    }
    return chosen ? *chosen : Json();
}

// The pick-up address's region, as the application page's address picker starts on it.
Json pickUpRegion(const Json& address)
{
    auto text = [&](const char* key) { return DemoJson::text(address, key); };
    return { { "stateCode", text("provinceId") }, { "stateName", text("provinceName") }, { "cityCode", text("cityId") },
        { "cityName", text("cityName") },
        { "countyAddressInfo",
            { { "addressLevel", "3" }, { "selectedAddressName", text("districtName") },
                { "selectedAddressCode", text("districtId") }, { "selectedAddressInfoList", Json::array() } } },
        { "townAddressInfo",
            { { "addressLevel", "4" }, { "selectedAddressName", text("townName") },
                { "selectedAddressCode", text("townId") }, { "selectedAddressInfoList", Json::array() } } } };
}

// The pick-up address as the member submitted it on the application page, in the address book's form: what the
// page proposed (`offered`) wherever the member left a field empty, and the book's number while the member left the
// masked one the page showed.
Json returnsSubmittedPickUp(const Json& body, const Json& offered)
{
    auto given = [&](const char* key, const char* offeredKey) {
        auto text = DemoJson::text(body, key);
        return text.empty() ? DemoJson::text(offered, offeredKey) : text;
    };
    auto address = offered.is_object() ? offered : Json::object();
    auto mobile = DemoJson::text(body, "returnProdPhone");
    address["mobile"] = mobile.empty() || mobile == DemoMask::phone(DemoJson::text(offered, "mobile"))
        ? DemoJson::text(offered, "mobile")
        : mobile;
    address["name"] = given("returnProdConsignee", "name");
    address["address"] = given("returnProdDetailAddress", "address");
    // The region changes as a whole: a level the member picked again names the levels below it anew.
    const std::pair<const char*, const char*> levels[] = { { "returnProdState", "province" },
        { "returnProdCity", "city" }, { "returnProdCounty", "district" }, { "returnProdTown", "town" } };
    bool isRegionGiven = false;
    for (const auto& [key, level] : levels)
        isRegionGiven = isRegionGiven || !DemoJson::text(body, key).empty();
    if (isRegionGiven)
        for (const auto& [key, level] : levels) {
            auto code = DemoJson::text(body, key);
            address[std::string(level) + "Id"] = code;
            address[std::string(level) + "Name"] = code.empty() ? std::string() : DemoCatalogue::regionName(code);
        }
    return address;
}

// A copy of a kept value that should be a list, as one: an empty list for anything else.
Json returnsArray(Json value) { return value.is_array() ? std::move(value) : Json::array(); }

// The pieces an order line holds (at least one).
long long returnsPiecesOf(const Json& product) { return std::max(1LL, DemoJson::integer(product, "quantity", 1LL)); }

long long returnsPiecesOpen(
    DemoState& state, const std::string& user, const std::string& orderId, const std::string& skuId, long long bought);

DemoReply applicationPage(const DemoCall& call, DemoState& state)
{
    auto body = call.body();
    auto found = returnsFind(call, state, DemoJson::text(body, "orderId"), DemoJson::text(body, "skuID"),
        DemoJson::text(body, "commerceItemId"));
    if (!found)
        return DemoReply::failure("该商品暂不支持申请售后");
    auto& product = found->product;
    auto sku = product.value("skuid", "");
    auto& mine = state.section(returnsSection)[call.user];
    // A member's first call of the after-sales service may be this one.
    if (!mine.is_object())
        mine = Json::object();
    auto issued = DemoJson::integer(mine, "issued", 0LL) + 1;
    mine["issued"] = issued;
    auto md5str = DemoCrypto::md5Lower(found->orderId + ":" + sku + ":" + std::to_string(issued));
    mine["pages"][md5str] = { { "orderId", found->orderId }, { "shipId", found->shipId }, { "skuid", sku },
        { "productid", product.value("productid", "") }, { "prodName", product.value("prodName", "") },
        { "imageurl", product.value("imageurl", "") } };
    auto open = returnsPiecesOpen(state, call.user, found->orderId, sku, returnsPiecesOf(product));
    if (open <= 0)
        return DemoReply::failure("该商品暂不支持申请售后");
    bool returnOnly = found->position == 1;
    bool noMethod = found->position >= 2;
    Json methods = Json::array({ { { "isSelected", noMethod ? "N" : "Y" }, { "returnMethod", "1" },
                                     { "isCanSelected", noMethod ? "N" : "Y" } },
        { { "isSelected", "N" }, { "returnMethod", "2" }, { "isCanSelected", noMethod ? "N" : "Y" } },
        { { "isSelected", "N" }, { "returnMethod", "3" }, { "isCanSelected", "N" } } });
    auto pickUp = pickUpAddressOf(call, state, found->orderId);
    auto quantity = std::to_string(open);
    Json page { { "userid", call.user }, { "md5str", md5str }, { "pageType", "1" },
        { "tips", "温馨提示：同一订单内的多件商品请分别申请售后" }, { "returnType", returnOnly ? "1" : "3" },
        { "invoiceNum", "" },
        { "roReturnReason",
            choices({ { "R01", "商品质量问题" }, { "R02", "商品与描述不符" }, { "R03", "收到商品破损" },
                { "R04", "不想要了" } }) },
        { "prodAppearance", choices({ { "A1", "良好" }, { "A2", "有划痕" } }) },
        { "prodwrapper", choices({ { "W1", "包装完整" }, { "W2", "包装破损" } }) }, { "returnMethodInfoList", methods },
        { "baseAddressInfo", pickUpRegion(pickUp) }, { "replShipDeliveryAddressInfo", Json::object() },
        { "pageHideParam",
            { { "mailByUserAddress", "N" }, { "maslocType", "1" }, { "warrantType", "0" },
                { "returnProdDetailAddress", DemoJson::text(pickUp, "address") },
                { "returnProdConsignee", DemoJson::text(pickUp, "name") },
                { "returnProdPhone", DemoMask::phone(DemoJson::text(pickUp, "mobile")) },
                { "returnProdPostCode", DemoJson::text(pickUp, "zipCode") }, { "orderId", found->orderId },
                { "shippingGroupId", found->shipId }, { "commerceItemId", "ci" + sku },
                { "itemDetailId", "cd" + sku } } } };
    Json item { { "skuid", sku }, { "prodName", product.value("prodName", "") },
        { "productid", product.value("productid", "") }, { "quantity", quantity },
        { "imageurl", product.value("imageurl", "") }, { "proddetailurl", "" },
        { "salePrice", product.value("salePrice", "") }, { "colour", "" }, { "returnItemRemindInfo", "" },
        { "maslocType", "1" } };
    return DemoReply::json({ { "isSuccess", "Y" }, { "submitROPageInitInfo", page },
        { "returnItemInfo",
            { { "returnItemOrderPromotionList", Json::array() },
                { "returnItemList",
                    Json::array({ { { "returnItemPromotion", Json::array() }, { "returnItemBaseInfo", item } } }) },
                { "returnItemFreeItemList", Json::array() } } } });
}

// The page a check value was issued with, for this member.
const Json* issuedPage(const DemoCall& call, DemoState& state, const std::string& md5str)
{
    auto& pages = state.section(returnsSection)[call.user]["pages"];
    auto found = pages.is_object() ? pages.find(md5str) : pages.end();
    return !md5str.empty() && pages.is_object() && found != pages.end() ? &*found : nullptr;
}

DemoReply pictureUpload(const DemoCall& call, DemoState& state)
{
    if (!DemoAppraise::formIsSigned(call))
        return DemoReply::failure("签名错误");
    if (!issuedPage(call, state, call.field("md5str").value_or("")))
        return DemoReply::failure("页面已过期，请重新申请");
    for (const auto& [name, data] : call.files) {
        bool isJPEG = data.size() > 3 && static_cast<unsigned char>(data[0]) == 0xFF
            && static_cast<unsigned char>(data[1]) == 0xD8;
        if (name != "file" || !isJPEG)
            continue;
        auto key = returnsUploadKey();
        state.section(returnsSection)["uploads"][key] = DemoJson::keptUpload(data);
        auto url = DemoCatalogue::pictureAddress(std::string(returnsUploadPath) + "?n=" + key);
        // A waybill photo counts for the application it was sent with.
        if (call.field("uploadImageBusiness").value_or("") == "2")
            state.section(returnsSection)[call.user]["waybillPhotos"][url] = call.field("returnRequestId").value_or("");
        return DemoReply::json({ { "isSuccess", "Y" }, { "imgUrl", url } });
    }
    return DemoReply::failure("没有图片");
}

void returnsPrice(const DemoCall& call, DemoState& state, Json& application);

DemoReply submitApplication(const DemoCall& call, DemoState& state)
{
    auto body = call.body();
    auto* page = issuedPage(call, state, DemoJson::text(body, "md5str"));
    if (!page)
        return DemoReply::failure("页面已过期，请重新申请");
    auto reason = DemoJson::text(body, "returnReason");
    if (reason != "R01" && reason != "R02" && reason != "R03" && reason != "R04")
        return DemoReply::failure("请选择售后原因");
    auto phone = DemoJson::text(body, "returnProdPhone");
    bool masked = phone.size() == 11 && phone.find("****") != std::string::npos;
    if (DemoJson::text(body, "returnMethod") == "1" && !masked && !DemoMask::isMobileNumber(phone))
        return DemoReply::failure("请输入正确手机号码");
    // The pieces applied for are those its page offered: the line's pieces not yet with after-sales.
    auto found
        = returnsFind(call, state, DemoJson::text(*page, "orderId"), DemoJson::text(*page, "skuid"), std::string());
    auto pieces = found ? returnsPiecesOpen(state, call.user, DemoJson::text(*page, "orderId"),
                      DemoJson::text(*page, "skuid"), returnsPiecesOf(found->product))
                        : 0;
    if (pieces <= 0)
        return DemoReply::failure("该商品暂不支持申请售后");
    auto& mine = state.section(returnsSection)[call.user];
    auto& applications = mine["applications"];
    if (!applications.is_array())
        applications = Json::array();
    auto number = 6100000001LL + static_cast<long long>(applications.size());
    applications.push_back({ { "returnRequestId", std::to_string(number) }, { "orderId", (*page)["orderId"] },
        { "shipId", (*page)["shipId"] }, { "skuid", (*page)["skuid"] }, { "productid", page->value("productid", "") },
        { "prodName", (*page)["prodName"] }, { "imageurl", page->value("imageurl", "") },
        { "returnType", DemoJson::text(body, "returnType") }, { "returnMethod", DemoJson::text(body, "returnMethod") },
        { "quantity", pieces }, { "state", "待审核" }, { "time", returnsNow() }, { "submittedAt", DemoClock::now() },
        { "buttons", Json::array({ "进度查询", "取消申请" }) } });
    // A pick-up is collected where the member said, whatever its address book holds later.
    if (DemoJson::text(body, "returnMethod") == "1")
        applications.back()["pickUp"]
            = returnsSubmittedPickUp(body, pickUpAddressOf(call, state, DemoJson::text(*page, "orderId")));
    // What it pays back is what its order was paid, priced as it is sent.
    returnsPrice(call, state, applications.back());
    // A check value serves one application.
    mine["pages"].erase(DemoJson::text(body, "md5str"));
    return DemoReply::json({ { "isSuccess", "Y" }, { "returnRequestId", std::to_string(number) } });
}

long long pageOf(const DemoCall& call) { return std::max(1LL, DemoJson::number(call.body(), "currentPage", 1)); }

Json slice(const Json& records, long long page, long long size)
{
    Json part = Json::array();
    for (auto index = (page - 1) * size; index < std::min<long long>(records.size(), page * size); ++index)
        part.push_back(records[static_cast<size_t>(index)]);
    return part;
}

Json paged(const char* key, const Json& records, long long page, long long size)
{
    auto count = static_cast<long long>(records.size());
    auto pages = (count + size - 1) / size;
    return { { "isSuccess", "Y" }, { key, slice(records, page, size) }, { "totalCount", std::to_string(count) },
        { "totalPage", std::to_string(pages) }, { "pageSize", std::to_string(size) },
        { "currentPage", std::to_string(page) } };
}

bool applied(DemoState& state, const std::string& user, const std::string& orderId, const std::string& skuId);

// The orders open to after-sales service: the member's completed orders and groups, in the order list's order; one
// whose goods all came back refunded is open to none.
DemoReply applyRecords(const DemoCall& call, DemoState& state)
{
    Json records = Json::array();
    auto add = [&](const Json& order, const std::string& shipId, const Json& products) {
        Json items = Json::array();
        auto orderId = order.value("orderId", "");
        for (const auto& product : products) {
            auto sku = product.value("skuid", "");
            bool open = DemoJson::integer(product, "itemType", 1) != 2 && !applied(state, call.user, orderId, sku);
            items.push_back({ { "skuid", sku }, { "prodName", product.value("prodName", "") },
                { "productid", product.value("productid", "") }, { "quantity", DemoJson::text(product, "quantity") },
                { "imageurl", product.value("imageurl", "") }, { "isShowSubmitReturnRequestButton", open ? "Y" : "N" },
                { "shipId", shipId }, { "commerceItemId", "ci" + sku }, { "detailId", "cd" + sku } });
        }
        records.push_back({ { "returnOrderId", orderId }, { "submitDateTime", order.value("submitTime", "") },
            { "orderProducts", items } });
    };
    for (const auto& order : DemoOrderList::orders(call, state)) {
        if (order.value("state", "") == "completed" && DemoReturns::refundedStatus(call, state, order).empty())
            add(order, order.value("orderId", ""), order.value("orderProducts", Json::array()));
        for (const auto& ship : order.value("ships", Json::array()))
            if (ship.value("state", "") == "completed"
                && DemoReturns::refundedStatus(call, state, order, &ship).empty())
                add(order, ship.value("shipId", ""), ship.value("shipProducts", Json::array()));
    }
    return DemoReply::json(paged("returnOrderList", records, pageOf(call), applyPageSize));
}

Json& balanceRefundsMade(DemoState& state, const std::string& user);
Json* balanceRefundsOf(DemoState& state, const std::string& user, bool isLook);

// The parts of an application's refund, as its record priced them: what goes back to the account balance (its own
// part, and the rest of its order's payment where that cannot go back the way it came), to the wallet and to the
// prepaid cards.
Decimal returnsPartMoney(const Json& parts, const char* key)
{
    auto value = Decimal::fromString(DemoJson::text(parts, key));
    return value.isNaN() || value.isNegative() ? Decimal::zero() : value;
}

Decimal returnsBalancePart(const Json& application)
{
    const auto& parts = application.value("refundParts", Json::object());
    return returnsPartMoney(parts, "balance")
        + (parts.value("isRestToBalance", false) ? returnsPartMoney(parts, "rest") : Decimal::zero());
}

// The parts an earlier way of pricing wrote only as its refund's methods: the balance's, the wallet's, the cards'
// (without the cards they went to) and the rest paid online.
Json returnsPartsOfMethods(const Json& refund)
{
    auto balance = Decimal::zero();
    auto wallet = Decimal::zero();
    auto rest = Decimal::zero();
    for (const auto& method : returnsArray(refund.value("payMethodList", Json()))) {
        auto name = DemoJson::text(method, "payMethodName");
        auto amount = returnsPartMoney(method, "payAmount");
        if (name == "余额")
            balance = balance + amount;
        else if (name == "稳钱袋")
            wallet = wallet + amount;
        else
            rest = rest + amount;
    }
    return { { "balance", DemoCatalogue::moneyText(balance) }, { "wallet", DemoCatalogue::moneyText(wallet) },
        { "cards", Json::array() }, { "rest", DemoCatalogue::moneyText(rest) }, { "isRestToBalance", false },
        { "reason", "" } };
}

// The way an application's goods go back, by its method's code: "1" the store's courier picks them up at the
// member's, "2" and "3" the member sends them by courier.
std::string returnsMethodOf(const Json& application)
{
    auto method = application.value("returnMethod", "");
    return method == "2" || method == "3" ? method : "1";
}

// Whether nothing is the member's to send: the store's courier collects the goods.
bool returnsIsPickUp(const Json& application) { return returnsMethodOf(application) == "1"; }

// The review's step on the progress page: a pick-up waits for the courier, goods sent by courier for their waybill.
std::string returnsApprovalText(const Json& application)
{
    return returnsServiceText(
        returnsIsPickUp(application) ? "审核通过，快递员将上门取回商品" : "审核通过，请寄回商品并填写物流信息");
}

// When the goods of an approved application left the member: as the return shipment was set, else, for a pick-up,
// as the store's courier called; 0 while they wait for either.
double returnsSentAt(const Json& application)
{
    if (application.value("shipmentSet", false))
        return std::max(application.value("shipmentAt", 0.0), application.value("approvedAt", 0.0));
    double approved = application.value("approvedAt", 0.0);
    return returnsIsPickUp(application) && approved > 0 ? approved + returnsPickUpSeconds : 0;
}

// A refunded return takes back the 闪星 its order gave for the goods that came back, one for each whole ten yuan
// refunded, never more than the order gave and never below what the member still holds; once, after its order gave
// them (an order that has not given them yet gives them first, then loses them here).
void returnsTakeBackPoints(DemoState& state, const std::string& user, Json& application)
{
    if (application.value("isPointsTakenBack", false) || !application.contains("refund"))
        return;
    auto placed = state.section("orders").find(user);
    if (placed == state.section("orders").end() || !placed->is_array())
        return;
    auto orderId = DemoJson::text(application, "orderId");
    auto order = std::find_if(
        placed->begin(), placed->end(), [&](const Json& each) { return DemoJson::text(each, "orderId") == orderId; });
    // The store's own orders gave their points before the run: their refunds settled them then.
    if (order == placed->end()) {
        application["isPointsTakenBack"] = true;
        return;
    }
    if (!order->value("isPointsSettled", false))
        return;
    application["isPointsTakenBack"] = true;
    auto refunded = std::atoll(DemoJson::text(application["refund"], "refundAmount").c_str()) / 10;
    auto left = DemoJson::number(*order, "pointsGiven", 0) - DemoJson::number(*order, "pointsTakenBack", 0);
    auto points = std::min(refunded, left);
    if (points <= 0)
        return;
    auto at = std::min(application.value("doneAt", DemoClock::now()), DemoClock::now());
    auto taken = -DemoMember::moveShanxing(state, user, "退货扣回", -points, at, orderId);
    // What the order gave counts as taken back even where the member had spent it.
    (*order)["pointsTakenBack"] = DemoJson::number(*order, "pointsTakenBack", 0) + points;
    application["shanxingTakenBack"] = taken;
}

// Once every goods of an order the run placed came back refunded, what the whole order reached goes back too, once:
// its 闪星, its store points and its coupons. A return of part of it keeps them with the goods kept.
void returnsGiveBackReached(DemoState& state, const std::string& user, const Json& mine, const std::string& orderId)
{
    auto placed = state.section("orders").find(user);
    if (placed == state.section("orders").end() || !placed->is_array())
        return;
    auto order = std::find_if(
        placed->begin(), placed->end(), [&](const Json& each) { return DemoJson::text(each, "orderId") == orderId; });
    if (order == placed->end() || order->value("isReachedGivenBack", false))
        return;
    std::map<std::string, long long> left;
    for (const auto& goods : returnsArray(order->value("goods", Json())))
        left[DemoJson::text(goods, "skuID")] += std::max(1LL, DemoJson::integer(goods, "goodsCount", 1LL));
    double last = 0;
    for (const auto& application : returnsArray(mine.value("applications", Json())))
        if (DemoJson::text(application, "orderId") == orderId && application.value("returnType", "1") != "2"
            && DemoJson::text(application, "state") == returnsRefunded) {
            left[DemoJson::text(application, "skuid")] -= returnsPiecesOf(application);
            last = std::max(last, application.value("doneAt", 0.0));
        }
    if (left.empty() || std::any_of(left.begin(), left.end(), [](const auto& line) { return line.second > 0; }))
        return;
    (*order)["isReachedGivenBack"] = true;
    DemoMember::giveBackReached(state, user, orderId, *order, last, "退货退回", "退货退回积分");
}

// What each courier the postage page offers charges for sending a parcel of goods back: the most a claim by it is paid,
// as the page promises (最高不超过实际运费).
constexpr std::pair<const char*, const char*> returnsPostageRates[]
    = { { "顺丰速运", "23.00" }, { "圆通速递", "12.00" }, { "中通快递", "10.00" } };

// What a reviewed claim pays: its fee, at most its courier's charge. A claim paid before the cap kept what it paid.
Decimal returnsPostagePaid(const Json& claim)
{
    if (claim.contains("paid"))
        return Decimal::fromString(DemoJson::text(claim, "paid"));
    auto fee = Decimal::fromString(DemoJson::text(claim, "fee"));
    for (const auto& [company, rate] : returnsPostageRates)
        if (DemoJson::text(claim, "company") == company && fee > Decimal::fromString(rate))
            return Decimal::fromString(rate);
    return fee;
}

// A postage claim, once its review is over, pays its postage into the member's balance, once, as the postage page
// promises. A claim an earlier run made kept no time: its review starts now.
void returnsPayPostage(DemoState& state, const std::string& user, Json& application, double now)
{
    auto claim = application.find("claim");
    if (claim == application.end() || !claim->is_object() || claim->contains("paidAt"))
        return;
    if (!claim->contains("claimedAt"))
        (*claim)["claimedAt"] = now;
    auto due = claim->value("claimedAt", now) + returnsReviewSeconds;
    if (now < due)
        return;
    (*claim)["paidAt"] = due;
    auto paid = returnsPostagePaid(*claim);
    (*claim)["paid"] = DemoCatalogue::moneyText(paid);
    DemoMember::credit(
        state, user, paid, "邮费返现", application.value("orderId", ""), DemoClock::textAt(due, "%Y/%m/%d"));
}

// Moves each of the member's applications on by the steps due on the app's clock, each stamped when it fell due, so
// that a long absence catches up on all of them. A return's refund starts once its goods are checked: its balance
// part is then owed to the balance (the refund records of `balanceRefundsMade`), paid in as the refund completes.
void returnsAdvance(DemoState& state, const std::string& user, Json& mine)
{
    auto now = DemoClock::now();
    for (const char* key : { "applications", "seedApplications" }) {
        if (!mine.contains(key) || !mine[key].is_array())
            continue;
        for (auto& application : mine[key]) {
            returnsPayPostage(state, user, application, now);
            // A return behind one of the store's own refunds took its steps as placed; it completes as its refund
            // to the balance does.
            if (application.contains("refundRecordId")) {
                auto* refunds = balanceRefundsOf(state, user, false);
                auto refund = refunds && refunds->is_object()
                    ? refunds->find(DemoJson::string(application, "refundRecordId"))
                    : Json::iterator();
                if (application.value("state", "") == returnsRefunding && refunds && refunds->is_object()
                    && refund != refunds->end() && now >= refund->value("completesAt", now + 1)) {
                    application["state"] = returnsRefunded;
                    application["doneAt"] = refund->value("completesAt", now);
                }
                continue;
            }
            bool isExchange = application.value("returnType", "1") == "2";
            auto take = [&](const char* next, const char* stamp, double due) {
                if (due <= 0 || now < due)
                    return false;
                application["state"] = next;
                application[stamp] = due;
                return true;
            };
            for (bool isMoved = true; isMoved;) {
                auto stateText = application.value("state", "");
                double submitted = application.value("submittedAt", 0.0);
                if (stateText == "待审核" && submitted > 0 && now >= submitted + returnsReviewSeconds) {
                    application["state"] = returnsApproved;
                    application["approvedAt"] = submitted + returnsReviewSeconds;
                    application["approvedTime"] = DemoClock::fullTime(submitted + returnsReviewSeconds);
                    application["buttons"] = Json::array({ "进度查询", "邮费返现" });
                    isMoved = true;
                } else if (stateText == returnsApproved) {
                    isMoved = take(returnsSent, "sentAt", returnsSentAt(application));
                } else if (stateText == returnsSent) {
                    isMoved
                        = take(returnsReceived, "receivedAt", application.value("sentAt", 0.0) + returnsTransitSeconds);
                } else if (stateText == returnsReceived) {
                    isMoved = take(isExchange ? returnsExchangeSent : returnsRefunding, "checkedAt",
                        application.value("receivedAt", 0.0) + returnsCheckSeconds);
                } else if (stateText == returnsRefunding || stateText == returnsExchangeSent) {
                    isMoved = take(isExchange ? returnsDone : returnsRefunded, "doneAt",
                        application.value("checkedAt", 0.0)
                            + (isExchange ? returnsExchangeSeconds : returnsPaySeconds));
                } else {
                    isMoved = false;
                }
            }
            if (!isExchange && application.value("state", "") == returnsRefunded) {
                returnsTakeBackPoints(state, user, application);
                returnsGiveBackReached(state, user, mine, application.value("orderId", ""));
            }
            // Once, and only for a refund priced: an application not yet priced is owed when it is.
            auto part = returnsBalancePart(application);
            if (isExchange || !application.contains("checkedAt") || application.value("balanceOwed", false)
                || !application.contains("refund"))
                continue;
            application["balanceOwed"] = true;
            const auto& parts = application.value("refundParts", Json::object());
            auto wallet = returnsPartMoney(parts, "wallet");
            auto cards = parts.value("cards", Json::array());
            if (part <= Decimal::zero() && wallet <= Decimal::zero() && JsonShape::arrayOrEmpty(cards).empty())
                continue;
            balanceRefundsMade(state, user)["R" + application.value("returnRequestId", "")]
                = { { "orderId", application.value("orderId", "") }, { "amount", DemoCatalogue::moneyText(part) },
                      { "wallet", DemoCatalogue::moneyText(wallet) }, { "cards", cards },
                      { "completesAt", application.value("checkedAt", 0.0) + returnsPaySeconds }, { "paid", false } };
        }
    }
}

// The store's own refunds of the member's returned goods, each of one goods of one of the order list's completed
// orders (its catalogue position: the only goods of one placed two days before today, or one of the oldest order's),
// and the return behind it: checked at the time the refund was written (as of the store's data day), paid back online
// or to the balance. The pending one to the balance completes as `balanceRefundsOf` has it.
struct SeedRefund {
    const char* refundId;
    const char* applicationId;
    const char* orderId;
    size_t goods;
    const char* amount;
    bool isToBalance;
    const char* written;
};
constexpr SeedRefund seedRefunds[] = {
    { "7100000101", "6200000104", "5100000109", 0, "3299.00", false, "2026-11-25 14:20:00" },
    { "7100000102", "6200000105", "5100000112", 3, "99.00", true, "2026-11-25 11:00:00" },
    // The shop's order had no freight to refund: its returned goods, to the account's balance.
    { "7100000103", "6200000106", "5100000106", 4, "499.00", true, "2026-11-25 09:45:00" },
    // The completed return of one of the three goods of the member's oldest order, three weeks before.
    { "7100000104", "6200000103", "5200000303", 9, "99.00", false, "2026-11-05 13:00:00" },
};

// What the return behind one of the store's refunds pays back, the one way its refund went.
Json seedRefundPriced(const SeedRefund& refund)
{
    return { { "freight", "0.00" }, { "refundAmount", refund.amount },
        { "payMethodList",
            Json::array({ { { "payMethodName", refund.isToBalance ? "余额" : "在线支付" },
                { "payAmount", refund.amount } } }) } };
}

// The store's refund to the balance still under way as the member first looks at its refunds, and how long after that
// it completes.
constexpr const char* seedPendingRefund = "7100000102";

// The store's own applications are for the three goods of the member's oldest completed order (the order list's).
constexpr const char* seedApplicationOrder = "5200000303";
constexpr std::pair<const char*, size_t> seedApplicationGoods[]
    = { { "6200000101", 6 }, { "6200000102", 8 }, { "6200000103", 9 } };

// When the demo member's order of the store's applications was paid (seconds since 1970), as its list keeps it, or
// as the list will place it on its first look.
double seedApplicationOrderPaidAt(DemoState& state, const std::string& user)
{
    const auto& lists = state.section("orderlist");
    auto mine = lists.is_object() ? lists.find(user) : lists.end();
    for (const auto& order : JsonShape::arrayOrEmpty(mine != lists.end() ? &*mine : nullptr))
        if (DemoOrderList::seedOf(DemoJson::text(order, "orderId")) == seedApplicationOrder && order.contains("paidAt"))
            return DemoJson::number(order, "paidAt", 0);
    return DemoClock::dayStart(-24) + 8 * 3600 + 600;
}

// Places the store's own applications on the app's clock at the member's first look, each with the times of the steps
// it took, as the run's applications keep them, and never before their order was paid: the pending exchange was sent
// half an hour before, the approved return (sent by courier to the store) reviewed ten minutes before, so that it
// waits for the member's waybill, and the completed return went its whole way three weeks before. From then on each
// moves on as the run's do. An earlier run's file kept them with their written texts only: they are placed the same
// way.
void seedApplicationsPlace(DemoState& state, const std::string& user, Json& seeds)
{
    // On the whole minute, as the store's staff write their steps.
    auto now = std::floor(DemoClock::now() / 60) * 60;
    auto paidAt = seedApplicationOrderPaidAt(state, user);
    for (auto& application : seeds) {
        if (application.contains("submittedAt"))
            continue;
        auto id = application.value("returnRequestId", "");
        auto stateText = application.value("state", "");
        auto stamp = [&](const char* key, double at) { application[key] = at; };
        double submitted = now - 1800;
        const auto* refund = std::find_if(std::begin(seedRefunds), std::end(seedRefunds),
            [&](const SeedRefund& each) { return id == each.applicationId; });
        if (refund != std::end(seedRefunds)) {
            // Its goods were checked as its refund was written: the steps before go back from there.
            auto written = DemoClock::placed(Json(refund->written), returnsDataDay).get<std::string>();
            auto checked = DemoClock::dayStartOf(written) + std::stoi(written.substr(11, 2)) * 3600
                + std::stoi(written.substr(14, 2)) * 60;
            auto approved = checked - returnsCheckSeconds - returnsTransitSeconds - returnsPickUpSeconds;
            submitted = approved - returnsReviewSeconds;
            application["returnMethod"] = "1";
            application["approvedAt"] = approved;
            application["approvedTime"] = DemoClock::fullTime(approved);
            stamp("sentAt", approved + returnsPickUpSeconds);
            stamp("receivedAt", approved + returnsPickUpSeconds + returnsTransitSeconds);
            stamp("checkedAt", checked);
            // The pending refund's completion is its refund's to the balance.
            if (stateText == returnsRefunded)
                stamp("doneAt", checked + returnsPaySeconds);
        } else if (id == "6200000101") {
            submitted = std::max(now - returnsReviewSeconds - 600, paidAt + 60);
            // An earlier run may have sent its goods back already: its review came before.
            if (application.contains("sentAt"))
                submitted = std::min(submitted, application.value("sentAt", now) - returnsReviewSeconds - 60);
            auto approved = submitted + returnsReviewSeconds;
            application["returnMethod"] = "2";
            application["approvedAt"] = approved;
            application["approvedTime"] = DemoClock::fullTime(approved);
            // The steps its review took, written as the store's staff did, oldest last.
            application["history"] = Json::array(
                { returnsStepAt("审核通过", returnsServiceText("审核通过，请寄回商品并填写物流信息").c_str(), approved),
                    returnsStepAt("客服联系", "客服已与您电话联系", submitted + returnsReviewSeconds * 2 / 3),
                    returnsStepAt("商品检测", "售后人员已确认问题", submitted + returnsReviewSeconds / 3),
                    returnsStepAt("提交申请", "您的售后申请已提交，等待审核", submitted) });
        } else if (stateText == returnsDone || stateText == returnsRefunded) {
            submitted = std::max(now - 21 * 24 * 3600.0, paidAt + 3 * 24 * 3600.0);
            auto approved = submitted + returnsReviewSeconds;
            application["returnMethod"] = "1";
            application["approvedAt"] = approved;
            application["approvedTime"] = DemoClock::fullTime(approved);
            stamp("sentAt", approved + returnsPickUpSeconds);
            stamp("receivedAt", approved + returnsPickUpSeconds + returnsTransitSeconds);
            stamp("checkedAt", approved + returnsPickUpSeconds + returnsTransitSeconds + returnsCheckSeconds);
            stamp("doneAt",
                approved + returnsPickUpSeconds + returnsTransitSeconds + returnsCheckSeconds + returnsPaySeconds);
        } else {
            submitted = std::max(submitted, paidAt + 60);
        }
        application["submittedAt"] = submitted;
        application["time"] = DemoClock::fullTime(submitted);
    }
}

void returnsCompleteSeeds(DemoState& state, const std::string& user, Json& seeds);

// The member's applications as the store keeps them: the run's, newest first, then the store's own on first use.
Json& applicationsOf(DemoState& state, const std::string& user)
{
    auto& mine = state.section(returnsSection)[user];
    auto& seeds = mine["seedApplications"];
    // The store's own applications are the demo member's history: an account that starts empty has applied for
    // nothing.
    if (!seeds.is_array() && !DemoOrderList::holdsStoreHistory(state, user))
        seeds = Json::array();
    if (!seeds.is_array()) {
        auto seed = [](const char* id, const char* type, const char* stateText, const char* time,
                        std::initializer_list<const char*> buttons) {
            return Json { { "returnRequestId", id }, { "returnType", type }, { "state", stateText }, { "time", time },
                { "buttons", Json(buttons) } };
        };
        seeds = Json::array({ seed("6200000101", "1", "审核通过", "2026-11-22 10:12:00", { "进度查询", "邮费返现" }),
            seed("6200000102", "2", "待审核", "2026-11-21 16:40:00", { "进度查询", "取消申请" }),
            seed("6200000103", "1", returnsRefunded, "2026-11-05 09:00:00", { "进度查询", "邮费返现" }) });
        returnsCompleteSeeds(state, user, seeds);
    }
    seedApplicationsPlace(state, user, seeds);
    auto& own = mine["applications"];
    if (!own.is_array())
        own = Json::array();
    returnsAdvance(state, user, mine);
    return mine;
}

// The demo member's seeded applications made whole: the returns behind the store's own refunds, priced as their
// refunds were paid, and each naming its goods of the member's order as the order list keeps it. A new list is made so;
// so is one a file of an earlier run kept (without the returns of the refunds, naming goods of another order, an
// exchange's end written on a return, the completed return priced only once the records were looked at).
void returnsCompleteSeeds(DemoState& state, const std::string& user, Json& seeds)
{
    for (const auto& refund : seedRefunds) {
        if (std::any_of(seeds.begin(), seeds.end(), [&](const Json& application) {
                return application.value("returnRequestId", "") == refund.applicationId;
            }))
            continue;
        bool isPending = refund.refundId == std::string(seedPendingRefund);
        seeds.push_back({ { "returnRequestId", refund.applicationId }, { "returnType", "1" },
            { "state", isPending ? returnsRefunding : returnsRefunded }, { "buttons", Json::array({ "进度查询" }) },
            { "refundRecordId", refund.refundId }, { "quantity", 1 }, { "balanceOwed", true },
            { "refund", seedRefundPriced(refund) }, { "refundParts", returnsPartsOfMethods(seedRefundPriced(refund)) } });
    }
    auto name = [&](Json& application, const char* orderId, size_t goods) {
        auto product = returnsGoods(goods, 1);
        application["orderId"] = DemoOrderList::seedNumber(state, user, orderId);
        application["skuid"] = product["skuid"];
        application["productid"] = product["productid"];
        application["prodName"] = product["prodName"];
        application["imageurl"] = product["imageurl"];
    };
    for (auto& application : seeds) {
        auto id = application.value("returnRequestId", "");
        // A return ends refunded, as its refund record says.
        if (application.value("returnType", "1") == "1" && application.value("state", "") == returnsDone)
            application["state"] = returnsRefunded;
        for (const auto& [seedId, goods] : seedApplicationGoods)
            if (id == seedId)
                name(application, seedApplicationOrder, goods);
        for (const auto& refund : seedRefunds)
            if (id == refund.applicationId) {
                name(application, refund.orderId, refund.goods);
                // Priced and recorded by its refund from the start, so that its order counts it before anyone
                // looked at the records.
                if (!application.contains("refundRecordId")) {
                    application["refundRecordId"] = refund.refundId;
                    application["quantity"] = 1;
                    application["balanceOwed"] = true;
                    application["refund"] = seedRefundPriced(refund);
                }
                if (!application.contains("refundParts"))
                    application["refundParts"] = returnsPartsOfMethods(application["refund"]);
            }
    }
}

// The number of the goods an application is for, as its order names it.
std::string applicationGoodsNo(const Json& application) { return DemoJson::string(application, "productid"); }

Json& pricedApplicationsOf(const DemoCall& call, DemoState& state);

DemoReply returnRecords(const DemoCall& call, DemoState& state)
{
    auto& mine = pricedApplicationsOf(call, state);
    Json records = Json::array();
    auto add = [&records](const Json& application) {
        Json buttons = Json::array();
        // Goods the store's courier collects cost the member no postage to claim back.
        bool isPickUp = returnsIsPickUp(application);
        for (const auto& caption : application.value("buttons", Json::array()))
            if (!isPickUp || caption != "邮费返现")
                buttons.push_back({ { "name", caption }, { "value", caption } });
        records.push_back({ { "returnRequestId", application.value("returnRequestId", "") },
            { "returnRequestType", application.value("returnType", "") }, { "exchangeType", "" },
            { "returnOrderId", application.value("orderId", "") }, { "shipId", application.value("shipId", "") },
            { "shipDetailUrl", "" }, { "requestDateTime", application.value("time", "") },
            { "returnRequestState", application.value("state", "") }, { "requestButtonList", buttons },
            { "orderProduct",
                { { "skuid", application.value("skuid", "") }, { "prodName", application.value("prodName", "") },
                    { "productid", applicationGoodsNo(application) },
                    { "quantity", std::to_string(returnsPiecesOf(application)) },
                    { "imageurl", application.value("imageurl", "") } } } });
    };
    auto& own = mine["applications"];
    for (auto index = own.is_array() ? own.size() : 0; index > 0; --index)
        add(own[index - 1]);
    // The store's own applications are kept as written and placed when shown, like their orders.
    for (const auto& application : mine["seedApplications"])
        add(application.contains("submittedAt") ? application : DemoClock::placed(application, returnsDataDay));
    return DemoReply::json(paged("returnRequestList", records, pageOf(call), recordPageSize));
}

// Only a pending application of the member's own is called off.
DemoReply cancelApplication(const DemoCall& call, DemoState& state)
{
    auto id = DemoJson::text(call.body(), "returnRequestId");
    auto& mine = applicationsOf(state, call.user);
    for (auto* list : { &mine["applications"], &mine["seedApplications"] }) {
        if (!list->is_array())
            continue;
        for (auto& application : *list) {
            if (id.empty() || application.value("returnRequestId", "") != id)
                continue;
            if (application.value("state", "") != "待审核")
                return DemoReply::failure("该售后单不能取消");
            application["state"] = "已取消";
            application["buttons"] = Json::array({ "进度查询" });
            return DemoReply::json({ { "isSuccess", "Y" } });
        }
    }
    return DemoReply::failure("没有该售后单");
}

constexpr double returnsRefundSeconds = 3600;

// The member's refunds to the balance, by refund id: {"orderId", "amount", "completesAt", "paid"}; null until the
// member first looks at its refunds (`isLook`) or a return of the run owes the balance. The store's pending one is
// due an hour after that look; a new account had none.
Json* balanceRefundsOf(DemoState& state, const std::string& user, bool isLook)
{
    auto& everyone = state.section(returnsSection);
    if (!isLook) {
        auto mine = everyone.is_object() ? everyone.find(user) : everyone.end();
        if (!everyone.is_object() || mine == everyone.end() || !mine->is_object() || !mine->contains("balanceRefunds"))
            return nullptr;
        return &(*mine)["balanceRefunds"];
    }
    auto& refunds = balanceRefundsMade(state, user);
    // Once in the member's records, the store's pending refund stays there, paid or not.
    if (!refunds.contains(seedPendingRefund) && DemoOrderList::holdsStoreHistory(state, user))
        refunds[seedPendingRefund] = { { "orderId", DemoOrderList::seedNumber(state, user, seedRefunds[1].orderId) },
            { "amount", seedRefunds[1].amount }, { "completesAt", DemoClock::now() + returnsRefundSeconds },
            { "paid", false } };
    return &refunds;
}

Json& balanceRefundsMade(DemoState& state, const std::string& user)
{
    auto& mine = state.section(returnsSection)[user];
    if (!mine.is_object())
        mine = Json::object();
    auto& refunds = mine["balanceRefunds"];
    if (!refunds.is_object())
        refunds = Json::object();
    return refunds;
}

// The refund record of a return whose goods were checked: its refund as priced, back the way its order was paid
// (the balance alone, or each part with its method), 退款中 until it completes.
Json returnsRefundRecord(const Json& application)
{
    const auto& refund = application["refund"];
    auto total = DemoJson::text(refund, "refundAmount");
    Json details = Json::array();
    bool isBalanceOnly = true;
    for (const auto& method : refund.value("payMethodList", Json::array())) {
        bool isBalance = DemoJson::text(method, "payMethodName") == "余额";
        isBalanceOnly = isBalanceOnly && isBalance;
        details.push_back({ { "paymentAmmount", DemoJson::text(method, "payAmount") },
            { "paymentMethod", isBalance ? std::string("账户余额") : DemoJson::text(method, "payMethodName") },
            { "paymentType", isBalance ? "2" : "1" } });
    }
    isBalanceOnly = isBalanceOnly && !details.empty();
    return { { "associatedOrderId", application.value("orderId", "") },
        { "refundMethod", isBalanceOnly ? "账户余额" : "原路退回" }, { "refundMethodCode", isBalanceOnly ? "1" : "4" },
        { "productItem",
            Json::array({ { { "isShow", "Y" }, { "productAmmount", total },
                { "productCount", std::to_string(returnsPiecesOf(application)) },
                { "productName", application.value("prodName", "") },
                { "productPicture", application.value("imageurl", "") } } }) },
        { "refundDetails", isBalanceOnly ? Json::array() : details },
        { "refundOrderHistory",
            { { "createDate2", DemoClock::fullTime(application.value("checkedAt", 0.0)) }, { "refundAmmount", total },
                { "refundMethod", "" }, { "refundRequestId", "R" + application.value("returnRequestId", "") },
                { "refundType", "退货退款" },
                { "status", application.contains("doneAt") ? returnsRefunded : returnsRefunding } } } };
}

// Refunds of the member's completed orders (placed two days before today), the day after: the goods of the order at
// what it was paid, back the way it was paid; the breakdown's amounts add up to the total. A refund to the balance
// shows 退款成功 once it is paid into the balance.
DemoReply refundRecords(const DemoCall& call, DemoState& state)
{
    // The store's own refunds are the demo member's; any member's own refunds follow from its orders below.
    bool isSeedOwner = DemoOrderList::holdsStoreHistory(state, call.user);
    Json records = Json::array();
    for (const auto& refund : seedRefunds) {
        auto item = returnsGoods(refund.goods, 1);
        records.push_back({ { "associatedOrderId", DemoOrderList::seedNumber(state, call.user, refund.orderId) },
            { "refundMethod", refund.isToBalance ? "账户余额" : "原路退回" },
            { "refundMethodCode", refund.isToBalance ? "1" : "4" },
            { "productItem",
                Json::array({ { { "isShow", "Y" }, { "productAmmount", item["salePrice"] }, { "productCount", "1" },
                    { "productName", item["prodName"] }, { "productPicture", item["imageurl"] } } }) },
            { "refundDetails",
                refund.isToBalance ? Json::array()
                                   : Json::array({ { { "paymentAmmount", refund.amount },
                                       { "paymentMethod", "在线支付" }, { "paymentType", "1" } } }) },
            { "refundOrderHistory",
                { { "createDate2", refund.written }, { "refundAmmount", refund.amount }, { "refundMethod", "" },
                    { "refundRequestId", refund.refundId }, { "refundType", "退货退款" },
                    { "status", refund.refundId == std::string(seedPendingRefund) ? "退款中" : "退款成功" } } } });
    }
    records = DemoClock::placed(records, returnsDataDay);
    if (!isSeedOwner)
        records = Json::array();
    // The first look starts the pending refund's time; reading the funds pays what is due.
    auto& due = *balanceRefundsOf(state, call.user, true);
    DemoMember::funds(state, call.user);
    for (auto& record : records) {
        auto& history = record["refundOrderHistory"];
        auto found = due.find(DemoJson::string(history, "refundRequestId"));
        if (found != due.end() && found->value("paid", false))
            history["status"] = "退款成功";
    }
    // The refunds of the run come first, the newest on top: of the member's cancelled orders, and of its returns
    // from the check of their goods on.
    Json own = Json::array();
    auto& applications = pricedApplicationsOf(call, state);
    for (auto* list : { &applications["applications"], &applications["seedApplications"] })
        for (const auto& application : JsonShape::arrayOrEmpty(*list))
            // The returns behind the store's own refunds have their records above.
            if (application.contains("checkedAt") && application.contains("refund")
                && application.value("returnType", "1") != "2" && !application.contains("refundRecordId"))
                own.push_back(returnsRefundRecord(application));
    const auto& everyone = state.section(returnsSection);
    auto mine = everyone.find(call.user);
    if (mine != everyone.end() && mine->is_object() && mine->contains("refunds") && (*mine)["refunds"].is_array())
        own.insert(own.end(), (*mine)["refunds"].begin(), (*mine)["refunds"].end());
    auto timeOf = [](const Json& record) { return DemoJson::text(record["refundOrderHistory"], "createDate2"); };
    std::stable_sort(
        own.begin(), own.end(), [&](const Json& one, const Json& other) { return timeOf(one) > timeOf(other); });
    records.insert(records.begin(), own.begin(), own.end());
    return DemoReply::json(paged("refundOrderResult", records, pageOf(call), recordPageSize));
}

Json expressCompanies()
{
    return Json::array({ { { "name", "顺丰速运" }, { "code", "SF" }, { "isSelected", "N" } },
        { { "name", "圆通速递" }, { "code", "YTO" }, { "isSelected", "N" } },
        { { "name", "中通快递" }, { "code", "ZTO" }, { "isSelected", "N" } } });
}

// The member's application of that number, or nothing.
Json* applicationOf(DemoState& state, const std::string& user, const std::string& id)
{
    auto& mine = applicationsOf(state, user);
    for (auto* list : { &mine["applications"], &mine["seedApplications"] }) {
        if (!list->is_array())
            continue;
        for (auto& application : *list)
            if (!id.empty() && application.value("returnRequestId", "") == id)
                return &application;
    }
    return nullptr;
}

// The pieces of an order line still open to an application: those bought less those of the member's applications
// for it not called off (an application of an earlier run, which kept no count, took the whole line) and less the
// store's refunds of it.
long long returnsPiecesOpen(
    DemoState& state, const std::string& user, const std::string& orderId, const std::string& skuId, long long bought)
{
    if (DemoOrderList::holdsStoreHistory(state, user)) {
        const auto& goods = DemoCatalogue::cartGoods();
        for (const auto& refund : seedRefunds)
            if (refund.orderId == DemoOrderList::seedOf(orderId)
                && goods.at(refund.goods % goods.size()).value("skuID", "") == skuId)
                return 0;
    }
    auto open = bought;
    auto& mine = applicationsOf(state, user);
    for (const auto* list : { &mine["applications"], &mine["seedApplications"] })
        for (const auto& application : *list)
            // An exchange done gave the member its goods again.
            if (application.value("orderId", "") == orderId && application.value("skuid", "") == skuId
                && application.value("state", "") != "已取消"
                && !(application.value("returnType", "") == "2" && application.value("state", "") == returnsDone))
                open -= std::min(bought, DemoJson::integer(application, "quantity", bought));
    return std::max(0LL, open);
}

// The part of its goods' prices an order was paid: 1, or less where its coupons, points or promotions took some off
// (what it cost the member against its goods, their warranties and its freight). An order that cost more (its
// import tax) paid its goods in full. A shipment of an order of several shops' goods was paid its own share.
Decimal returnsPaidShare(const Json& order, const Json* ship = nullptr)
{
    bool isOwnShare = ship && ship->contains("deduction");
    auto money = [](const Json& record, const char* key) {
        auto value = Decimal::fromString(DemoJson::text(record, key));
        return value.isNaN() ? Decimal::zero() : value;
    };
    auto goods = Decimal::zero();
    auto add = [&](const Json& products) {
        for (const auto& product : products) {
            if (DemoJson::integer(product, "itemType", 1) == 2)
                continue;
            goods = goods + money(product, "salePrice") * Decimal::fromInteger(returnsPiecesOf(product));
            for (const auto& warranty : product.value("extendedWarranty", Json::array()))
                goods = goods + money(warranty, "subtotal");
        }
    };
    if (isOwnShare)
        add(ship->value("shipProducts", Json::array()));
    else
        add(order.value("orderProducts", Json::array()));
    for (const auto& each : isOwnShare ? Json::array() : order.value("ships", Json::array()))
        add(each.value("shipProducts", Json::array()));
    auto cost = isOwnShare ? money(*ship, "shippingActualPayAmount")
                           : money(order, order.contains("paidTotal") ? "paidTotal" : "orderTotalAmount");
    auto discount = goods + money(isOwnShare ? *ship : order, "freight") - cost;
    if (goods <= Decimal::zero() || cost <= Decimal::zero() || discount <= Decimal::zero() || discount >= goods)
        return Decimal::one();
    return (goods - discount) / goods;
}

// The parts an order (or the parcel of a split order that paid its own share) took, as a refund gives them back: the
// member's own money first (the balance, the wallet, the prepaid cards), then the payment that paid the rest.
struct ReturnsPool {
    Decimal balance {};
    Decimal wallet {};
    Decimal cards {};
    Decimal rest {};
};

Decimal returnsMoney(const Json& record, const char* key)
{
    auto value = Decimal::fromString(DemoJson::text(record, key));
    return value.isNaN() || value.isNegative() ? Decimal::zero() : value;
}

ReturnsPool returnsPoolOf(const Json& order, const Json* ship)
{
    ReturnsPool pool;
    if (ship && ship->contains("payShares")) {
        const auto& shares = (*ship)["payShares"];
        pool.balance = returnsMoney(shares, "payBalance");
        pool.wallet = returnsMoney(shares, "usedWqdAmount");
        pool.cards = returnsMoney(shares, "prepaidCardAomount");
        pool.rest = shares.contains("online") ? returnsMoney(shares, "online")
                                              : returnsMoney(*ship, "shippingActualPayAmount") - pool.balance
                - pool.wallet - pool.cards;
    } else {
        pool.balance = returnsMoney(order, "payBalance");
        pool.wallet = returnsMoney(order, "usedWqdAmount");
        pool.cards = returnsMoney(order, "prepaidCardAomount");
        pool.rest = returnsMoney(order, order.contains("paidTotal") ? "paidTotal" : "orderTotalAmount") - pool.balance
            - pool.wallet - pool.cards;
    }
    if (pool.rest.isNegative())
        pool.rest = Decimal::zero();
    return pool;
}

// Where the rest of an order's payment goes back: the pay app that took it, named as its result page names it; an
// order paid in cash (on delivery, at a store) or by a bank transfer or a post-office remittance gives it back to
// the account balance, which is all the store can reach.
struct ReturnsRestWay {
    bool isToBalance { false };
    std::string name;
    std::string reason; // Why it is not given back the way it came, for the progress page.
};

ReturnsRestWay returnsRestWayOf(DemoState& state, const std::string& user, const Json& order)
{
    auto orderId = DemoJson::text(order, "orderId");
    auto type = DemoJson::text(order, "paymentGroupCustomType");
    if (type == "1" || type == "2")
        return { true, "余额", type == "1" ? "公司转账的款项无法原路退回" : "邮局汇款的款项无法原路退回" };
    if (DemoOrderList::isPaidAtStore(order))
        return { true, "余额",
            DemoJson::text(order, "orderPayType").find("货到付款") != std::string::npos
                ? "货到付款的款项无法原路退回"
                : "门店支付的款项无法原路退回" };
    auto paidBy = demoPayKitsPaidBy(state, user, orderId);
    return { false, paidBy ? "在线支付(" + *paidBy + ")" : std::string("在线支付"), "" };
}

// What the member's other returns of the same order (and parcel, where it paid its own share) not called off already
// take of each part.
ReturnsPool returnsPoolTaken(DemoState& state, const std::string& user, const Json& application, bool isPerShip)
{
    ReturnsPool taken;
    auto& mine = state.section(returnsSection)[user];
    for (const char* key : { "applications", "seedApplications" })
        for (const auto& other : returnsArray(mine.is_object() ? mine.value(key, Json()) : Json())) {
            if (DemoJson::text(other, "returnRequestId") == DemoJson::text(application, "returnRequestId")
                || DemoJson::text(other, "orderId") != DemoJson::text(application, "orderId")
                || DemoJson::text(other, "state") == "已取消" || other.value("returnType", "1") == "2"
                || (isPerShip && DemoJson::text(other, "shipId") != DemoJson::text(application, "shipId")))
                continue;
            const auto& parts = other.value("refundParts", Json::object());
            taken.balance = taken.balance + returnsMoney(parts, "balance");
            taken.wallet = taken.wallet + returnsMoney(parts, "wallet");
            taken.rest = taken.rest + returnsMoney(parts, "rest");
            for (const auto& card : returnsArray(parts.value("cards", Json())))
                taken.cards = taken.cards + returnsMoney(card, "amount");
        }
    return taken;
}

// The prepaid cards a refund of `amount` goes back to: those the order paid with, in the order they paid, each up to
// what it paid less what the order's earlier refunds gave it back.
Json returnsCardsBack(DemoState& state, const std::string& user, const Json& application, Decimal amount)
{
    Json back = Json::array();
    const auto& placed = JsonShape::arrayAt(state.section("orders"), user);
    const Json* submitted = nullptr;
    for (const auto& order : placed)
        if (DemoJson::text(order, "orderId") == DemoJson::text(application, "orderId"))
            submitted = &order;
    if (!submitted)
        return back;
    std::map<std::string, Decimal> given;
    auto& mine = state.section(returnsSection)[user];
    for (const auto& other : returnsArray(mine.is_object() ? mine.value("applications", Json()) : Json()))
        if (DemoJson::text(other, "returnRequestId") != DemoJson::text(application, "returnRequestId")
            && DemoJson::text(other, "orderId") == DemoJson::text(application, "orderId")
            && DemoJson::text(other, "state") != "已取消")
            for (const auto& card :
                returnsArray(other.value("refundParts", Json::object()).value("cards", Json())))
                given[DemoJson::text(card, "id")] = given[DemoJson::text(card, "id")] + returnsMoney(card, "amount");
    for (const auto& card : returnsArray(submitted->value("took", Json::object()).value("prepaidCards", Json()))) {
        auto id = DemoJson::text(card, "id");
        auto left = returnsMoney(card, "amount") - given[id];
        if (!(amount > Decimal::zero()) || !(left > Decimal::zero()))
            continue;
        auto part = left > amount ? amount : left;
        back.push_back({ { "id", card.value("id", Json()) }, { "amount", DemoCatalogue::moneyText(part) } });
        amount = amount - part;
    }
    return back;
}

// What an approved application pays back, each part the way it was paid: a return the goods' price times the pieces
// its order holds of them, out of what its order (or parcel) took and the member's other returns of it did not take
// back: the balance's part first, then the wallet's, the prepaid cards' and the rest the way it was paid. The sum of
// an order's refunds never passes what it took. An exchange pays nothing.
Json returnsRefund(const DemoCall& call, DemoState& state, const Json& application)
{
    auto refund = Decimal::zero();
    auto skuId = application.value("skuid", "");
    ReturnsPool pool;
    bool isPerShip = false;
    ReturnsRestWay restWay { false, "在线支付", "" };
    for (const auto& order : DemoOrderList::orders(call, state)) {
        if (order.value("orderId", "") != application.value("orderId", "")
            || application.value("returnType", "1") == "2")
            continue;
        restWay = returnsRestWayOf(state, call.user, order);
        // Its share of what the line was paid: the pieces applied for (an earlier run's record kept none, and took
        // the whole line) of the pieces bought, at the line's part of what the order's discounts left.
        auto take = [&](const Json& products, const Decimal& paidShare) {
            for (const auto& product : products) {
                if (product.value("skuid", "") != skuId || DemoJson::integer(product, "itemType", 1) == 2)
                    continue;
                auto bought = returnsPiecesOf(product);
                auto pieces = std::min(bought, DemoJson::integer(application, "quantity", bought));
                // The extended warranty bought with the goods ends with their return: its price comes back too.
                auto price = Decimal::fromString(DemoJson::text(product, "salePrice")) * Decimal::fromInteger(bought);
                for (const auto& warranty : returnsArray(product.value("extendedWarranty", Json())))
                    price = price + returnsMoney(warranty, "subtotal");
                auto paid = (price * paidShare).roundedToScale(2, RoundingMode::Plain);
                refund = refund
                    + (paid * Decimal::fromInteger(pieces) / Decimal::fromInteger(bought))
                          .roundedToScale(2, RoundingMode::Plain);
            }
        };
        pool = returnsPoolOf(order, nullptr);
        take(order.value("orderProducts", Json::array()), returnsPaidShare(order));
        for (const auto& ship : order.value("ships", Json::array())) {
            auto before = refund;
            take(ship.value("shipProducts", Json::array()), returnsPaidShare(order, &ship));
            // Its goods' shipment took its own share of each part.
            if (refund != before && ship.contains("payShares")) {
                pool = returnsPoolOf(order, &ship);
                isPerShip = true;
            }
        }
    }
    auto taken = returnsPoolTaken(state, call.user, application, isPerShip);
    auto left = refund;
    auto part = [&](const Decimal& held, const Decimal& given) {
        auto open = held - given;
        if (!(open > Decimal::zero()) || !(left > Decimal::zero()))
            return Decimal::zero();
        auto amount = open > left ? left : open;
        left = left - amount;
        return amount;
    };
    auto balance = part(pool.balance, taken.balance);
    auto wallet = part(pool.wallet, taken.wallet);
    auto cards = part(pool.cards, taken.cards);
    auto rest = part(pool.rest, taken.rest);
    refund = balance + wallet + cards + rest;
    Json cardsBack = returnsCardsBack(state, call.user, application, cards);
    // A seeded order kept no cards: what they paid goes with the rest.
    auto cardsFound = Decimal::zero();
    for (const auto& card : cardsBack)
        cardsFound = cardsFound + returnsMoney(card, "amount");
    rest = rest + cards - cardsFound;
    cards = cardsFound;
    Json methods = Json::array();
    auto add = [&](const std::string& name, const Decimal& amount) {
        if (amount > Decimal::zero())
            methods.push_back({ { "payMethodName", name }, { "payAmount", DemoCatalogue::moneyText(amount) } });
    };
    if (restWay.isToBalance) {
        add("余额", balance + rest);
    } else {
        add(restWay.name, rest);
        add("余额", balance);
    }
    add("稳钱袋", wallet);
    add("星点卡", cards);
    return { { "freight", "0.00" }, { "refundAmount", DemoCatalogue::moneyText(refund) }, { "payMethodList", methods },
        { "parts",
            { { "balance", DemoCatalogue::moneyText(balance) }, { "wallet", DemoCatalogue::moneyText(wallet) },
                { "cards", cardsBack }, { "rest", DemoCatalogue::moneyText(rest) },
                { "isRestToBalance", restWay.isToBalance }, { "reason", restWay.reason } } } };
}

// Prices an application's refund as returnsRefund has it: the refund its pages show, and apart from it the parts
// each way gets back ("refundParts"), which the member's later returns of the order count against what it took.
void returnsPrice(const DemoCall& call, DemoState& state, Json& application)
{
    auto refund = returnsRefund(call, state, application);
    application["refundParts"] = refund["parts"];
    refund.erase("parts");
    application["refund"] = std::move(refund);
}

// The member's applications, each return priced by its order where an earlier run's record or the store's own kept
// no price, then moved on: what a priced return owes the balance is owed from then.
Json& pricedApplicationsOf(const DemoCall& call, DemoState& state)
{
    auto& mine = applicationsOf(state, call.user);
    bool isPriced = false;
    for (auto* list : { &mine["applications"], &mine["seedApplications"] }) {
        if (!list->is_array())
            continue;
        for (auto& application : *list) {
            // An earlier run's application and the store's own kept no count: each took its whole line.
            if (!application.contains("quantity"))
                if (auto found = returnsFind(
                        call, state, application.value("orderId", ""), application.value("skuid", ""), std::string()))
                    application["quantity"] = returnsPiecesOf(found->product);
            if (application.contains("refund") || application.value("returnType", "1") == "2")
                continue;
            returnsPrice(call, state, application);
            isPriced = true;
        }
    }
    if (isPriced)
        returnsAdvance(state, call.user, mine);
    return mine;
}

// The steps an approved application took after its review, newest first, each at the time it fell due.
Json returnsLaterSteps(const Json& application)
{
    bool isExchange = application.value("returnType", "1") == "2";
    auto refund = DemoJson::text(application.value("refund", Json::object()), "refundAmount");
    Json steps = Json::array();
    if (application.contains("doneAt"))
        steps.push_back(isExchange
                ? returnsStepAt(returnsDone, "换货商品已送达，售后服务完成", application["doneAt"])
                : returnsStepAt(returnsRefunded, "退款￥" + refund + "已退回，请留意账户变动", application["doneAt"]));
    // A refund that cannot go back the way its order was paid says where it goes.
    auto reason = DemoJson::text(application.value("refundParts", Json::object()), "reason");
    auto where = reason.empty() ? std::string() : "（" + reason + "，将退至账户余额）";
    if (application.contains("checkedAt"))
        steps.push_back(isExchange
                ? returnsStepAt(returnsExchangeSent, "商品检测合格，换货商品已发出", application["checkedAt"])
                : returnsStepAt(returnsRefunding, "商品检测合格，退款￥" + refund + "处理中" + where,
                    application["checkedAt"]));
    if (application.contains("receivedAt"))
        steps.push_back(returnsStepAt(returnsReceived, "途洛已收到您寄回的商品，正在检测", application["receivedAt"]));
    if (application.contains("sentAt"))
        steps.push_back(application.value("shipmentSet", false)
                ? returnsStepAt(returnsSent,
                    "您已寄回商品：" + application.value("expressName", "") + " " + application.value("expressNo", ""),
                    application["sentAt"])
                : returnsStepAt(returnsSent, "快递员已上门取走商品", application["sentAt"]));
    // A postage claim is a step of its own, and its payment another, among the return's steps by their times.
    if (auto claim = application.value("claim", Json()); claim.is_object() && claim.contains("claimedAt")) {
        auto fee = DemoJson::text(claim, "fee");
        if (claim.contains("paidAt")) {
            auto paid = DemoCatalogue::moneyText(returnsPostagePaid(claim));
            auto capped = paid == DemoCatalogue::moneyText(Decimal::fromString(fee))
                ? std::string()
                : "（按实际运费核定，申请￥" + fee + "）";
            steps.push_back(returnsStepAt(
                returnsPostagePaidStep, "邮费返现￥" + paid + "已返还至您的账户余额" + capped, claim["paidAt"]));
        }
        steps.push_back(
            returnsStepAt(returnsPostageClaimed, "邮费返现￥" + fee + "已申请，等待审核", claim["claimedAt"]));
        std::stable_sort(steps.begin(), steps.end(), [](const Json& a, const Json& b) {
            return a.value("historyDateTimeStr", "") > b.value("historyDateTimeStr", "");
        });
    }
    return steps;
}

// How an application's goods go back, by its method's code, as the application page offers them.
const char* returnsMethodName(const std::string& code)
{
    return code == "2" ? "快递至途洛" : code == "3" ? "快递到商家" : "上门取货";
}

// Where goods sent back by courier go.
constexpr const char* returnsCentreAddress = "北京市朝阳区建国路88号途洛售后服务中心";

// The progress of an application: its steps so far, newest first; an approved one shows the return's address and
// its refund, and the return shipment while it waits for it (then the shipment set).
DemoReply returnProgress(const DemoCall& call, DemoState& state)
{
    pricedApplicationsOf(call, state);
    auto* application = applicationOf(state, call.user, DemoJson::text(call.body(), "returnRequestId"));
    if (!application)
        return DemoReply::failure("没有该售后单");
    auto type = application->value("returnType", "1");
    auto stateText = application->value("state", "");
    bool approved = isReturnsApproved(stateText);
    // The way its goods go back, as it was applied for.
    auto method = returnsMethodOf(*application);
    Json history = Json::array(
        { returnsStep("提交申请", "您的售后申请已提交，等待审核", application->value("time", "").c_str()) });
    if (approved && application->contains("history") && (*application)["history"].is_array())
        history = (*application)["history"];
    else if (approved)
        history = Json::array({ returnsStep("审核通过", returnsApprovalText(*application).c_str(),
                                    application->value("approvedTime", "").c_str()),
            returnsStep("提交申请", "您的售后申请已提交，等待审核", application->value("time", "").c_str()) });
    bool shipped = application->value("shipmentSet", false);
    // An application of the store's own (one the run did not submit) is written as of the store's data day; the
    // steps it took in the run are the run's.
    if (!application->contains("submittedAt"))
        history = DemoClock::placed(history, returnsDataDay);
    auto later = returnsLaterSteps(*application);
    history.insert(history.begin(), later.begin(), later.end());
    // The shipment form is offered while goods the member sends wait for it (a pick-up has nothing to send); a
    // shipment set stays shown.
    bool isShipmentShown = (stateText == returnsApproved && method != "1") || shipped;
    Json reply { { "isSuccess", "Y" },
        { "returnRequestHeadInfo",
            { { "returnRequestState", stateText }, { "returnRequestType", type == "2" ? "换货" : "退货" },
                { "returnRequestTypeCode", type }, { "returnRequestStateCode", returnsStateCode(stateText) } } },
        { "returnRequestHistoryList", history },
        { "roHistoryExtInfo",
            { { "isShowFillInRSNumberButton", isShipmentShown ? "Y" : "N" },
                { "isSetRSNumber", shipped ? "Y" : "N" } } },
        { "returnShipExpressInfo",
            { { "expressCompaneyMap", expressCompanies() },
                { "expressCompaneyCode", application->value("expressCode", "") },
                { "expressCompaneyName", application->value("expressName", "") },
                { "expressNo", application->value("expressNo", "") } } },
        { "returnRequestRightInfo",
            { { "returnRequestCommonInfo",
                  { { "returnRequestId", application->value("returnRequestId", "") },
                      { "returnShipMethod", returnsMethodName(method) }, { "returnShipMethodCode", method } } },
                { "returnAddressDesc", "" } } } };
    if (approved) {
        auto& right = reply["returnRequestRightInfo"];
        // A pick-up is collected at the member's address; goods sent by courier go to the store's service centre.
        auto pickUp = application->contains("pickUp") ? (*application)["pickUp"]
                                                      : pickUpAddressOf(call, state, application->value("orderId", ""));
        right["returnAddress"] = method == "1"
            ? Json { { "addressDetial", DemoCatalogue::addressLine(pickUp) },
                  { "mailNum", DemoJson::text(pickUp, "zipCode") }, { "name", DemoJson::text(pickUp, "name") },
                  { "phoneNum", DemoMask::phone(DemoJson::text(pickUp, "mobile")) } }
            : Json { { "addressDetial", returnsCentreAddress }, { "mailNum", "100022" }, { "name", "途洛售后服务中心" },
                  { "phoneNum", "400-820-0000" } };
        right["returnRefundInfoDto"]
            = application->contains("refund") ? (*application)["refund"] : Json { { "refundAmount", "0.00" } };
    }
    return DemoReply::json(reply);
}

// The return shipment of an approved application: a company offered and a number of 1 to 15 characters.
DemoReply setReturnShipment(const DemoCall& call, DemoState& state)
{
    auto body = call.body();
    pricedApplicationsOf(call, state);
    auto* application = applicationOf(state, call.user, DemoJson::text(body, "returnRequestId"));
    if (!application || application->value("state", "") != returnsApproved || returnsIsPickUp(*application))
        return DemoReply::failure("该售后单不能填写物流信息");
    auto code = DemoJson::text(body, "expressCompaneyCode");
    std::string name;
    for (auto& company : expressCompanies())
        if (company.value("code", "") == code)
            name = company.value("name", "");
    if (name.empty())
        return DemoReply::failure("请选择物流公司");
    auto number = DemoJson::text(body, "expressNo");
    if (number.empty() || Text::utf16Length(number) > 15)
        return DemoReply::failure("请输入正确运单号码");
    (*application)["shipmentSet"] = true;
    (*application)["shipmentAt"] = DemoClock::now();
    (*application)["expressCode"] = code;
    (*application)["expressName"] = name;
    (*application)["expressNo"] = number;
    return DemoReply::json({ { "isSuccess", "Y" } });
}

// The postage page of an approved application: the form (three companies, a word on the claim) until a claim is
// made, then the claim. Its check value serves the photo uploads and the claim.
DemoReply postagePage(const DemoCall& call, DemoState& state)
{
    auto id = DemoJson::text(call.body(), "returnRequestId");
    auto* application = applicationOf(state, call.user, id);
    // The postage of goods sent back is claimed from the review on, also once they are on their way.
    if (!application || !isReturnsApproved(application->value("state", "")) || returnsIsPickUp(*application))
        return DemoReply::failure("该售后单不能申请邮费返现");
    auto& mine = state.section(returnsSection)[call.user];
    // A member's first call of the after-sales service may be this one.
    if (!mine.is_object())
        mine = Json::object();
    auto issued = DemoJson::integer(mine, "issued", 0LL) + 1;
    mine["issued"] = issued;
    auto md5str = DemoCrypto::md5Lower("postage:" + id + ":" + std::to_string(issued));
    mine["pages"][md5str] = { { "returnRequestId", id } };
    Json page { { "returnRequestId", id }, { "productid", applicationGoodsNo(*application) },
        { "skuid", application->value("skuid", "") }, { "prodName", application->value("prodName", "") },
        { "imageUrl", application->value("imageurl", "") }, { "sellType", "1" }, { "md5str", md5str },
        { "extenedWarranty", "" },
        { "returnDesc", "寄回商品的运费请先自行垫付，审核通过后将以账户余额返还，最高不超过实际运费" } };
    if (application->contains("claim")) {
        auto& claim = (*application)["claim"];
        // "1" while the claim is reviewed, "3" once its postage is paid.
        page["status"] = claim.contains("paidAt") ? "3" : "1";
        page["expressCompany"] = claim["company"];
        page["expressNo"] = claim["number"];
        page["expressFee"] = claim["fee"];
        page["csrExchImages"] = claim["photos"];
        page["expressCompanyList"] = Json::array();
    } else {
        page["status"] = "0";
        page["expressCompanyList"] = Json::array({ "顺丰速运", "圆通速递", "中通快递" });
    }
    return DemoReply::json({ { "isSuccess", "Y" }, { "returnPostage", page } });
}

bool isPostageAmount(const std::string& fee)
{
    auto point = fee.find('.');
    auto whole = fee.substr(0, point);
    auto decimals = point == std::string::npos ? std::string() : fee.substr(point + 1);
    auto digits = [](const std::string& text) {
        return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    return !whole.empty() && whole.size() <= 5 && digits(whole) && (whole == "0" || whole[0] != '0')
        && decimals.size() <= 2 && digits(decimals) && fee.find_first_not_of("0.") != std::string::npos;
}

// A claim: the page's check value for this member's application, an offered company, a number of 1 to 15
// characters, a fee of 0.01 to 99999.99 (no claim of nothing) and one or two waybill photos the uploader issued for the
// application.
DemoReply submitPostage(const DemoCall& call, DemoState& state)
{
    auto body = call.body();
    auto id = DemoJson::text(body, "returnRequestId");
    auto* application = applicationOf(state, call.user, id);
    auto* page = issuedPage(call, state, DemoJson::text(body, "md5str"));
    if (!application || !page || page->value("returnRequestId", "") != id)
        return DemoReply::failure("页面已过期，请重新申请");
    if (application->contains("claim"))
        return DemoReply::failure("邮费返现已申请");
    auto company = DemoJson::text(body, "expressCompany");
    if (company != "顺丰速运" && company != "圆通速递" && company != "中通快递")
        return DemoReply::failure("请选择快递公司");
    auto number = DemoJson::text(body, "expressNo");
    if (number.empty() || Text::utf16Length(number) > 15)
        return DemoReply::failure("请输入正确快递单号");
    auto fee = DemoJson::text(body, "expressFee");
    if (!isPostageAmount(fee))
        return DemoReply::failure(fee.empty() ? "请输入快递费用" : "请输入正确快递费用");
    auto& issuedPhotos = state.section(returnsSection)[call.user]["waybillPhotos"];
    Json photos = Json::array();
    auto list = DemoJson::text(body, "csrExchImagesStr");
    for (size_t start = 0; start <= list.size();) {
        auto end = std::min(list.find(',', start), list.size());
        auto url = list.substr(start, end - start);
        if (!issuedPhotos.is_object() || issuedPhotos.value(url, "") != id)
            return DemoReply::failure("请上传快递面单照片");
        photos.push_back(url);
        start = end + 1;
    }
    if (photos.empty() || photos.size() > 2)
        return DemoReply::failure("请上传快递面单照片");
    // The claim is reviewed as an application is, and then its postage is paid into the balance (returnsAdvance).
    (*application)["claim"] = { { "company", company }, { "number", number }, { "fee", fee }, { "photos", photos },
        { "claimedAt", DemoClock::now() } };
    state.section(returnsSection)[call.user]["pages"].erase(DemoJson::text(body, "md5str"));
    return DemoReply::json({ { "isSuccess", "Y" } });
}

bool applied(DemoState& state, const std::string& user, const std::string& orderId, const std::string& skuId)
{
    return DemoReturns::hasApplied(state, user, orderId, skuId);
}

}

namespace DemoReturns {

bool hasApplied(DemoState& state, const std::string& user, const std::string& orderId, const std::string& skuId)
{
    // An application called off gives its goods back to the service: they may be applied for again.
    return isWithAfterSales(state, user, orderId, skuId);
}

namespace {

// Whether the store's own history refunded the goods of the order (an account that starts empty has had nothing
// refunded).
bool isRefundedInHistory(DemoState& state, const std::string& user, const std::string& orderId, const std::string& skuId)
{
    if (!DemoOrderList::holdsStoreHistory(state, user))
        return false;
    const auto& goods = DemoCatalogue::cartGoods();
    for (const auto& refund : seedRefunds)
        if (refund.orderId == DemoOrderList::seedOf(orderId)
            && goods.at(refund.goods % goods.size()).value("skuID", "") == skuId)
            return true;
    return false;
}

}

bool isWithAfterSales(DemoState& state, const std::string& user, const std::string& orderId, const std::string& skuId)
{
    if (isRefundedInHistory(state, user, orderId, skuId))
        return true;
    auto& mine = applicationsOf(state, user);
    for (const auto* list : { &mine["applications"], &mine["seedApplications"] }) {
        for (const auto& application : *list) {
            auto stateText = application.value("state", "");
            bool isExchanged = application.value("returnType", "") == "2" && stateText == "已完成";
            if (stateText != "已取消" && !isExchanged && application.value("orderId", "") == orderId
                && application.value("skuid", "") == skuId)
                return true;
        }
    }
    return false;
}

bool isReturned(DemoState& state, const std::string& user, const std::string& orderId, const std::string& skuId)
{
    if (isRefundedInHistory(state, user, orderId, skuId))
        return true;
    auto& mine = applicationsOf(state, user);
    for (const auto* list : { &mine["applications"], &mine["seedApplications"] })
        for (const auto& application : JsonShape::arrayOrEmpty(*list))
            if (application.value("orderId", "") == orderId && application.value("skuid", "") == skuId
                && application.value("returnType", "1") != "2" && application.value("state", "") != "已取消"
                && application.contains("checkedAt"))
                return true;
    return false;
}

Decimal returnedOf(const DemoCall& call, DemoState& state, const std::string& orderId)
{
    auto total = Decimal::zero();
    auto& mine = applicationsOf(state, call.user);
    for (const auto* list : { &mine["applications"], &mine["seedApplications"] })
        for (const auto& application : JsonShape::arrayOrEmpty(*list))
            if (application.value("orderId", "") == orderId && application.value("returnType", "1") != "2"
                && application.contains("checkedAt") && application.contains("refund"))
                total = total + Decimal::fromString(DemoJson::text(application["refund"], "refundAmount"));
    return total;
}

std::string refundedStatus(const DemoCall& call, DemoState& state, const Json& order, const Json* group)
{
    const auto& record = group ? *group : order;
    if (DemoOrderList::statusText(record) != "已完成")
        return {};
    std::map<std::string, long long> bought;
    for (const auto& product : record.value(group ? "shipProducts" : "orderProducts", Json::array()))
        if (DemoJson::integer(product, "itemType", 1) != 2)
            bought[DemoJson::text(product, "skuid")] += returnsPiecesOf(product);
    if (bought.empty())
        return {};
    auto orderId = DemoJson::text(order, "orderId");
    auto shipId = group ? DemoJson::text(*group, "shipId") : std::string();
    auto& mine = applicationsOf(state, call.user);
    for (const auto* list : { &mine["applications"], &mine["seedApplications"] })
        for (const auto& application : JsonShape::arrayOrEmpty(*list))
            if (application.value("orderId", "") == orderId && application.value("returnType", "1") != "2"
                && application.value("state", "") == returnsRefunded
                && (shipId.empty() || application.value("shipId", "") == shipId))
                if (auto found = bought.find(application.value("skuid", "")); found != bought.end())
                    found->second -= returnsPiecesOf(application);
    bool isAllBack = std::all_of(bought.begin(), bought.end(), [](const auto& line) { return line.second <= 0; });
    return isAllBack ? refundedWord : "";
}

void settleBalanceRefunds(DemoState& state, const std::string& user, Json& funds)
{
    if (user.empty())
        return;
    // The member's returns move on first, so that a refund that completed by now has paid in.
    auto& everyone = state.section(returnsSection);
    if (auto mine = everyone.find(user); mine != everyone.end() && mine->is_object())
        returnsAdvance(state, user, *mine);
    auto* refunds = balanceRefundsOf(state, user, false);
    if (!refunds || !refunds->is_object())
        return;
    auto now = DemoClock::now();
    for (auto& refund : *refunds) {
        if (refund.value("paid", false) || now < refund.value("completesAt", 0.0))
            continue;
        // The wallet's and the prepaid cards' parts go back to them as the balance's does.
        refund["paid"] = true;
        auto at = refund.value("completesAt", now);
        DemoFinance::walletRefund(state, user, returnsPartMoney(refund, "wallet"), at);
        DemoPrepaid::giveBack(user, state, refund.value("cards", Json::array()));
        auto amount = Decimal::fromString(DemoJson::text(refund, "amount"));
        if (amount.isNaN() || amount <= Decimal::zero())
            continue;
        auto held = Decimal::fromString(DemoJson::text(funds, "balance"));
        funds["balance"] = DemoCatalogue::moneyText((held.isNaN() ? Decimal::zero() : held) + amount);
        if (!funds["balanceRecords"].is_array())
            funds["balanceRecords"] = Json::array();
        funds["balanceRecords"].insert(funds["balanceRecords"].begin(),
            Json { { "type", "退货退款" }, { "amount", "+" + DemoCatalogue::moneyText(amount) },
                { "date", DemoClock::slashDay(refund.value("completesAt", now)) },
                { "orderId", refund.value("orderId", "") } });
    }
}

void addCancellationRefund(DemoState& state, const std::string& user, const std::string& orderId,
    const std::string& amount, const std::string& time, const Json& products)
{
    auto& refunds = state.section(returnsSection)[user]["refunds"];
    if (!refunds.is_array())
        refunds = Json::array();
    Json items = Json::array();
    for (const auto& product : JsonShape::arrayOrEmpty(products))
        if (DemoJson::integer(product, "itemType", 1) != 2)
            items.push_back({ { "isShow", "Y" }, { "productAmmount", DemoJson::text(product, "salePrice") },
                { "productCount", std::to_string(std::max(1LL, DemoJson::integer(product, "quantity", 1LL))) },
                { "productName", DemoJson::text(product, "prodName") },
                { "productPicture", DemoJson::text(product, "imageurl") } });
    // Back the way it was paid, as a return's refund goes: the pay app that took it, or, for money paid by a transfer
    // or a remittance the store cannot send back that way, the balance.
    ReturnsRestWay way { false, "在线支付", "" };
    const auto& lists = state.section("orderlist");
    auto mine = lists.is_object() ? lists.find(user) : lists.end();
    for (const auto& record : JsonShape::arrayOrEmpty(mine != lists.end() ? &*mine : nullptr))
        if (DemoJson::text(record, "orderId") == orderId)
            way = returnsRestWayOf(state, user, record);
    if (way.isToBalance)
        DemoMember::refund(
            state, user, Decimal::fromString(amount), orderId, DemoClock::slashDay(DemoClock::dayStartOf(time) + 1));
    refunds.insert(refunds.begin(),
        Json { { "associatedOrderId", orderId }, { "refundMethod", way.isToBalance ? "账户余额" : "原路退回" },
            { "refundMethodCode", way.isToBalance ? "1" : "4" }, { "productItem", items },
            { "refundDetails",
                way.isToBalance ? Json::array()
                                : Json::array({ { { "paymentAmmount", amount }, { "paymentMethod", way.name },
                                    { "paymentType", "1" } } }) },
            { "refundOrderHistory",
                { { "createDate2", time }, { "refundAmmount", amount }, { "refundMethod", "" },
                    { "refundRequestId", "R" + orderId }, { "refundType", "取消订单退款" },
                    { "status", "退款成功" } } } });
}

}

// The after-sales records of a file of an earlier run, in the shape the pages read now:
// - the store's own applications and its pending refund to the balance are the demo member's history alone (an
//   earlier run gave them to every member who looked), and the demo member's seeded applications are made whole;
// - a shipment set without its time counts from now, and a return approved with only the time it was written at was
//   approved two hours after its sending;
// - the steps kept are written to the minute and name the after-sales line (earlier runs wrote the address book's
//   phone); one approved without any steps or review time shows the steps the store wrote for it then;
// - an application names the goods' number of its SKU, and offers only the buttons the store serves (an earlier run
//   gave a refunded return a waybill, a service chat and a second application, buttons that did nothing).
DEMO_STATE_MIGRATION(returns, 1)
{
    auto& sections = state.keptSections();
    auto found = sections.find(returnsSection);
    if (found == sections.end() || !found->second.is_object())
        return;
    const std::string olderServiceText = "客服电话13812345678";
    std::vector<std::string> members;
    for (const auto& [member, mine] : found->second.items())
        if (mine.is_object())
            members.push_back(member);
    for (const auto& member : members) {
        auto& mine = sections[returnsSection][member];
        bool isSeedOwner = DemoOrderList::holdsStoreHistory(state, member);
        if (auto& seeds = mine["seedApplications"]; seeds.is_array())
            isSeedOwner ? returnsCompleteSeeds(state, member, seeds) : void(seeds = Json::array());
        else
            mine.erase("seedApplications");
        if (auto& refunds = mine["balanceRefunds"]; !isSeedOwner && refunds.is_object()
            && refunds.contains(seedPendingRefund) && !refunds[seedPendingRefund].value("paid", false))
            refunds.erase(seedPendingRefund);
        else if (refunds.is_null())
            mine.erase("balanceRefunds");
        for (const char* key : { "applications", "seedApplications" }) {
            if (!mine.contains(key) || !mine[key].is_array())
                continue;
            for (auto& application : mine[key]) {
                if (!application.is_object())
                    continue;
                if (application.value("shipmentSet", false) && !application.contains("shipmentAt"))
                    application["shipmentAt"] = DemoClock::now();
                double submitted = application.value("submittedAt", 0.0);
                auto stateText = application.value("state", "");
                if (stateText == returnsApproved && !application.contains("approvedAt") && submitted > 0)
                    application["approvedAt"] = submitted + returnsReviewSeconds;
                if (auto& history = application["history"]; history.is_array()) {
                    for (auto& entry : history) {
                        entry["historyDateTimeStr"] = DemoJson::string(entry, "historyDateTimeStr").substr(0, 16);
                        auto text = DemoJson::string(entry, "historyDes");
                        if (auto at = text.find(olderServiceText); at != std::string::npos)
                            entry["historyDes"] = text.replace(
                                at, olderServiceText.size(), std::string("客服电话") + returnsServiceLine);
                    }
                } else if (isReturnsApproved(stateText) && submitted > 0 && !application.contains("approvedTime")) {
                    history = Json::array(
                        { returnsStep("审核通过", returnsServiceText("审核通过，请寄回商品并填写物流信息").c_str(),
                              "2026-11-23 09:15:00"),
                            returnsStep("客服联系", "客服已与您电话联系", "2026-11-22 16:30:00"),
                            returnsStep("商品检测", "售后人员已确认问题", "2026-11-22 14:02:00"),
                            returnsStep("提交申请", "您的售后申请已提交，等待审核", "2026-11-22 10:12:00") });
                } else {
                    application.erase("history");
                }
                if (DemoJson::string(application, "productid").empty())
                    if (const auto* goods = DemoCatalogue::cartGoodsOfSku(DemoJson::string(application, "skuid")))
                        application["productid"] = DemoJson::string(*goods, "goodsNo");
                if (auto& buttons = application["buttons"]; buttons.is_array())
                    buttons.erase(std::remove_if(buttons.begin(), buttons.end(),
                                      [](const Json& caption) {
                                          return caption != "进度查询" && caption != "取消申请"
                                              && caption != "邮费返现";
                                      }),
                        buttons.end());
                else
                    application.erase("buttons");
            }
        }
    }
}

// An earlier run priced a return's refund as its methods alone: the parts each way gets back, which later returns of
// its order count against what the order took, are read from those methods.
DEMO_STATE_MIGRATION(returnsRefundParts, 3)
{
    auto& sections = state.keptSections();
    auto found = sections.find(returnsSection);
    if (found == sections.end() || !found->second.is_object())
        return;
    for (auto& [member, mine] : found->second.items()) {
        if (!mine.is_object())
            continue;
        for (const char* key : { "applications", "seedApplications" }) {
            if (!mine.contains(key) || !mine[key].is_array())
                continue;
            for (auto& application : mine[key])
                if (application.is_object() && application.contains("refund") && !application.contains("refundParts"))
                    application["refundParts"] = returnsPartsOfMethods(application["refund"]);
        }
    }
}

DEMO_STORE_ROUTES(returns)
{
    store.route("POST", "/mobile/profile/return/newGoApplyReturn.jsp", DemoStore::Access::LoggedIn, applicationPage);
    store.route("POST", "/mobile/profile/return/newReturnPicUploader.jsp", DemoStore::Access::LoggedIn, pictureUpload);
    store.route("GET", returnsUploadPath, DemoStore::Access::Anyone, [](const DemoCall& call, DemoState& state) {
        const auto& uploads = state.section(returnsSection)["uploads"];
        auto found = uploads.is_object() ? uploads.find(call.field("n").value_or("")) : uploads.end();
        auto bytes = uploads.is_object() && found != uploads.end() ? DemoJson::uploadBytes(*found) : std::nullopt;
        if (!bytes)
            return DemoReply { .status = 404, .contentType = "text/plain", .body = "no picture" };
        return DemoReply { .status = 200, .contentType = "image/jpeg", .body = std::move(*bytes) };
    });
    store.route(
        "POST", "/mobile/profile/return/newReturnRequestSubmit.jsp", DemoStore::Access::LoggedIn, submitApplication);
    store.route("POST", "/mobile/profile/return/newReturnApplyRecords.jsp", DemoStore::Access::LoggedIn, applyRecords);
    store.route("POST", "/mobile/profile/return/newReturnRecordsList.jsp", DemoStore::Access::LoggedIn, returnRecords);
    store.route(
        "POST", "/mobile/profile/return/newCancelReturnRequest.jsp", DemoStore::Access::LoggedIn, cancelApplication);
    store.route("POST", "/mobile/profile/return/newRefundRecordList.jsp", DemoStore::Access::LoggedIn, refundRecords);
    store.route(
        "POST", "/mobile/profile/return/newReturnOrderProgress.jsp", DemoStore::Access::LoggedIn, returnProgress);
    store.route(
        "POST", "/mobile/profile/return/newSetReturnShipInfo.jsp", DemoStore::Access::LoggedIn, setReturnShipment);
    store.route("POST", "/mobile/profile/return/newReturnPostagePage.jsp", DemoStore::Access::LoggedIn, postagePage);
    store.route(
        "POST", "/mobile/profile/return/newSubmitReturnPostPage.jsp", DemoStore::Access::LoggedIn, submitPostage);
}
