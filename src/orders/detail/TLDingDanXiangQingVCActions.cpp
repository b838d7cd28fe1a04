// The older order detail's bar and navigation actions, its alerts and requests, and every screen it opens.

#include "src/orders/detail/TLDingDanXiangQingVC.h"

#include "src/account/centre/TLFJumpToMyTulo.h"
#include "src/account/centre/TLMJumpToMyTuloParam.h"
#include "src/analytics/gateway/TLAppCount.h"
#include "src/foundation/NamedSetters.h"
#include "src/foundation/TLBTool.h"
#include "src/foundation/TelephoneURL.h"
#include "src/network/SBRequest.h"
#include "src/orders/TLDDXQ_ChaXunDingdanXGSJRequest.h"
#include "src/orders/detail/OrderDetailActions.h"
#include "src/orders/detail/OrderDetailLayout.h"
#include "src/orders/detail/TLDDXQ_FaPiaoXinxXVC.h"
#include "src/orders/detail/TLDDXQ_JiBenXinXiModel.h"
#include "src/orders/detail/TLFDingDanXiangQingVC.h"
#include "src/orders/modify/TLDDXQ_PeiSongFangShiVC.h"
#include "src/orders/tracking/TLFDingDanGenZongVC.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DispatchQueue.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

namespace {

// Used three ways: passed to the pay screen and the rebuy callback, sent as the action name when a
// recommended card is opened, and written to `prop27` of each screen namedScreen creates. Changing
// the text changes all of them.
constexpr const char* olderPageTitle = "订单详情";

}

using namespace OrderDetailActions;

// MARK: - Bar and navigation actions

void TLDingDanXiangQingVC::liJiZhiFu()
{
    stopTimer();
    if (!model_JiBenXinXi)
        return;
    // The flag is true for order type "14" alone; any other type passes false. The model is
    // dereferenced here, so the null check above has to stay ahead of this call.
    pushScreen(payScreen(*this, *model_JiBenXinXi, strOrderId, model_JiBenXinXi->order().orderType == "14",
        olderPageTitle, [this](const std::string& name) { return namedScreen(name); }));
}

// Sends nothing itself. The tag brings the answer back to customAlertViewClickedButtonAtIndex,
// where button 1 starts the cancel request and any other button ends the matter.
void TLDingDanXiangQingVC::quXiaoDingDan() { showConfirm(alertCancel, "确认取消订单吗？", std::nullopt); }

void TLDingDanXiangQingVC::shanChuDingDan()
{
    showConfirm(alertDelete, "你确定要删除订单么？",
        std::string("删除的订单在订单回收站查看或恢复，回收站的订单不可以进行评价晒单和申请售后"));
}

void TLDingDanXiangQingVC::yongJiuShanChu()
{
    showConfirm(alertDeleteForever, "您确定要永久删除订单吗？",
        std::string("永久删除后，您将无法对该订单商品进行售后服务操作，请谨慎操作。"));
}

void TLDingDanXiangQingVC::huanYuan()
{
    // Restoring needs no confirmation: the tap sends operate type "3" at once. On success the
    // toast shows first and the screen leaves one second later, so the message can be seen before
    // the pop.
    sendOperate("3", [](TLDingDanXiangQingVC& screen) {
        screen.showToastWithMessage(std::string("还原成功！您可以在“我的订单”中查看被还原的订单。"), 2);
        // The delayed block holds the screen weakly. If the screen is released within that second,
        // the lock fails and nothing is popped.
        WeakRef<TLDingDanXiangQingVC> weakSelf = screen.self<TLDingDanXiangQingVC>();
        DispatchQueue::main()->after(restoreLeaveSeconds, [weakSelf] {
            if (auto later = weakSelf.lock())
                later->btnClickBack();
        });
    });
}

void TLDingDanXiangQingVC::queRenShouHuo()
{
    auto alert = std::make_shared<TLCusomAlertView>();
    alert->initWithContentView(nullptr, std::nullopt, std::string("您确定要确认收货吗？"), false,
        std::static_pointer_cast<TLCusomAlertViewDelegate>(self<TLDingDanXiangQingVC>()), std::string("取消"),
        { "确定" });
    // Index 1 is 确定 and index 0 is 取消, the same numbering the click handler tests.
    alert->setButtonTitleColor(UIColor::redColor(), 1);
    alert->show();
    // The handler recognises this alert by its address, not by a tag, so it has to be stored here
    // for the tap on 确定 to confirm the receipt.
    alertTiShi_ = alert;
}

void TLDingDanXiangQingVC::zaiCiGouMai()
{
    auto request = newActionRequest();
    // The callback gets only a weak reference to the screen. The screen owns the request through
    // `sbRequest`, so a strong one would form a cycle while the request keeps its callbacks.
    request->reqWithViewLoadingMsgParamsUrlReqModeHttpReqTypeTimeOutSeconds(view(), std::string(),
        Json { { "orderId", strOrderId }, { "shippingGroupId", strShippingGroupId } },
        mobileURL("/profile/order/reBuyOrderGoods.jsp"), 0, 1, rebuyTimeOutSeconds,
        openCartAfterRebuy(weakSelf<UIViewController>(), olderPageTitle), nullptr);
}

// Reached from the button and also from button 1 of the alert shown after a confirmed receipt. The
// parameter object carries the navigation controller, as the jump gets nothing else from this
// screen.
void TLDingDanXiangQingVC::pingJiaShaiDan()
{
    stopTimer();
    auto parameter = std::make_shared<TLMJumpToMyTuloParam>();
    parameter->jumpToMyTuloVCType = 203;
    parameter->nav = navigationController();
    TLFJumpToMyTulo::pushToMyTulosVC(parameter);
}

// Opens the other order detail class for the same order, copying the ids, the duration and both
// expiry times. `delegate` and `dictMaiMa` are not handed on.
void TLDingDanXiangQingVC::enterDingDanGenZong()
{
    auto screen = std::make_shared<TLFDingDanXiangQingVC>();
    screen->strOrderId = strOrderId;
    screen->strShippingGroupId = strShippingGroupId;
    screen->intDuration = intDuration;
    screen->payBalanceExpiryTime = payBalanceExpiryTime;
    screen->payDepositExpiryTime = payDepositExpiryTime;
    pushScreen(screen);
}

void TLDingDanXiangQingVC::actionaAtivation()
{
    // Without a loaded order or an activation address, neither the page nor the analytics action
    // happens.
    if (!model_JiBenXinXi || model_JiBenXinXi->orderHead().activationUrl.empty())
        return;
    const auto& head = model_JiBenXinXi->orderHead();
    // The order state sits inside the reported name: state "X" gives "我的途洛:全部订单:实物订单:X:激活". The
    // same text is sent as the action name and as `eVar39`, so the two agree.
    auto name = "我的途洛:全部订单:实物订单:" + head.state + ":激活";
    TLAppCount::sendAction(name, Json { { "eVar39", name } });
    openWebPage(head.activationUrl);
}

void TLDingDanXiangQingVC::openWebPage(const std::string& url) { pushScreen(webPage(url, std::string())); }

void TLDingDanXiangQingVC::phonecall()
{
    std::string number;
    if (model_JiBenXinXi) {
        const auto& detail = model_JiBenXinXi->orderDetail();
        // An order with `isTulo` "Y" uses the service number, any other the shop's hotline. A
        // missing `shopInfo` yields an empty number, which ends in the 暂无电话 toast below.
        number = detail.isTulo == "Y" ? detail.tuloCustomerServicePhone
                                      : (detail.shopInfo ? detail.shopInfo->shopHotLine : std::string());
    }
    // The number comes from the reply: only text that is a telephone number becomes a URL, and the system asks
    // before it dials. Anything else counts as no number.
    auto url = number.empty() ? std::nullopt : TelephoneURL::urlWithScheme("telprompt", number);
    // The checks go from number to device to system, and the first that fails picks the single
    // toast. An iPad with a valid number therefore gets the second message, and with no number the
    // first.
    if (!url) {
        TLBUITools::showToastWithMessage(std::string("暂无电话"));
        return;
    }
    if (!TLBTool::isIPhone()) {
        TLBUITools::showToastWithMessage(std::string("此设备不支持拨打电话"));
        return;
    }
    auto application = UIApplication::sharedApplication();
    if (application->canOpenURL(*url))
        application->openURL(*url);
    else
        TLBUITools::showToastWithMessage(std::string("设备没有电话功能"));
}

void TLDingDanXiangQingVC::btnKeFuCallClick()
{
    // Class and selector are looked up by text, so the compiler will not notice if either is
    // renamed.
    ClassRegistry::shared().perform("TLFZXKFPodManager", "gotoNextVCWithSuperClass:", { Value(ZXKF) });
}

void TLDingDanXiangQingVC::checkXDK()
{
    auto screen = namedScreen("TLFCheckXDKIDAndKeyVC");
    if (!screen)
        return;
    // Stays an empty object unless both ids are present: order "A1" with no shipping group still
    // opens the screen, but with {}. Without a loaded model only the mobile number is empty.
    Json info = Json::object();
    if (!strShippingGroupId.empty() && !strOrderId.empty())
        info = { { "orderId", strOrderId }, { "shippingGroupId", strShippingGroupId },
            { "tuloECardValidateMobileNumber",
                model_JiBenXinXi ? model_JiBenXinXi->order().tuloECardValidateMobileNumber : std::string() } };
    auto title = superNavBarView && superNavBarView->labelTitle ? superNavBarView->labelTitle->text() : std::string();
    // Overwrites the `prop27` that namedScreen has just set, using the title now shown in the
    // navigation bar, or empty text when there is no bar or label.
    NamedSetters::setKey(*screen, "prop27", Value(title));
    // The key is tried first; the setter is called by name only when the screen does not accept
    // the key.
    if (!screen->setValueForKey("dicOrderInfo", Value(info)))
        callIfAnswered(*screen, "setDicOrderInfo:", { Value(info) });
    pushScreen(screen);
}

// Also the last step after a successful cancel, delete or restore. The pop removes whatever is on
// top of the navigation stack, so it relies on this screen being the top one.
void TLDingDanXiangQingVC::btnClickBack()
{
    stopTimer();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

// MARK: - Row actions

void TLDingDanXiangQingVC::enterShouHuoRenXinXi()
{
    // The flag must be set before the request, because openModifyScreen reads it when the reply
    // arrives: 1 for the consignee row, 2 for delivery, 3 for the invoice.
    enterFlag = 1;
    req_ChaXunDingdanXGSJ();
}

void TLDingDanXiangQingVC::enterPeiSongFangShi()
{
    enterFlag = 2;
    req_ChaXunDingdanXGSJ();
}

void TLDingDanXiangQingVC::enterFaPiaoXinXi()
{
    enterFlag = 3;
    req_ChaXunDingdanXGSJ();
}

void TLDingDanXiangQingVC::req_ChaXunDingdanXGSJ()
{
    // Only the latest tap counts. An earlier reply arriving late would otherwise open a screen
    // according to the newer flag.
    if (requestChaXunDingdanXGSJ)
        requestChaXunDingdanXGSJ->cancelRequest();
    requestChaXunDingdanXGSJ = std::make_shared<TLDDXQ_ChaXunDingdanXGSJRequest>();
    WeakRef<TLDingDanXiangQingVC> weakSelf = self<TLDingDanXiangQingVC>();
    requestChaXunDingdanXGSJ->reqWithViewParamsUrl(
        view(), Json { { "orderId", strOrderId }, { "shippingGroupId", strShippingGroupId } }, std::string(),
        [weakSelf](TLBaseDataRequest& request) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            const auto& reply = request.idHandleredResult;
            strongSelf->dict_queryOrderForModify = reply;
            // Becomes null when the reply is not an object or lacks `orderEditInfo`, and
            // openModifyScreen then opens nothing. The whole reply is kept separately, since the
            // delivery screen takes both.
            strongSelf->dict_OrderEditInfo
                = reply.is_object() && reply.contains("orderEditInfo") ? reply["orderEditInfo"] : Json();
            strongSelf->openModifyScreen();
        },
        [weakSelf](TLBaseDataRequest&) {
            // Clears only the edit part; `dict_queryOrderForModify` keeps the reply from the last
            // success.
            if (auto strongSelf = weakSelf.lock())
                strongSelf->dict_OrderEditInfo = Json();
        });
}

void TLDingDanXiangQingVC::openModifyScreen()
{
    if (dict_OrderEditInfo.is_null())
        return;
    if (enterFlag == 1) {
        auto screen = std::make_shared<TLFDingDanGenZongVC>();
        screen->strOrderId = strOrderId;
        screen->strShippingGroupId = strShippingGroupId;
        pushScreen(screen);
    } else if (enterFlag == 2) {
        auto screen = std::make_shared<TLDDXQ_PeiSongFangShiVC>();
        screen->dictQueryOrderForModify = dict_queryOrderForModify;
        screen->dictFromDiangDanXiangQing = dict_OrderEditInfo;
        pushScreen(screen);
    } else if (enterFlag == 3) {
        pushScreen(std::make_shared<TLDDXQ_FaPiaoXinxXVC>());
    }
}

void TLDingDanXiangQingVC::faPiaoXinXiCell(TLDDXQ_FaPiaoXinXiCell&, UIControl&)
{
    // The invoice state is null until something fills it, and a tap before then does nothing.
    if (!dictFaPiaoState_.is_object())
        return;
    openWebPage(JsonField::textOrNumber(dictFaPiaoState_, "invoiceUrl"));
}

const TLDDXQ_JBXX_OD_ProductInfosModel* TLDingDanXiangQingVC::goodsAt(long index) const
{
    // The index counts goods lines, not table rows. With three lines, 0 to 2 are valid, while -1
    // and 3 give null. The pointer is borrowed from the model, so use it at once and do not keep
    // it across a reload.
    if (!model_JiBenXinXi || index < 0)
        return nullptr;
    const auto& goods = model_JiBenXinXi->orderDetail().productInfos;
    return static_cast<size_t>(index) < goods.size() ? goods[static_cast<size_t>(index)].get() : nullptr;
}

void TLDingDanXiangQingVC::shenQingTuiHuanHuo(long index)
{
    stopTimer();
    if (const auto* goods = goodsAt(index))
        pushScreen(afterSalesScreen(
            *goods, strOrderId, strShippingGroupId, [this](const std::string& name) { return namedScreen(name); }));
}

void TLDingDanXiangQingVC::enterShangPinXiangQing(long index)
{
    if (const auto* goods = goodsAt(index))
        pushScreen(goodsScreen(*goods, [this](const std::string& name) { return namedScreen(name); }));
}

void TLDingDanXiangQingVC::enterDiSanFangDianPu()
{
    stopTimer();
    if (model_JiBenXinXi)
        pushScreen(shopScreen(self<TLDingDanXiangQingVC>(), *model_JiBenXinXi));
}

void TLDingDanXiangQingVC::enterTuiJianShopXiangQing(
    long row, long tag, const std::string& shopId, const std::string& productId)
{
    // Turns a card in the two-column list into a position counted from 1: row 0 left is 1 + 0 = 1,
    // row 3 right is 2 + 6 = 8. Left cards are odd, right cards even.
    auto position = static_cast<long long>(tag) + 2 * static_cast<long long>(row);
    TLAppCount::sendAction(olderPageTitle, Json { { "eVar13", "ddxq-box208" } });
    std::string group;
    // Positions count from 1.
    if (position >= 1 && static_cast<size_t>(position) <= guessModels.size()) {
        auto& goods = guessModels[static_cast<size_t>(position - 1)];
        // The models are held as plain NSObject, so the group id is asked for by name. An answer
        // that is not text leaves the group empty, and the goods screen still opens.
        auto value = ClassRegistry::shared().performOn(*goods, "strGroupID", {});
        if (auto* text = value.json(); text && text->is_string())
            group = text->get<std::string>();
    }
    pushScreen(recommendedGoodsScreen(
        shopId, productId, group, position, [this](const std::string& name) { return namedScreen(name); }));
}

// MARK: - Alerts and requests

void TLDingDanXiangQingVC::showConfirm(long tag, const std::string& title, const std::optional<std::string>& message)
{
    currentAlert = OrderDetailActions::showConfirm(
        std::static_pointer_cast<TLCusomAlertViewDelegate>(self<TLDingDanXiangQingVC>()), tag, title, message);
}

void TLDingDanXiangQingVC::customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex)
{
    // Keeps the screen alive to the end of the method, since btnClickBack may drop the last other
    // reference to it.
    auto protectedSelf = self<TLDingDanXiangQingVC>();
    if (&alert == alertTiShi_.get()) {
        // `isLoading` rather than `_actionGuard` holds off a second confirmation while the first
        // is on its way.
        if (buttonIndex != 1 || isLoading)
            return;
        isLoading = true;
        auto request = newActionRequest();
        // The ids come from the loaded order, not from the screen's inputs, and the group id
        // travels as `sgId`, unlike the `shippingGroupId` and `shippingId` of the other requests.
        std::string orderId = model_JiBenXinXi ? model_JiBenXinXi->order().orderId : std::string();
        std::string sgId = model_JiBenXinXi ? model_JiBenXinXi->order().sgId : std::string();
        WeakRef<TLDingDanXiangQingVC> weakSelf = protectedSelf;
        // However the confirmation ends, an expired session included, the next tap may confirm.
        request->addBlockRequestEnded([weakSelf] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->isLoading = false;
        });
        request->reqWithViewLoadingMsgParamsUrlReqModeHttpReqTypeTimeOutSeconds(
            view(), std::string(), Json { { "orderId", orderId }, { "sgId", sgId } },
            mobileURL("/order/orderprocessing/confirmReceiveOrderNew.jsp"), 0, 1, rebuyTimeOutSeconds,
            [weakSelf](TLBaseDataRequest&) {
                auto strongSelf = weakSelf.lock();
                if (!strongSelf)
                    return;
                auto done = std::make_shared<TLCusomAlertView>();
                done->initWithContentView(nullptr, std::nullopt, std::string("已成功确认收货!"), false,
                    std::static_pointer_cast<TLCusomAlertViewDelegate>(strongSelf), std::string("稍后评价"),
                    { "去评价晒单" });
                done->tag = alertReceiptConfirmed;
                done->setButtonTitleColor(OrderDetailLayout::rgb(239, 48, 48), 1);
                done->show();
                // Stored in `currentAlert`, not `alertTiShi_`, so its buttons miss the address
                // test above and reach the tag branch below.
                strongSelf->currentAlert = done;
                strongSelf->isLoading = false;
            },
            [weakSelf](TLBaseDataRequest&) {
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->isLoading = false;
            });
        return;
    }
    // Has to stand before the general button test below, because button 0 also has work here: it
    // reports the receipt to the delegate and leaves.
    if (alert.tag == alertReceiptConfirmed) {
        if (buttonIndex == 1) {
            pingJiaShaiDan();
        } else if (buttonIndex == 0) {
            shuaXinLieBiao("2");
            btnClickBack();
        }
        return;
    }
    if (buttonIndex != 1)
        return;
    if (alert.tag == alertCancel) {
        auto cancelled = cancelledOrderId();
        // The empty test keeps an unset default from matching an empty order id. Only one id is
        // stored, so cancelling a second order replaces the first.
        if (!cancelled.empty() && cancelled == strOrderId) {
            showAlertWithTitle(std::string(), "已提交过取消申请，5分钟之内请勿重复提交");
            return;
        }
        auto request = newGuardedActionRequest();
        if (!request)
            return;
        WeakRef<TLDingDanXiangQingVC> weakSelf = protectedSelf;
        request->reqWithViewParamsUrl(
            view(), Json { { "orderId", strOrderId } }, mobileURL("/order/orderprocessing/cancelOrder.jsp"),
            [weakSelf](TLBaseDataRequest&) {
                auto strongSelf = weakSelf.lock();
                if (!strongSelf)
                    return;
                // Recorded only on success, so a failed cancel can be tried again. The delegate is
                // told before the pop, while the screen is still in place.
                TLBTool::setNSUserDefaultsValue(Json(strongSelf->strOrderId), cancelOrderIdKey);
                strongSelf->shuaXinLieBiao("3");
                strongSelf->btnClickBack();
            },
            nullptr);
    } else if (alert.tag == alertDelete) {
        sendOperate("1", [](TLDingDanXiangQingVC& screen) {
            screen.shuaXinLieBiao("1");
            screen.btnClickBack();
        });
    } else if (alert.tag == alertDeleteForever) {
        sendOperate("2", [](TLDingDanXiangQingVC& screen) { screen.btnClickBack(); });
    }
}

// Types sent here are "1" delete, "2" delete for good and "3" restore. They are not the codes of
// shuaXinLieBiao, where "2" is a confirmed receipt and "3" a cancellation.
void TLDingDanXiangQingVC::sendOperate(const char* operateType, std::function<void(TLDingDanXiangQingVC&)> done)
{
    auto request = newGuardedActionRequest();
    if (!request)
        return;
    WeakRef<TLDingDanXiangQingVC> weakSelf = self<TLDingDanXiangQingVC>();
    request->reqWithViewParamsUrl(
        view(),
        Json { { "orderId", strOrderId }, { "shippingId", strShippingGroupId }, { "operateType", operateType } },
        mobileURL("/profile/order/orderOperate.jsp"),
        [weakSelf, done = std::move(done)](TLBaseDataRequest&) {
            // `done` runs on success only and receives the screen as an argument. A callback
            // capturing the screen strongly would undo the weak reference taken above.
            if (auto strongSelf = weakSelf.lock())
                done(*strongSelf);
        },
        nullptr);
}

Ref<SBRequest> TLDingDanXiangQingVC::newActionRequest()
{
    // A request called off runs no ended block: the action it held the guard for is over.
    if (sbRequest) {
        sbRequest->cancelRequest();
        _actionGuard.release();
    }
    // One slot serves rebuy, receipt and the guarded actions, so starting any of them calls off
    // whatever request is still there.
    sbRequest = std::make_shared<SBRequest>();
    return sbRequest;
}

void TLDingDanXiangQingVC::shuaXinLieBiao(const std::string& operateType)
{
    if (auto listener = delegate.lock())
        listener->shuaXinLieBiao(
            Json { { "orderId", strOrderId }, { "shippingId", strShippingGroupId }, { "operateType", operateType } });
}

// MARK: - Opening screens

Ref<UIViewController> TLDingDanXiangQingVC::namedScreen(const std::string& className) const
{
    // Null when the name yields no object or one that is not a UIViewController. pushScreen
    // ignores null, so callers can pass the result straight on.
    auto screen = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create(className));
    if (screen)
        NamedSetters::setKey(*screen, "prop27", Value(std::string(olderPageTitle)));
    return screen;
}

void TLDingDanXiangQingVC::pushScreen(const Ref<UIViewController>& screen)
{
    if (!screen)
        return;
    if (auto navigation = navigationController())
        navigation->pushViewController(screen, true);
}

Ref<SBRequest> TLDingDanXiangQingVC::newGuardedActionRequest()
{
    // newActionRequest is handed over as a callable because calling it here would cancel the
    // running request before the guard could refuse the new one.
    return OrderDetailActions::guardedRequest(_actionGuard, [this] { return newActionRequest(); });
}
