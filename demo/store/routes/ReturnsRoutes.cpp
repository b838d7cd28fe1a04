// After-sales applications of the member's delivered goods, kept per run: the application page of a goods of a
// completed order (both types, four reasons, the appearance and packaging choices, pick-up chosen, courier to the
// store offered, courier to the merchant refused, the pick-up address with a masked phone, a fresh check value);
// the second goods of an order can only be returned and the third has no method it may go back by. The picture
// uploader and the submission check the page's check value; an accepted application waits for review.

#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoAppraise.h"
#include "demo/store/routes/DemoReturns.h"
#include "demo/store/routes/OrderListData.h"
#include "src/foundation/TLBCheckRule.h"
#include "src/foundation/TLBCommonCrypto.h"

#include <nlohmann/json.hpp>

namespace {

constexpr const char* returnsSection = "returns";
constexpr const char* returnsPictureHost = "https://m.tulo.example";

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

Json pickUpAddress()
{
    return { { "stateCode", "11" }, { "stateName", "北京" }, { "cityCode", "1101" }, { "cityName", "北京市" },
        { "countyAddressInfo",
            { { "addressLevel", "3" }, { "selectedAddressName", "朝阳区" }, { "selectedAddressCode", "110105" },
                { "selectedAddressInfoList", Json::array() } } },
        { "townAddressInfo",
            { { "addressLevel", "4" }, { "selectedAddressName", "建外街道" }, { "selectedAddressCode", "110105001" },
                { "selectedAddressInfoList", Json::array() } } } };
}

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
    auto issued = mine.value("issued", 0LL) + 1;
    mine["issued"] = issued;
    auto md5str = TLBCommonCrypto::md5EncryptLower32(found->orderId + ":" + sku + ":" + std::to_string(issued));
    mine["pages"][md5str] = { { "orderId", found->orderId }, { "shipId", found->shipId }, { "skuid", sku },
        { "prodName", product.value("prodName", "") } };
    bool returnOnly = found->position == 1;
    bool noMethod = found->position >= 2;
    Json methods = Json::array({ { { "isSelected", noMethod ? "N" : "Y" }, { "returnMethod", "1" },
                                     { "isCanSelected", noMethod ? "N" : "Y" } },
        { { "isSelected", "N" }, { "returnMethod", "2" }, { "isCanSelected", noMethod ? "N" : "Y" } },
        { { "isSelected", "N" }, { "returnMethod", "3" }, { "isCanSelected", "N" } } });
    auto quantity = product.contains("quantity") && product["quantity"].is_number()
        ? std::to_string(product["quantity"].get<long long>())
        : DemoJson::text(product, "quantity");
    Json page { { "userid", call.user }, { "md5str", md5str }, { "pageType", "1" },
        { "tips", "温馨提示：同一订单内的多件商品请分别申请售后" }, { "returnType", returnOnly ? "1" : "3" },
        { "invoiceNum", "" },
        { "roReturnReason",
            choices({ { "R01", "商品质量问题" }, { "R02", "商品与描述不符" }, { "R03", "收到商品破损" },
                { "R04", "不想要了" } }) },
        { "prodAppearance", choices({ { "A1", "良好" }, { "A2", "有划痕" } }) },
        { "prodwrapper", choices({ { "W1", "包装完整" }, { "W2", "包装破损" } }) }, { "returnMethodInfoList", methods },
        { "baseAddressInfo", pickUpAddress() }, { "replShipDeliveryAddressInfo", Json::object() },
        { "pageHideParam",
            { { "mailByUserAddress", "N" }, { "maslocType", "1" }, { "warrantType", "0" },
                { "returnProdDetailAddress", "建国门外大街1号" }, { "returnProdConsignee", "途洛会员" },
                { "returnProdPhone", "138****5678" }, { "returnProdPostCode", "" }, { "orderId", found->orderId },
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
        auto& count = state.section(returnsSection)["pictures"];
        auto number = (count.is_number() ? count.get<long long>() : 0) + 1;
        count = number;
        return DemoReply::json({ { "isSuccess", "Y" },
            { "imgUrl", std::string(returnsPictureHost) + "/pictures/returns/" + std::to_string(number) + ".jpg" } });
    }
    return DemoReply::failure("没有图片");
}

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
    if (DemoJson::text(body, "returnMethod") == "1" && !masked && !TLBCheckRule::tlCheckMobileNumber(phone))
        return DemoReply::failure("请输入正确手机号码");
    auto& mine = state.section(returnsSection)[call.user];
    auto& applications = mine["applications"];
    if (!applications.is_array())
        applications = Json::array();
    auto number = 6100000001LL + static_cast<long long>(applications.size());
    applications.push_back({ { "returnRequestId", std::to_string(number) }, { "orderId", (*page)["orderId"] },
        { "shipId", (*page)["shipId"] }, { "skuid", (*page)["skuid"] }, { "prodName", (*page)["prodName"] },
        { "returnType", DemoJson::text(body, "returnType") }, { "state", "待审核" },
        { "buttons", Json::array({ "进度查询", "取消申请" }) } });
    // A check value serves one application.
    mine["pages"].erase(DemoJson::text(body, "md5str"));
    return DemoReply::json({ { "isSuccess", "Y" }, { "returnRequestId", std::to_string(number) } });
}

}

namespace DemoReturns {

bool hasApplied(DemoState& state, const std::string& user, const std::string& orderId, const std::string& skuId)
{
    auto& applications = state.section(returnsSection)[user]["applications"];
    if (!applications.is_array())
        return false;
    for (const auto& application : applications)
        if (application.value("orderId", "") == orderId && application.value("skuid", "") == skuId)
            return true;
    return false;
}

}

DEMO_STORE_ROUTES(returns)
{
    store.route("POST", "/mobile/profile/return/newGoApplyReturn.jsp", DemoStore::Access::LoggedIn, applicationPage);
    store.route("POST", "/mobile/profile/return/newReturnPicUploader.jsp", DemoStore::Access::LoggedIn, pictureUpload);
    store.route(
        "POST", "/mobile/profile/return/newReturnRequestSubmit.jsp", DemoStore::Access::LoggedIn, submitApplication);
}
