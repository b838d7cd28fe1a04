/*
 * Builds and sends the checkout goods query, then keeps the shop groups it returns. The static
 * makers and the shorter request methods all end in requestWithFromType, which picks the path, the
 * parameters and the host view. On success handleReqSuccResult records the page view and stores
 * the list.
 */
#include "src/checkout/options/TLFShopCartQueryRequest.h"

#include "src/analytics/tables/TLSC_MaiMa.h"
#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFShopCartQueryRequest)

Ref<TLFShopCartQueryRequest> TLFShopCartQueryRequest::getRequestWithFromType(
    long fromType, bool isG3PP, FinishBlock finishBlock)
{
    // The request is returned even when the type is unknown; in that case nothing has been sent
    // and the block will not run.
    auto request = std::make_shared<TLFShopCartQueryRequest>();
    request->requestWithFromType(fromType, isG3PP, std::move(finishBlock));
    return request;
}

Ref<TLFShopCartQueryRequest> TLFShopCartQueryRequest::getRequestWithBlock(FinishBlock finishBlock)
{
    return getRequestWithFromType(0, false, std::move(finishBlock));
}

std::string TLFShopCartQueryRequest::pathForFromType(long fromType)
{
    switch (fromType) {
    case 0:
        return "/order/checkout/shopCartQuery.jsp";
    case 1:
        return "/presell/checkout/shopCartQuery.jsp";
    case 2:
        return "/haiwaigou/checkout/shopCartQuery.jsp";
    default:
        return {};
    }
}

void TLFShopCartQueryRequest::requestWithFromType(long fromType, bool isG3PP, FinishBlock finishBlock)
{
    // Type 1, for example, gives the base URL, then "/mobile", then
    // "/presell/checkout/shopCartQuery.jsp"; type 7 gives an empty path and stops here.
    auto path = pathForFromType(fromType);
    if (path.empty())
        return;
    // Without the filter an empty object is sent rather than a null value.
    Json params = isG3PP ? Json { { "shippingId", "G3PP" } } : Json::object();
    // The indicator goes on the window's topmost view, whichever screen is shown.
    Ref<UIView> host;
    if (auto window = UIApplication::sharedApplication()->keyWindow(); window && !window->subviews().empty())
        host = window->subviews().back();
    reqWithViewParamsUrl(
        host, params, TLComUtilReqURL::getDefaultUrl() + "/mobile" + path,
        [finishBlock](TLBaseDataRequest&) {
            if (finishBlock)
                finishBlock();
        },
        [](TLBaseDataRequest&) {});
}

void TLFShopCartQueryRequest::requestWithFinishBlock(FinishBlock finishBlock)
{
    requestWithFromType(0, false, std::move(finishBlock));
}

void TLFShopCartQueryRequest::requestStart() { requestWithFromType(0, false, nullptr); }

Json TLFShopCartQueryRequest::appCountSendState()
{
    return {
        { "pageName", "购物流程:普通:填写订单:商品清单" },
        { "channel", "购物流程" },
        { "prop1", "购物流程:普通流程" },
        { "prop2", "购物流程:填写订单:商品清单" },
        { "prop3", "购物流程:普通流程:填写订单:商品清单" },
        { "prop4", "购物流程" },
        { "prop6", "填写订单页" },
        { "prop27", "填写订单" },
    };
}

// The base class goes first. The list is replaced only by a non-empty array, so a reply without
// groups leaves the earlier ones in place.
void TLFShopCartQueryRequest::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    std::make_shared<TLSC_MaiMa>()->sendState(appCountSendState(), 2);
    if (!idHandleredResult.is_object())
        return;
    auto found = idHandleredResult.find("shopCartInfoList");
    if (found != idHandleredResult.end() && found->is_array() && !found->empty())
        maryShopCartInfoList = *found;
}
