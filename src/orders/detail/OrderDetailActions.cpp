/*
 * Builds the screens, requests and questions that an order's buttons lead to. The functions keep
 * no state of their own: the order comes in as a model, and the screen made is handed back for the
 * caller to show. Screens of other modules are made by class name and filled through selectors or
 * named keys, so a missing class ends in nullptr. Two paths open something themselves: the shop's
 * activity link and the cart after a rebuy.
 */
#include "src/orders/detail/OrderDetailActions.h"

#include "src/foundation/NamedSetters.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBTapGuard.h"
#include "src/foundation/TLBTool.h"
#include "src/hybrid/web/TLBWebView.h"
#include "src/hybrid/web/TLWebViewController.h"
#include "src/network/SBRequest.h"
#include "src/network/TLBaseDataRequest.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/network/TLNetWorking.h"
#include "src/orders/detail/OrderDetailLayout.h"
#include "src/orders/detail/TLDDXQ_JiBenXinXiModel.h"
#include "src/orders/detail/TLFDDXQTool.h"
#include "src/payment/TLFCashierVC.h"
#include "src/payment/TLMCashierModel.h"
#include "src/shell/TLComUtilVCJump.h"
#include "src/shell/TLFSchemeModel.h"
#include "src/shell/TLFSchemeVC.h"
#include "src/ui/base/GoodsPageLink.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCusomAlertView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/ui/UIViewController.h"

#include <nlohmann/json.hpp>

namespace OrderDetailActions {

// The guard is taken only after the request has been made, so a maker that throws leaves it free.
// The maker must not answer nullptr, as the request is used at once to tie the guard's release to
// its end.
Ref<SBRequest> guardedRequest(TLBTapGuard& guard, const std::function<Ref<SBRequest>()>& make)
{
    if (guard.isHeld())
        return nullptr;
    auto request = make();
    guard.take();
    request->releaseWhenEnded(guard);
    return request;
}

int firstInteger(const Values& arguments)
{
    // No argument, or a first one without JSON, gives 0 just as a value that is no integer does.
    auto* value = arguments.empty() ? nullptr : arguments[0].json();
    return value ? JsonNumber::integerOr<int>(*value, 0) : 0;
}

// For screens known only by class name: a selector the screen does not answer is skipped silently,
// and its value is then not set.
void callIfAnswered(UIViewController& screen, const std::string& selector, const Values& arguments)
{
    if (screen.respondsToSelector(selector))
        ClassRegistry::shared().performOn(screen, selector, arguments);
}

std::string mobileURL(const char* path) { return TLComUtilReqURL::getDefaultUrl() + "/mobile" + path; }

std::string cancelledOrderId()
{
    // A stored value that is not text counts as no cancellation.
    auto stored = TLBTool::getNSUserDefaultsValueForKey("cancelOrderId");
    return stored.is_string() ? stored.get<std::string>() : std::string();
}

// The cases are tried in order and the first that fits wins: waiting cancellation, custom payment
// group, identity check, cashier. An overseas order with a custom payment group therefore goes to
// the instalment payment without the identity check here.
Ref<UIViewController> payScreen(SBViewController& screen, const TLDDXQ_JiBenXinXiModel& model,
    const std::string& orderId, bool isIdentityOrder, const std::string& pageName, const NamedScreen& named)
{
    const auto& order = model.order();
    auto cancelled = cancelledOrderId();
    // The test for empty keeps an order without an id from matching when no cancellation is
    // stored.
    if (!cancelled.empty() && cancelled == order.orderId) {
        screen.showAlertWithTitle(std::string(), "您已提交过取消申请,订单正在等待取消");
        return nullptr;
    }
    // Group "1" is passed on as pay type 0 and group "2" as 1; any other text falls through to the
    // next case.
    if (order.paymentGroupCustomType == "1" || order.paymentGroupCustomType == "2") {
        auto next = named("TLFSCDaiZhiFuVC");
        if (next)
            callIfAnswered(*next, "pushSCDaiZhiFuVCWithOrderId:payAmount:payType:",
                { Value(orderId), Value(order.needPayAmount), Value(order.paymentGroupCustomType == "1" ? 0LL : 1LL) });
        return next;
    }
    // Only the exact "N" asks for the identity check; an empty or different answer goes on to the
    // cashier.
    if (isIdentityOrder && model.orderHead().isHaveAuthentication == "N") {
        auto next = named("TLFYanZhengShenFenVC");
        if (next) {
            callIfAnswered(*next, "setVcFromType:", { Value(1LL) });
            callIfAnswered(*next, "setStrOrderID:", { Value(orderId) });
        }
        return next;
    }
    auto cashier
        = TLFCashierVC::cashierWithModel(TLMCashierModel::cashierModel(orderId, 2, 1, std::nullopt), {}, {}, {});
    cashier->prop27 = pageName;
    // The tracking products are optional: without them the cashier still opens, only without that
    // dictionary.
    if (auto products = TLFDDXQTool::DDXQShouYinTaiMaiMa(model.orderDetail().productInfos))
        cashier->maimaDict(*products);
    return cashier;
}

// nullptr has two meanings here: the order has no shop or its screen cannot be made, or the
// activity link has already been handed to the scheme handler. In both the caller has nothing to
// show.
Ref<UIViewController> shopScreen(const Ref<NSObject>& controller, const TLDDXQ_JiBenXinXiModel& model)
{
    const auto& detail = model.orderDetail();
    if (!detail.shopInfo)
        return nullptr;
    const auto& shop = *detail.shopInfo;
    // All three must hold for the activity link. A store's own order with a hidden shop name or an
    // empty link gets the shop's home screen like a third-party one.
    if (detail.isTulo == "Y" && shop.showShopName == "Y" && !shop.shopActivityLink.empty()) {
        auto scheme = std::make_shared<TLFSchemeModel>();
        scheme->strURL = shop.shopActivityLink;
        scheme->strTitle = std::string();
        std::make_shared<TLFSchemeVC>()->initSchemeVC(controller, scheme, Json());
        return nullptr;
    }
    auto screen = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLDPHomeVC"));
    if (screen)
        callIfAnswered(*screen, "initWithMerchantId:", { Value(shop.bbcShopId) });
    return screen;
}

Ref<UIViewController> webPage(const std::string& url, const std::string& title)
{
    // Reply links open only in the app's own web page, whose bridge answers the store's hosts alone.
    auto web = std::make_shared<TLWebViewController>();
    web->initWithURL(url, title, false);
    if (web->webView)
        web->webView->scalesPageToFit = true;
    web->setIsForbidTouchEvents(false);
    return web;
}

// The goods' number, SKU and activity id are handed over as named keys, so this code needs no
// goods screen type.
Ref<UIViewController> goodsScreen(const TLDDXQ_JBXX_OD_ProductInfosModel& goods, const NamedScreen& named)
{
    auto screen = named(std::string(GoodsPage::className));
    if (screen)
        GoodsPage::setKeys(*screen,
            GoodsPageLink { .goodsNo = goods.productid, .skuId = goods.skuid, .strZPHActivityId = goods.activityId }
                .keys());
    return screen;
}

// Without a model both lists are empty texts, and the request fields are otherwise the same.
Json recommendationFields(const TLDDXQ_JiBenXinXiModel* model, long page)
{
    std::string pid;
    std::string sid;
    if (model) {
        bool first = true;
        // An empty entry still takes its place, so the two lists stay matched by position: goods
        // A/1, an empty entry and B/2 give "A,,B" and "1,,2".
        for (auto& goods : model->orderDetail().productInfos) {
            if (!first) {
                pid += ",";
                sid += ",";
            }
            first = false;
            pid += goods ? goods->productID : std::string();
            sid += goods ? goods->skuid : std::string();
        }
    }
    return { { "boxid", "box208" }, { "uni", "box208" }, { "currentpage", std::to_string(page) }, { "pagesize", "20" },
        { "pid", pid }, { "sid", sid } };
}

// Each field must hold text, since the read as a string throws on other JSON types; this is why
// the page number is turned into text beforehand.
Ref<TLNetWorking> recommendationRequest(const Json& fields)
{
    auto& registry = ClassRegistry::shared();
    auto param = registry.create("TLMBigDataRequestParam");
    auto request = std::dynamic_pointer_cast<TLNetWorking>(registry.create("TLRBigDataRecommend"));
    if (!param || !request)
        return nullptr;
    for (auto& [key, value] : fields.items())
        NamedSetters::setKey(*param, key, Value(value.get<std::string>()));
    NamedSetters::setKey(*request, "modelReqParam", Value(param));
    return request;
}

Ref<NSObject> onlineServiceEntry(const Ref<NSObject>& screen, const std::string& shopName, const std::string& goodsType,
    const std::string& shopId, std::function<void(bool isOnline, bool isOpen)> state)
{
    // The callback owns the state function and calls it at each answer, so what that function
    // captures lives as long as the callback. It must not be empty.
    Value::Callback heard = [state = std::move(state)](const Values& arguments) {
        // A missing argument, a text or null reads as false: the answer (true, 0) gives online but
        // not open, and (1) alone gives the same.
        auto flag = [&](size_t index) {
            auto* value = index < arguments.size() ? arguments[index].json() : nullptr;
            return value
                && ((value->is_boolean() && value->get<bool>()) || (value->is_number() && value->get<double>() != 0));
        };
        state(flag(0), flag(1));
        return Value();
    };
    auto entry = ClassRegistry::shared().perform("TLFZXKFPodManager",
        "getJumpMethodClassFromVC:fromVCType:pageName:strGoodsType:strBbcShopId:blockGetIsOnline:",
        { Value(screen), Value(2LL), Value(shopName), Value(goodsType), Value(shopId), Value(heard) });
    return entry.object();
}

std::function<void(TLBaseDataRequest&)> openCartAfterRebuy(
    const WeakRef<UIViewController>& screen, const std::string& pageName)
{
    // The screen is held weakly, so a request still on its way does not keep a closed screen
    // alive; its answer then does nothing.
    return [screen, pageName](TLBaseDataRequest&) {
        auto strongScreen = screen.lock();
        if (!strongScreen)
            return;
        // Set before the jump, so that the cart can already read it while it opens.
        TLBAppInfo::shared()->isFromGoodsDetail = true;
        VCJump::toNewGouWuCheVCFromNav(strongScreen->navigationController(), Value(Json { { "prop27", pageName } }));
    };
}

// Group "a" and position 3 give the tracking text "box208-a-0_3".
Ref<UIViewController> recommendedGoodsScreen(const std::string& skuId, const std::string& goodsNo,
    const std::string& group, long long position, const NamedScreen& named)
{
    auto screen = named(std::string(GoodsPage::className));
    if (screen)
        GoodsPage::setKeys(*screen,
            GoodsPageLink { .goodsNo = goodsNo,
                .skuId = skuId,
                .strRecommendPostion = "box208-" + group + "-0_" + std::to_string(position) }
                .keys());
    return screen;
}

// The tag is set before the alert shows, so a delegate that serves several questions can tell them
// apart in its answer.
Ref<TLCusomAlertView> showConfirm(const WeakRef<TLCusomAlertViewDelegate>& delegate, long tag, const std::string& title,
    const std::optional<std::string>& message)
{
    auto alert = std::make_shared<TLCusomAlertView>();
    alert->initWithContentView(nullptr, title, message, false, delegate, std::string("取消"), { "确定" });
    alert->tag = tag;
    alert->show();
    return alert;
}

Ref<UIViewController> afterSalesScreen(const TLDDXQ_JBXX_OD_ProductInfosModel& goods, const std::string& orderId,
    const std::string& shippingGroupId, const NamedScreen& named)
{
    auto screen = named("TLFWdtlTHHApplyDetailVC");
    if (!screen)
        return nullptr;
    callIfAnswered(*screen, "setStrSkuID:", { Value(goods.skuid) });
    callIfAnswered(*screen, "setStrOrderId:", { Value(orderId) });
    callIfAnswered(*screen, "setStrShipId:", { Value(shippingGroupId) });
    // The quantity comes as text and is passed as a number: "2" gives 2, and a text without a
    // leading number gives 0.
    callIfAnswered(*screen, "setIntProductCount:", { Value(OrderDetailLayout::longLongValue(goods.quantity)) });
    return screen;
}

}
