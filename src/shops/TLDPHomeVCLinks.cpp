// The shop home's answers to its page: the links it follows natively and the messages of the page's script.

#include "src/shops/TLDPHomeVC.h"

#include "src/account/TLFLoginTool.h"
#include "src/analytics/tables/TLDianPuBCL.h"
#include "src/analytics/tables/TLWebBCLParams1503.h"
#include "src/foundation/TLBExtensionCollection.h"
#include "src/hybrid/web/TLWebViewController.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/product/TLFPTGoodsDetailController.h"
#include "src/shell/TLFSchemeData.h"
#include "src/shops/ShopValues.h"

#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

namespace {

// The first element of "docObject" of a message that is JSON text (or already a dictionary); nothing for any
// other shape.
std::optional<Json> messagePayload(const Json& message)
{
    Json parsed = message;
    // Text that does not parse ends the message here; a message that is already a dictionary skips
    // the parsing.
    if (message.is_string()) {
        auto read = TLBExtension::tlJsonSerialization(message.get<std::string>());
        if (!read)
            return std::nullopt;
        parsed = *read;
    }
    if (!parsed.is_object())
        return std::nullopt;
    // Later elements are ignored: {"docObject":[{"skipType":3},{"skipType":2}]} gives
    // {"skipType":3}.
    auto list = ShopValues::array(parsed, "docObject");
    if (list.empty() || !list[0].is_object())
        return std::nullopt;
    return list[0];
}

}

// Merges the message into the share values: a value read as empty leaves its field as it was, so a
// message with just a title renames the shop and keeps the earlier link, picture and description.
// Without a payload nothing is changed or reported.
void TLDPHomeVC::handleDefaultMessage(const Json& message)
{
    // The extra reference keeps the controller alive until this returns, even if a call below
    // drops the last other owner.
    auto protectedSelf = self<TLDPHomeVC>();
    if (auto payload = messagePayload(message)) {
        auto replace = [&](const char* key, std::optional<std::string>& field) {
            auto value = JsonField::text(*payload, key);
            if (!value.empty())
                field = value;
        };
        replace("share_desc", shareDesc);
        replace("link", strShareUrl);
        replace("image_url", strShareImage);
        replace("title", shareShopName);
    } else {
        return;
    }
    // The merge has to come first, because the report below sends the shop name it may just have
    // set.
    showZXKF();
    showShareBtn();
    TLDianPuBCL::shopHomeBCLWithShopName(shareShopName.value_or(""), dicFromShouYe, merchantId, prop27);
}

// Codes 4, 3 and 2 lead to the same openings as in webViewShouldStartLoadWithRequest, but an
// unknown code does nothing here, while there it lets the link load.
void TLDPHomeVC::handleGotoZdyMessage(const Json& message)
{
    auto protectedSelf = self<TLDPHomeVC>();
    auto payload = messagePayload(message);
    if (!payload)
        return;
    switch (JsonField::intValue(*payload, "skipType")) {
    case 4: {
        auto link = JsonField::text(*payload, "link");
        if (!link.empty())
            openPromotionPage(link);
        break;
    }
    case 3:
        openGoodsListFromValues(*payload);
        break;
    case 2:
        openProductPage(JsonField::text(*payload, "No"), JsonField::text(*payload, "sId"));
        break;
    default:
        break;
    }
}

void TLDPHomeVC::openPromotionPage(const std::string& link)
{
    // Through the web screen only, so its host rules decide what the page may do.
    auto page = std::make_shared<TLWebViewController>();
    page->initWithURL(link, std::string());
    page->dicWebBCL = TLWebBCLParams1503::getCuXiaoListBCL(shareShopName.value_or(""), Json(), prop27);
    if (auto navigation = navigationController())
        navigation->pushViewController(page, true);
}

void TLDPHomeVC::openGoodsListFromValues(const Json& values)
{
    // A sort of 0 becomes 3 and other codes pass unchanged; an empty promotion becomes 0. So
    // sortBy 0 with an empty promoType opens the list with sort 3 and promotion 0.
    int sort = JsonField::intValue(values, "sortBy");
    auto promotion = JsonField::text(values, "promoType");
    std::int64_t promoType = promotion.empty() ? 0 : JsonDescription::intValue(Json(promotion));
    gotoDianPuListWithMerchantId(
        merchantId, JsonField::text(values, "catId"), "全部商品", sort == 0 ? 3 : sort, promoType);
}

void TLDPHomeVC::openProductPage(const std::string& goodsNo, const std::string& skuId)
{
    auto product = std::make_shared<TLFPTGoodsDetailController>();
    product->goodsNo = goodsNo;
    product->skuId = skuId;
    product->enumPageSource = 1;
    if (auto navigation = navigationController())
        navigation->pushViewController(product, true);
}

void TLDPHomeVC::tldOp_loginSuccessAndWillDismiss() { wapLoad(); }

// Returns false when the link has been answered here and the web view must not load it as well.
// The checks run in the order login, app scheme, skipType, so a link with both nlg=1 and
// skipType=3 goes to the login.
bool TLDPHomeVC::webViewShouldStartLoadWithRequest(UIWebView&, const NSURLRequest& request, UIWebViewNavigationType)
{
    auto protectedSelf = self<TLDPHomeVC>();
    const std::string& URL = request.URL;
    Json query = TLComUtilReqURL::getParameterWithURL(URL);
    if (query.is_object() && query.contains("nlg") && JsonDescription::intValue(query["nlg"]) == 1) {
        TLFLoginTool::toLoginVCWithCurrentVC(self<TLDPHomeVC>(), self<TLDPHomeVC>(), Json(), [] {});
        return false;
    }
    auto table = TLFSchemeData::shareInstance();
    if (table->isSchemeUrl(URL)) {
        if (table->parseUrl(URL).value_or("") != "product")
            return true;
        // The first value is the goods number and the second, which may be absent, the SKU.
        // Without a number nothing opens, yet the load is still refused.
        auto values = table->arySeparated(URL, "product").value_or(std::vector<std::string> {});
        if (!values.empty() && !values[0].empty())
            openProductPage(values[0], values.size() > 1 ? values[1] : std::string());
        return false;
    }
    switch (JsonField::intValue(query, "skipType")) {
    case 4:
        openPromotionPage(URL);
        return false;
    case 3:
        openGoodsListFromValues(query);
        return false;
    case 2:
        // Code 2 alone is not enough: other pages carrying it load as usual. For example
        // product_details.html?skipType=2&No=7&sId=9 opens goods 7 with SKU 9.
        if (URL.find("product_details.html") == std::string::npos)
            return true;
        openProductPage(JsonField::text(query, "No"), JsonField::text(query, "sId"));
        return false;
    default:
        return true;
    }
}
