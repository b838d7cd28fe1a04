/*
 * Carries a fill order through its submission: checks before sending, extra request fields, alerts
 * for refusals and the hand-off to the cashier. The checks show their own alert and return false
 * to stop the submission, whereas the refusal functions return true once they have dealt with a
 * reply, so they can be tried in turn. Alerts with choices carry a tag by which the delegate knows
 * the question being answered, and goBackRefusalAnswer turns the tags set by showGoBackRefusal
 * into a decision. When no proper reply came back, LostSubmit remembers the goods sent and later
 * looks for an unpaid order with the same counts.
 */
#include "src/checkout/fillorder/FillOrderSubmission.h"

#include "src/account/security/TLModifyPayPasswordVC.h"
#include "src/checkout/options/DeliveryRecords.h"
#include "src/foundation/ReplyId.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/foundation/TLBTool.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/network/RequestFailure.h"
#include "src/payment/TLMCashierModel.h"
#include "src/shell/TL3rdAppJumpLogic.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCusomAlertView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIViewController.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace FillOrderSubmission {

namespace {

    // The switch in goBackRefusalAnswer repeats these codes as numbers without their leading
    // zeros, so a code added here needs its case there too, or its buttons will do nothing.
    constexpr const char* goBackCodes[] = { "0010300000", "0010300001", "0010300020", "0010300030" };

}

bool isGoBackCode(const std::string& code)
{
    return std::find(std::begin(goBackCodes), std::end(goBackCodes), code) != std::end(goBackCodes);
}

bool showFiguresChanged(SBViewController& screen, const Json& reply, const std::function<void()>& reload)
{
    // Any other code returns false with nothing shown, leaving the reply to the caller's next
    // check.
    if (JsonField::plainDescription(reply, "failCode") != figuresChangedCode)
        return false;
    screen.showAlertWithTitle("", JsonField::plainDescription(reply, "failReason"));
    // Calling an empty std::function throws, so callers with nothing to reload may pass an empty
    // one.
    if (reload)
        reload();
    return true;
}

bool hasConsigneeAndPayment(SBViewController& screen, const Json& detail, const std::string& alertTitle)
{
    // A missing address becomes null, which isConsigneeComplete rejects. The consignee is checked
    // before the payment, so a detail lacking both shows one alert, not two.
    if (!isConsigneeComplete(detail.value("address", Json()))) {
        screen.showAlertWithTitle(alertTitle, "请填写收货人信息");
        return false;
    }
    if (!detail.contains("paymentMethodDesc")) {
        screen.showAlertWithTitle(alertTitle, "请选择支付方式");
        return false;
    }
    return true;
}

bool addPayPassword(Json& params, const std::string& password, SBViewController& screen, const std::string& alertTitle)
{
    auto encrypted = encryptedPayPassword(password);
    // On this path params is left untouched, so the caller can ask again with the same request.
    if (!encrypted) {
        screen.showAlertWithTitle(alertTitle, "请输入支付密码");
        return false;
    }
    params["payPassword"] = *encrypted;
    return true;
}

bool showGoBackRefusal(const std::string& code, const std::string& reason,
    const WeakRef<TLCusomAlertViewDelegate>& delegate, const std::string& backTitle)
{
    // The two layouts put going back on opposite buttons. The gift alert has backTitle at index 0
    // and "继续提交" at 1, while the others have "取消" at 0 and backTitle at 1. goBackRefusalAnswer
    // depends on this order.
    bool isGift = code == giftRemovedCode;
    if (!isGift && !isGoBackCode(code))
        return false;
    auto alert = std::make_shared<TLCusomAlertView>();
    alert->initWithContentView(nullptr, isGift ? std::optional<std::string>("无货或下架赠品将被移除") : std::nullopt,
        reason, false, delegate, isGift ? backTitle : "取消", { isGift ? "继续提交" : backTitle });
    // The code is read as a decimal number, so "0010300020" becomes the tag 10300020. stol throws
    // on text without a number, but just the known codes get this far.
    alert->tag = std::stol(code);
    alert->show();
    return true;
}

RefusalAnswer goBackRefusalAnswer(long tag, long buttonIndex)
{
    switch (tag) {
    case 10300010:
        // Here button 0 goes back and any other index submits again.
        return buttonIndex == 0 ? RefusalAnswer::GoBack : RefusalAnswer::Resubmit;
    case 10300000:
    case 10300001:
    case 10300020:
    case 10300030:
        // Button 0 just closes the alert, so it gives None.
        return buttonIndex == 1 ? RefusalAnswer::GoBack : RefusalAnswer::None;
    default:
        return RefusalAnswer::None;
    }
}

bool isConsigneeComplete(const Json& address)
{
    if (!address.is_object())
        return false;
    // All six texts must be filled, so one blank field makes the consignee incomplete. townName is
    // not required.
    for (auto* key : { "name", "consignee", "provinceName", "cityName", "districtName", "address" }) {
        if (JsonField::plainDescription(address, key).empty())
            return false;
    }
    return true;
}

void askForPayPassword(const Json& detail, SBViewController& screen, const WeakRef<TLCusomAlertViewDelegate>& delegate,
    long setPasswordTag, const std::function<void()>& askPassword)
{
    // This test must precede the number: 0 is itself a status, one that opens the set-password
    // alert, so an absent status has to be caught while it is still text.
    if (JsonField::plainDescription(detail, "virtualAccountStatus").empty())
        return;
    switch (accountStatus(detail)) {
    case 0:
    case -2:
        showSetPayPasswordAlert(delegate, setPasswordTag);
        break;
    case 1:
        // askPassword is called without a test and so must not be empty.
        askPassword();
        break;
    case -1:
        screen.showAlertWithTitle("提示", JsonField::plainDescription(detail, "virtualAccountStatusDesc"));
        break;
    default:
        break;
    }
}

Ref<UIViewController> setPayPasswordScreen(const Json& detail)
{
    auto status = accountStatus(detail);
    // These are the same two statuses for which askForPayPassword offers to set a password, and
    // the two places must stay in step. Any other status gives null, which the caller has to test
    // before showing the screen.
    if (status != 0 && status != -2)
        return nullptr;
    auto modify = std::make_shared<TLModifyPayPasswordVC>();
    modify->isSetPayPassword = true;
    return modify;
}

bool showGoodsRefusal(const Json& reply, const WeakRef<UIAlertViewDelegate>& delegate, const GoodsRefusalHints& hints)
{
    // The flags are tried in the order pick-up, shipping, stock, and the first "Y" wins. A reply
    // with several flags therefore shows one alert, and its tag tells the delegate which.
    if (JsonField::plainDescription(reply, "isOutOfPickingup") == "Y") {
        showSystemAlert("购物车中有商品无法自提", hints.pickUp + "\n" + nameLines(reply, "outOfPickingupList"),
            delegate, "修改购物车", { "修改配送方式" }, outOfPickingupTag);
        return true;
    }
    if (JsonField::plainDescription(reply, "isOutOfShipping") == "Y") {
        showSystemAlert("购物车中有商品无法配送您所在的地区",
            hints.shipping + "\n" + nameLines(reply, "outOfShippingList"), delegate, "修改购物车", { "更改地址" },
            outOfShippingTag);
        return true;
    }
    if (JsonField::plainDescription(reply, "isOutOfStock") != "Y")
        return false;
    // shortStockLines names just the goods with some stock left. If it comes back empty there is
    // nothing to list, and the general out-of-stock alert is shown instead.
    if (auto lines = shortStockLines(reply); !lines.empty())
        showSystemAlert("您的购物车中有商品目前库存数不够", lines, delegate, "修改购物车", {}, shortOfStockTag);
    else
        showSystemAlert("您的购物车中有商品目前缺货", "说明: 商品库存情况与收货地址有关", delegate, "修改购物车", {},
            outOfStockTag);
    return true;
}

bool showOrdinaryGoodsRefusal(const Json& reply, const WeakRef<UIAlertViewDelegate>& delegate)
{
    // The && stops at a reply whose isSuccess is not "N", so no alert appears for it even when one
    // of the flags is set.
    return JsonField::plainDescription(reply, "isSuccess") == "N"
        && showGoodsRefusal(reply, delegate, { "建议您使用 途洛快递 或 删除商品", "建议您删除以下商品 或 更改地址" });
}

bool showGiftOutOfStockQuestion(const Json& reply, const WeakRef<UIAlertViewDelegate>& delegate)
{
    if (JsonField::plainDescription(reply, "isOutOfStock4Gift") != "Y")
        return false;
    // The cancel button gives up the submission and the other one goes on with it, so the delegate
    // must tell them apart by index.
    showSystemAlert(
        "", "非常抱歉，您的购物车中有赠品目前缺货", delegate, "取消提交", { "提交订单" }, giftOutOfStockTag);
    return true;
}

long accountStatus(const Json& detail) { return JsonField::intValue(detail, "virtualAccountStatus"); }

std::optional<std::string> encryptedPayPassword(const std::string& password)
{
    auto trimmed = TLBExtension::tlSpaceTrim(password);
    if (trimmed.empty())
        return std::nullopt;
    // A missing result means a blank password and nothing else: when encryption yields no value,
    // an empty string is returned.
    return TLBCommonCrypto::desEncrypt(trimmed, TLBCommonCrypto::keyOf3DES()).value_or(std::string());
}

Json extendParams()
{
    // baseInfo may be null, in which case both fields are sent as empty text.
    auto udid = TLBAppInfo::shared()->baseInfo ? TLBAppInfo::shared()->baseInfo->strUDID : std::string();
    Json extend { { "phoneMac", udid }, { "phoneImei", udid } };
    // The two ids are added while the stored third-party data is not out of date, and each one
    // only if it is not empty. Otherwise its key is left out rather than sent blank.
    if (!TL3rdAppJumpLogic::check3rdAPPOutOfDate(std::nullopt)) {
        if (auto user = TL3rdAppJumpLogic::get3rdAPPInfoWithUUID(); user && !user->empty())
            extend["suuid"] = *user;
        if (auto earner = TL3rdAppJumpLogic::get3rdAPPInfoWithEarnerInfoID(); earner && !earner->empty())
            extend["earnerInfoID"] = *earner;
    }
    return extend;
}

void clearRememberedReferee()
{
    // The entries are overwritten with "N" and blank texts, not removed, so later readers still
    // find both keys.
    TLBTool::setNSUserDefaultsValue(Json("N"), "selected");
    TLBTool::setNSUserDefaultsValue(Json { { "refereeNo", "" }, { "refereeInfo", "" } }, "tuiJianInfo");
}

std::string joined(const Json& strings)
{
    std::string result;
    if (!strings.is_array())
        return result;
    for (auto& entry : strings) {
        // The comma depends on the text so far, not on the position: ["a", "b"] gives "a,b", while
        // ["", "a"] gives "a" without a leading comma.
        if (!result.empty())
            result += ",";
        result += entry.is_string() ? entry.get<std::string>() : JsonDescription::describe(entry);
    }
    return result;
}

std::string nameLines(const Json& reply, const char* key)
{
    std::string lines;
    if (const auto* goods = DeliveryRecords::list(reply, key)) {
        for (auto& entry : *goods)
            lines += JsonField::plainDescription(entry, "skuName") + "\n";
    }
    return lines;
}

std::string shortStockLines(const Json& reply)
{
    std::string lines;
    if (const auto* goods = DeliveryRecords::list(reply, "outOfStockList")) {
        for (auto& entry : *goods) {
            auto left = JsonDescription::intValue(entry.value("stockNum", Json()));
            // An entry with stockNum 3 ends in "(仅剩3件)", and one with 0 is left out. An empty
            // result is what showGoodsRefusal uses to choose its other alert.
            if (left != 0)
                lines += JsonField::plainDescription(entry, "skuName") + "(仅剩" + std::to_string(left) + "件)\r\n";
        }
    }
    return lines;
}

void showSystemAlert(const std::string& title, const std::string& message, const WeakRef<UIAlertViewDelegate>& delegate,
    const std::optional<std::string>& cancel, const std::vector<std::string>& others, long tag)
{
    auto alert = std::make_shared<UIAlertView>();
    alert->initWithTitle(title, message, delegate, cancel, others);
    // The tag is set before the alert is shown, so it is in place by the time the delegate is
    // called.
    alert->tag = tag;
    alert->show();
}

void showSetPayPasswordAlert(const WeakRef<TLCusomAlertViewDelegate>& delegate, long tag)
{
    auto alert = std::make_shared<TLCusomAlertView>();
    alert->initWithContentView(nullptr, std::nullopt,
        "为保障您的账户资产安全，使用优惠券、余额支付时请先设置支付密码。", false, delegate, "取消", { "去设置" });
    // Index 1 is "去设置", as the cancel button takes index 0.
    alert->setButtonTitleColor(DeliveryRecords::rgb(239, 48, 48), 1);
    alert->tag = tag;
    alert->show();
}

Ref<UIViewController> cashier(const std::string& orderId, const std::string& prop27, const Json& tracking)
{
    auto model = TLMCashierModel::cashierModel(orderId, TLCashierSourceTypeFillOrder, 1, std::nullopt);
    // The screen is made by class and selector name, so both strings must match what is
    // registered. The close and payment callbacks are passed as empty values.
    auto made = ClassRegistry::shared().perform(
        "TLFCashierVC", "cashierWithModel:close:paySuccess:payFailed:", { Value(model), Value(), Value(), Value() });
    auto screen = made.objectAs<UIViewController>();
    // The result is null when no view controller was made, and callers must allow for that.
    if (!screen)
        return nullptr;
    ClassRegistry::shared().performOn(*screen, "setProp27:", { Value(prop27) });
    if (!tracking.is_null())
        ClassRegistry::shared().performOn(*screen, "maimaDict:", { Value(tracking) });
    return screen;
}

bool showStoreGoodsRefusal(
    SBViewController& screen, const Json& reply, const WeakRef<UIAlertViewDelegate>& delegate, bool toastsFailure)
{
    if (!reply.is_object()) {
        if (toastsFailure)
            screen.showToastWithMessage(RequestFailure::ofAnswer(reply).message());
        // A reply that is no object counts as handled even when no toast is wanted, so the caller
        // stops here instead of reading fields from it.
        return true;
    }
    // The gift question is reached only if no ordinary refusal was shown, so two alerts never
    // stack up.
    return showOrdinaryGoodsRefusal(reply, delegate) || showGiftOutOfStockQuestion(reply, delegate);
}

bool handOffToCashier(SBViewController& screen, const Json& reply, const std::string& prop27,
    const std::function<Json()>& tracking, RefereeMemory referee)
{
    auto orderId = ReplyId::idOf(reply, "orderId");
    // Everything with an effect comes after this test. Without an order id the referee is kept, no
    // toast appears and false tells the caller that no order was made.
    if (!orderId)
        return false;
    if (referee == RefereeMemory::ForgetAll)
        clearRememberedReferee();
    else if (referee == RefereeMemory::ForgetNumber)
        TLBTool::setNSUserDefaultsValue(Json { { "refereeNo", "" }, { "refereeInfo", "" } }, "tuiJianInfo");
    screen.showToastWithMessage(std::string("提交成功"));
    // The order took its goods out of the cart: the tab bar's count follows at once, on every tab.
    auto application = std::dynamic_pointer_cast<NSObject>(UIApplication::sharedApplication()->delegate());
    // The cast gives null when the delegate is missing or of another kind, and the selector is
    // tested before it is called.
    if (application && application->respondsToSelector("updateShoppingCartNumber"))
        application->performSelector("updateShoppingCartNumber", {});
    auto navigation = screen.navigationController();
    // tracking is run only now that the order exists, and an empty one stands for null, which
    // cashier leaves out. Without a navigation controller or a cashier screen nothing is pushed,
    // but the result is still true because the order has been placed.
    if (auto cashierScreen = cashier(*orderId, prop27, tracking ? tracking() : Json()); navigation && cashierScreen)
        navigation->pushViewController(cashierScreen, true);
    return true;
}

std::map<std::string, long long> goodsCountsOf(const Json& detail)
{
    std::map<std::string, long long> counts;
    auto add = [&counts](const Json& goods) {
        if (!goods.is_array())
            return;
        for (const auto& line : goods) {
            if (!line.is_object())
                continue;
            auto sku = JsonField::plainDescription(line, "skuID");
            auto count = JsonNumber::integerOr<long long>(line.value("goodsCount", Json()), 0);
            // Lines of the same SKU are added up, so 2 and 1 give 3. Lines without a SKU or with a
            // count of 0 or less are dropped, so each count in the map is positive.
            if (!sku.empty() && count > 0)
                counts[sku] += count;
        }
    };
    if (!detail.is_object())
        return counts;
    // An array here settles the matter even if it is empty; the shops are read only when it is
    // missing or of another type.
    if (auto goods = detail.value("shopGoodsList", Json()); goods.is_array()) {
        add(goods);
        return counts;
    }
    // The single-goods fill order lists its goods only under their shop.
    if (const auto shops = detail.value("shopCartInfoList", Json()); shops.is_array()) {
        for (const auto& shop : shops)
            add(shop.is_object() ? shop.value("shopGoodsList", Json()) : Json());
    }
    return counts;
}

void LostSubmit::noteFailure(const Json& reply, const Json& detail)
{
    // An object is a real answer, so nothing was lost. While one loss is pending, a further
    // failure does not replace the goods noted first; settle or clear must come before new ones
    // are taken.
    if (reply.is_object() || _pending)
        return;
    _pending = true;
    _goods = goodsCountsOf(detail);
}

std::optional<std::string> LostSubmit::settle(const Json& unpaidOrders)
{
    // The search has to run before clear, which empties the goods it compares. The record is
    // dropped whether or not an order was found, so a second settle finds nothing.
    auto orderId = orderOfGoods(unpaidOrders, _goods);
    clear();
    return orderId;
}

void LostSubmit::clear()
{
    _pending = false;
    _goods.clear();
}

std::optional<std::string> orderOfGoods(const Json& orderListPage, const std::map<std::string, long long>& goods)
{
    const auto orders = orderListPage.is_object() ? orderListPage.value("orderlist", Json::array()) : Json::array();
    // Empty goods must stop here, because they would equal the empty map of an order without
    // counted products and so pick the wrong one.
    if (goods.empty() || !orders.is_array())
        return std::nullopt;
    // The store lists the newest order first.
    for (const auto& order : orders) {
        if (!order.is_object())
            continue;
        std::map<std::string, long long> held;
        auto add = [&held](const Json& products) {
            if (!products.is_array())
                return;
            for (const auto& product : products) {
                // A gift (item type 2) comes with the goods; the fill order does not count it.
                if (!product.is_object() || JsonNumber::integerOr<long long>(product.value("itemType", Json()), 1) == 2)
                    continue;
                held[JsonField::plainDescription(product, "skuid")]
                    += JsonNumber::integerOr<long long>(product.value("quantity", Json()), 0);
            }
        };
        add(order.value("orderProducts", Json()));
        // The shipments are read only if the order's own list gave nothing; reading both could
        // count the same goods twice.
        if (held.empty()) {
            for (const auto& ship : order.value("ships", Json::array()))
                add(ship.is_object() ? ship.value("shipProducts", Json()) : Json());
        }
        // The maps must match exactly: goods of {A: 2} fit neither an order of {A: 1} nor one of
        // {A: 2, B: 1}. An order that matches but has no id is passed over and the search goes on.
        if (held == goods) {
            auto orderId = JsonField::plainDescription(order, "orderId");
            if (!orderId.empty())
                return orderId;
        }
    }
    return std::nullopt;
}

Json unpaidOrdersQuery()
{
    // This asks for the first page of ten orders. orderOfGoods looks no further than the page it
    // is given, so an order beyond those ten would not be found.
    return Json { { "orderType", 1 }, { "orderStatus", 2 }, { "duration", 4 }, { "pageSize", 10 }, { "currentPage", 1 } };
}

}
