// The order detail's bottom bar and banner, its confirmations and action requests, and every screen it opens.

#include "src/orders/detail/TLFDingDanXiangQingVC.h"

#include "src/account/centre/TLFJumpToMyTulo.h"
#include "src/account/centre/TLMJumpToMyTuloParam.h"
#include "src/analytics/gateway/TLAppCount.h"
#include "src/foundation/NamedSetters.h"
#include "src/foundation/TLBTool.h"
#include "src/foundation/TelephoneURL.h"
#include "src/network/RequestFailure.h"
#include "src/network/SBRequest.h"
#include "src/orders/detail/OrderDetailActions.h"
#include "src/orders/detail/OrderDetailLayout.h"
#include "src/orders/detail/TLDDXQ_JiBenXinXiModel.h"
#include "src/orders/detail/TLFDDXQOnlinesServiceCell.h"
#include "src/orders/detail/TLFDDXQShopCell.h"
#include "src/payment/TLFCashierVC.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLBView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DispatchQueue.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

namespace {

// A request callback that lets go of the request it was kept alive for, then runs the step.
// A change whose answer was lost may have been made: the order is read again, so that the page shows what the store
// holds rather than the state before the tap. The request stack told the failure.
std::function<void(TLBaseDataRequest&)> readOrderAgainAfterLostAnswer(const WeakRef<TLFDingDanXiangQingVC>& weakSelf)
{
    // Only a weak reference is captured, so a request still waiting for its answer does not keep a
    // closed screen alive; if the screen is gone by then, nothing is read.
    return [weakSelf](TLBaseDataRequest& request) {
        request.failure().readAgainIfLost([&weakSelf] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->req_mainOrderViewBasicInfo();
        });
    };
}

// Both callbacks of a request are wrapped with the same keep, a shared holder of the request, and
// whichever runs first empties it. Without that, the holder, shared with the callbacks, would go
// on owning the request after it ended. A null step is allowed: the callback then only lets the
// request go.
TLBaseDataRequest::RequestBlock detailOnce(
    const std::shared_ptr<Ref<SBRequest>>& keep, std::function<void(TLBaseDataRequest&)> step)
{
    return [keep, step = std::move(step)](TLBaseDataRequest& request) {
        // The request is copied to a local before the holder is emptied, so it stays alive until
        // the step returns. Emptying the holder alone could drop the last reference while the
        // request is still running this callback.
        auto held = keep ? *keep : nullptr;
        if (keep)
            keep->reset();
        if (step)
            step(request);
    };
}

// Slots are laid out from the right edge. A step of 90 for a width of 80 leaves gaps of 10: on a
// screen 320 wide, slots 0, 1 and 2 start at x = 230, 140 and 50, and slot 0 ends 10 short of the
// edge.
constexpr double detailSlotWidth = 80;
constexpr double detailSlotHeight = 28;
constexpr double detailSlotStep = 90;
constexpr double detailTopButtonSide = 44;
constexpr double detailTopButtonGap = 6;

// The page name and the button name, joined by a colon, serve both as the action's name and as its
// eVar39 value, so the two cannot differ.
void detailTrackAction(const std::string& buttonName)
{
    auto name = std::string(TLFDingDanXiangQingVC::pageName) + ":" + buttonName;
    TLAppCount::sendAction(name, Json { { "eVar39", name } });
}

// What the list is told; the list may outlive the screen, so this needs nothing of it.
void detailTellList(const TLFDingDanXiangQingVC::RefreshBlock& block, const std::string& orderId,
    const std::string& shippingGroupId, const std::string& operateType)
{
    if (block)
        block(Json { { "orderId", orderId }, { "shippingGroupId", shippingGroupId }, { "operateType", operateType } });
}

}

using namespace OrderDetailActions;

// MARK: - The bottom bar

void TLFDingDanXiangQingVC::initDiBuView()
{
    // Builds the banner and the bar once, then refills them on each later call. It can therefore
    // run again after the order is read anew: hidden slots are filled in a fixed order of
    // priority, and layoutBottom comes last because it needs to know which of the two strips is
    // shown.
    auto protectedSelf = self<TLFDingDanXiangQingVC>();
    using namespace OrderDetailLayout;
    double width = screenWidth();
    double height = ControlStyle::screenHeight();
    if (superUpToTopBtn)
        view()->bringSubviewToFront(superUpToTopBtn);
    if (!viewDaiZhiFuBg) {
        // The banner starts right above the space of the bar. The table gives up the banner's
        // height here only on creation; once a model is there, layoutBottom sets the table's
        // height outright, so repeated calls do not shrink it further.
        viewDaiZhiFuBg
            = TLBView::getWithFrame(CGRectMake(0, height - bottomBarHeight - bannerHeight, width, bannerHeight));
        viewDaiZhiFuBg->setBackgroundColor(rgb(255, 247, 210));
        view()->addSubview(viewDaiZhiFuBg);
        if (sbTableView) {
            auto frame = sbTableView->frame();
            frame.size.height -= bannerHeight;
            sbTableView->setFrame(frame);
        }
    }
    viewDaiZhiFuBg->setHidden(true);
    // The labels of the previous call are removed, or a second amount would be drawn over the
    // first. Hiding and emptying come before the model check, so an order without a model shows no
    // stale payment.
    removeAllSubviews(*viewDaiZhiFuBg);
    if (!model_JiBenXinXi)
        return;
    const auto& head = model_JiBenXinXi->orderHead();
    const auto& order = model_JiBenXinXi->order();

    std::string payTitle;
    std::string prefix;
    std::string amount;
    // The payment type picks the button title, the banner's prefix and the amount together. Type
    // 2, for example, gives 支付尾款 with balanceAmount. Any other value leaves payTitle empty, and
    // the labels below are then not made.
    switch (head.payType) {
    case 3:
        payTitle = "立即支付";
        // The banner shows only while the order waits for its payment: its amount is still to be paid.
        prefix = "应付款: ";
        amount = order.needPayAmount;
        break;
    case 2:
        payTitle = "支付尾款";
        prefix = "请支付尾款: ";
        amount = head.balanceAmount;
        break;
    case 1:
        payTitle = "支付定金";
        prefix = "请支付定金: ";
        amount = head.depositsAmount;
        break;
    default:
        break;
    }
    if (!payTitle.empty()) {
        auto amountText = "￥" + amount;
        auto amountFont = UIFont::boldSystemFontOfSize(17);
        auto amountSize = measureCeil(amountText, amountFont, width, 30);
        // The texts are placed from right to left: the amount ends 10 from the right edge and the
        // prefix ends where the amount begins. With a width of 320, an amount 60 wide starts at x
        // = 250, and a prefix 90 wide starts at 160.
        auto amountLabel = label(CGRectMake(width - 10 - amountSize.width, (bannerHeight - amountSize.height) / 2,
                                     amountSize.width, amountSize.height),
            amountText, rgb(239, 48, 48), 17);
        // The size above was measured in the bold font, so the label must use that same font;
        // otherwise its text would not match the frame.
        amountLabel->setFont(amountFont);
        viewDaiZhiFuBg->addSubview(amountLabel);
        double amountX = amountLabel->frame().origin.x;
        auto prefixSize = measureCeil(prefix, systemFont(14), amountX, 30);
        viewDaiZhiFuBg->addSubview(label(CGRectMake(amountX - prefixSize.width, (bannerHeight - prefixSize.height) / 2,
                                             prefixSize.width, prefixSize.height),
            prefix, rgb(51, 51, 51), 14));
    }

    if (!viewBottom) {
        viewBottom = TLBImageView::getWithFrame(CGRectMake(0, height - bottomBarHeight, width, bottomBarHeight));
        if (auto picture = UIImage::imageNamed("goodsDetail_bottom"))
            viewBottom->setImage(picture->stretchableImageWithLeftCapWidth(5, 0));
        viewBottom->setBackgroundColor(UIColor::clearColor());
        viewBottom->userInteractionEnabled = true;
        view()->addSubview(viewBottom);
    }
    removeAllSubviews(*viewBottom);
    // The buttons are made anew on each call, all hidden and without an action. Hidden is what
    // marks a slot as free for placeInNextFreeSlot, so this loop must finish before the first
    // action is placed. Slot 0, the rightmost, gets a different button style from the others.
    for (size_t slot = 0; slot < slotButtons.size(); ++slot) {
        CGRect frame = CGRectMake(width - detailSlotStep * static_cast<double>(slot + 1),
            (bottomBarHeight - detailSlotHeight) / 2, detailSlotWidth, detailSlotHeight);
        TLBControlAction action { protectedSelf, &TLFDingDanXiangQingVC::slotTapped };
        auto button = slot == 0 ? TLBButton::getTypeB10WithFrame(frame, action, std::string())
                                : TLBButton::getTypeB40WithFrame(frame, action, std::string());
        button->titleLabel()->setFont(systemFont(13));
        button->setHidden(true);
        viewBottom->addSubview(button);
        slotButtons[slot] = button;
        slotActions[slot] = nullptr;
    }

    bool bannerShown = false;
    // Less than one second left counts as no time to pay: neither the pay button nor the modify
    // button is offered then, and the banner stays hidden.
    bool hasPayTime = head.remainingPaySeconds() >= 1;
    if (head.payOrderNow) {
        if (hasPayTime) {
            bannerShown = true;
            placeInSlot(0, payTitle, &TLFDingDanXiangQingVC::liJiZhiFu);
        } else {
            // The slot stays hidden and so still counts as free. If a later action takes it,
            // placeInSlot enables it again.
            slotButtons[0]->setEnabled(false);
        }
    }
    // From here the order of the calls is the priority. With no payment due, appraisal set, both Y
    // flags for rebuying and history, and orderConfirm off, slot 0 gets 再次购买, slot 1 评价得闪星 and
    // slot 2 订单跟踪; a cancel or activation button then finds no slot and is left out.
    if (head.appraisal) {
        if (head.isShowRebuybtn == "Y")
            placeInNextFreeSlot("再次购买", &TLFDingDanXiangQingVC::zaiCiGouMai);
        placeInNextFreeSlot("评价得闪星", &TLFDingDanXiangQingVC::enterPingJiaShaiDan);
    } else if (head.isShowRebuybtn == "Y") {
        placeInNextFreeSlot("再次购买", &TLFDingDanXiangQingVC::zaiCiGouMai);
    }
    if (head.isShowHistory == "Y") {
        if (head.orderConfirm)
            placeInNextFreeSlot("确认收货", &TLFDingDanXiangQingVC::queRenShouHuo);
        placeInNextFreeSlot("订单跟踪", &TLFDingDanXiangQingVC::enterOrderTraceVC);
    }
    // Both flags must be Y. This pair goes to fixed slots and replaces whatever was placed in
    // slots 0 and 1 above, so it has to come after the calls that search for a free slot.
    if (head.isShowRecoverOrder == "Y" && head.isShowDeleteForever == "Y") {
        placeInSlot(1, "永久删除", &TLFDingDanXiangQingVC::yongJiuShanChu);
        placeInSlot(0, "还原", &TLFDingDanXiangQingVC::huanYuan);
    }
    if (hasPayTime && head.modifyOrder) {
        // Modifying is open only while there is time left to pay, so the banner is shown here too,
        // even when payOrderNow is off.
        bannerShown = true;
        placeInNextFreeSlot("修改订单", &TLFDingDanXiangQingVC::enterOrderModifyVC);
    }
    if (head.cancelOrder)
        placeInNextFreeSlot("取消订单", &TLFDingDanXiangQingVC::quXiaoDingDan);
    if (head.activation)
        placeInNextFreeSlot("去激活", &TLFDingDanXiangQingVC::enterJiHuo);

    // Slots are filled from 0 upwards, and the one fixed use of slot 1 also fills slot 0. A hidden
    // slot 0 therefore means that the whole bar is empty.
    bool barShown = !slotButtons[0]->isHidden();
    viewBottom->setHidden(!barShown);
    viewDaiZhiFuBg->setHidden(!bannerShown);
    layoutBottom(bannerShown, barShown);
}

// Shows the button and ties it to a method of this screen. It overwrites an earlier title and
// action without asking, so callers that must not replace anything go through placeInNextFreeSlot.
void TLFDingDanXiangQingVC::placeInSlot(size_t slot, const std::string& title, void (TLFDingDanXiangQingVC::*action)())
{
    auto& button = slotButtons[slot];
    button->setHidden(false);
    button->setEnabled(true);
    button->setTitle(title, UIControlState::Normal);
    // slotActions belongs to the screen. A strong reference inside the stored action would make
    // the screen own itself, and it would never be freed.
    WeakRef<TLFDingDanXiangQingVC> weakSelf = self<TLFDingDanXiangQingVC>();
    slotActions[slot] = [weakSelf, action] {
        if (auto strongSelf = weakSelf.lock())
            ((*strongSelf).*action)();
    };
}

void TLFDingDanXiangQingVC::placeInNextFreeSlot(const std::string& title, void (TLFDingDanXiangQingVC::*action)())
{
    // The search starts at slot 0, so the bar fills from the right without gaps.
    for (size_t slot = 0; slot < slotButtons.size(); ++slot) {
        if (slotButtons[slot]->isHidden()) {
            placeInSlot(slot, title, action);
            return;
        }
    }
    // All three slots are taken: the bar has no room for more.
}

// All slots share this one handler; the tapped button is found by identity, and its index leads to
// the action. A slot whose action was cleared does nothing.
void TLFDingDanXiangQingVC::slotTapped(TLBButton& sender)
{
    for (size_t slot = 0; slot < slotButtons.size(); ++slot) {
        if (slotButtons[slot].get() == &sender && slotActions[slot]) {
            // The action is copied before it runs. If it leads to a rebuilding of the bar,
            // initDiBuView clears slotActions, which would otherwise destroy the function while it
            // is being executed.
            auto action = slotActions[slot];
            action();
            return;
        }
    }
}

// Needs viewDaiZhiFuBg to exist already, since it is used unchecked, while the table and the top
// button may be absent. Heights are computed from the screen and not from the present frames, so
// calling this twice gives the same layout.
void TLFDingDanXiangQingVC::layoutBottom(bool bannerShown, bool barShown)
{
    double width = OrderDetailLayout::screenWidth();
    double height = ControlStyle::screenHeight();
    // As an example, take a screen 568 high, a bar of 50 and a banner of 40. With both shown,
    // bannerY is 478, the table is 568 - 64 - 50 - 40 = 414 high and the top button sits at 428.
    // With the bar alone, the table is 454 high and the button moves down to 468.
    double barSpace = barShown ? bottomBarHeight : 0;
    double bannerY = height - barSpace - bannerHeight;
    double tableHeight = height - 64 - barSpace - (bannerShown ? bannerHeight : 0);
    double topY = (bannerShown ? bannerY : height - barSpace) - detailTopButtonGap - detailTopButtonSide;
    viewDaiZhiFuBg->setFrame(CGRectMake(0, bannerY, width, bannerHeight));
    if (sbTableView) {
        auto frame = sbTableView->frame();
        frame.size.height = tableHeight;
        sbTableView->setFrame(frame);
    }
    if (superUpToTopBtn) {
        auto frame = superUpToTopBtn->frame();
        frame.origin.y = topY;
        superUpToTopBtn->setFrame(frame);
    }
}

// MARK: - Actions

void TLFDingDanXiangQingVC::liJiZhiFu()
{
    if (!model_JiBenXinXi)
        return;
    auto next = payScreen(*this, *model_JiBenXinXi, strOrderId, model_JiBenXinXi->order().orderKind() == 14, pageName,
        [this](const std::string& name) { return namedScreen(name); });
    // The cashier left unpaid may have found the order cancelled meanwhile (its time ran out): the detail under it
    // reads the order again rather than offer a payment the store refuses.
    if (auto cashier = std::dynamic_pointer_cast<TLFCashierVC>(next)) {
        auto weakSelf = this->weakSelf<TLFDingDanXiangQingVC>();
        // The cashier is closed whether or not the detail still exists; only the new reading
        // depends on it. The weak reference keeps the cashier from holding the detail alive.
        cashier->blockCloseCashier = [weakSelf](TLFCashierVC& leaving) {
            leaving.close2Jump();
            if (auto strongSelf = weakSelf.lock())
                strongSelf->req_mainOrderViewBasicInfo();
        };
    }
    pushScreen(next);
}

void TLFDingDanXiangQingVC::zaiCiGouMai()
{
    // This takes newActionRequest directly, without the guard that the confirm, cancel, delete and
    // restore requests go through. A second tap therefore calls off the request before it and
    // sends a new one.
    auto request = newActionRequest();
    // Must be read after newActionRequest, which replaces actionInFlight. An earlier copy would
    // hold the previous request, and the callbacks would then empty the wrong holder.
    auto keep = actionInFlight;
    request->reqWithViewLoadingMsgParamsUrlReqModeHttpReqTypeTimeOutSeconds(view(), std::string(),
        Json { { "orderId", strOrderId }, { "shippingGroupId", strShippingGroupId } },
        mobileURL("/profile/order/reBuyOrderGoods.jsp"), 0, 1, rebuyTimeOutSeconds,
        detailOnce(keep, openCartAfterRebuy(weakSelf<UIViewController>(), pageName)), detailOnce(keep, nullptr));
}

void TLFDingDanXiangQingVC::enterPingJiaShaiDan()
{
    auto parameter = std::make_shared<TLMJumpToMyTuloParam>();
    parameter->strProp27 = pageName;
    parameter->jumpToMyTuloVCType = 203;
    parameter->nav = navigationController();
    TLFJumpToMyTulo::pushToMyTulosVC(parameter);
}

void TLFDingDanXiangQingVC::queRenShouHuo()
{
    // Nothing is sent yet: the tag travels with the alert, and customAlertViewClickedButtonAtIndex
    // starts the matching request when button 1 is tapped. That is also the button coloured red
    // here, through the alert that showConfirm left in currentAlert.
    showConfirm(alertConfirmReceipt, "您确定要确认收货吗？", std::nullopt);
    if (currentAlert)
        currentAlert->setButtonTitleColor(UIColor::redColor(), 1);
}

void TLFDingDanXiangQingVC::enterOrderTraceVC()
{
    // The screen is created from its class name and given its ids through named setters, so this
    // code does not depend on its type. If the name yields no screen, the tap does nothing.
    if (auto screen = namedScreen("TLFDingDanGenZongVC")) {
        callIfAnswered(*screen, "setStrOrderId:", { Value(strOrderId) });
        callIfAnswered(*screen, "setStrShippingGroupId:", { Value(strShippingGroupId) });
        pushScreen(screen);
    }
}

void TLFDingDanXiangQingVC::quXiaoDingDan() { showConfirm(alertCancel, "确认取消订单吗？", std::nullopt); }

void TLFDingDanXiangQingVC::shanChuDingDan()
{
    showConfirm(alertDelete, "确认删除订单吗？", std::string("订单删除后，无法进行评价晒单和退换货"));
}

void TLFDingDanXiangQingVC::yongJiuShanChu()
{
    showConfirm(alertDeleteForever, "确认永久删除订单吗？",
        std::string("永久删除后，您将无法对该订单商品进行售后服务操作，请谨慎操作。"));
}

// Restoring is sent at once, without the confirmation that cancelling and both kinds of deleting
// ask for.
void TLFDingDanXiangQingVC::huanYuan() { req_HuanYuanDingDan(); }

void TLFDingDanXiangQingVC::enterOrderModifyVC()
{
    auto screen = namedScreen("TLFDDXQ_XiuGaiDingDanVC");
    if (!screen)
        return;
    callIfAnswered(*screen, "setStrOrderId:", { Value(strOrderId) });
    callIfAnswered(*screen, "setStrShippingGroupId:", { Value(strShippingGroupId) });
    WeakRef<TLFDingDanXiangQingVC> weakSelf = self<TLFDingDanXiangQingVC>();
    // The modify screen calls this block after a change, and the detail then reads the order
    // again. The block takes no notice of its arguments and returns an empty Value because the
    // callback type requires a result.
    callIfAnswered(*screen, "setModifyBlock:", { Value(Value::Callback([weakSelf](const Values&) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->req_mainOrderViewBasicInfo();
        return Value();
    })) });
    pushScreen(screen);
}

void TLFDingDanXiangQingVC::enterJiHuo()
{
    // Reached both from the bottom bar and from a goods row, so the address is checked here and
    // not by the callers.
    if (!model_JiBenXinXi || model_JiBenXinXi->orderHead().activationUrl.empty())
        return;
    trackActionMaiMaEvar39("去激活按钮");
    pushScreen(webPage(model_JiBenXinXi->orderHead().activationUrl, std::string()));
}

void TLFDingDanXiangQingVC::enterCheckInvoice()
{
    trackActionMaiMaEvar39("查看发票按钮");
    std::string url;
    if (model_JiBenXinXi) {
        const auto& list = model_JiBenXinXi->invoice().elecInvoiceInfoList;
        // Only the first invoice of the list is opened. The reply is free-form JSON, so its shape
        // is checked step by step before front() is used, which must not be called on an empty
        // array.
        if (list.is_array() && !list.empty() && list.front().is_object() && !list.front().empty())
            url = JsonField::textOrNumber(list.front(), "elecinvoiceUrl");
    }
    pushScreen(webPage(url, "电子发票"));
}

void TLFDingDanXiangQingVC::enterCheckXDK()
{
    auto screen = namedScreen("TLFCheckXDKIDAndKeyVC");
    if (!screen)
        return;
    // The ids are passed on only as a pair: if either is missing, the screen gets an empty object.
    // The mobile number is added only together with them and is blank when no model has been
    // loaded.
    Json info = Json::object();
    if (!strOrderId.empty() && !strShippingGroupId.empty())
        info = { { "orderId", strOrderId }, { "shippingGroupId", strShippingGroupId },
            { "tuloECardValidateMobileNumber",
                model_JiBenXinXi ? model_JiBenXinXi->order().tuloECardValidateMobileNumber : std::string() } };
    // namedScreen has already set prop27 to the page name; here it is replaced by the title shown
    // in the navigation bar, or by an empty text when there is no bar or title label.
    auto title = superNavBarView && superNavBarView->labelTitle ? superNavBarView->labelTitle->text() : std::string();
    if (auto own = std::dynamic_pointer_cast<SBViewController>(screen))
        own->prop27 = title;
    else
        NamedSetters::setKey(*screen, "prop27", Value(title));
    // The value is first set by key, and the setter is called only if that is refused, so a screen
    // that supports either way receives the order info.
    if (!screen->setValueForKey("dicOrderInfo", Value(info)))
        callIfAnswered(*screen, "setDicOrderInfo:", { Value(info) });
    pushScreen(screen);
}

void TLFDingDanXiangQingVC::enterShopLink()
{
    if (model_JiBenXinXi)
        pushScreen(shopScreen(self<TLFDingDanXiangQingVC>(), *model_JiBenXinXi));
}

void TLFDingDanXiangQingVC::enterServiceOnline()
{
    ClassRegistry::shared().perform("TLFZXKFPodManager", "gotoNextVCWithSuperClass:", { Value(ZXKF) });
}

void TLFDingDanXiangQingVC::callServicePhone()
{
    if (!model_JiBenXinXi)
        return;
    // isTulo decides whose number is dialled: Y takes the customer service number of the order
    // detail, anything else the shop's hotline. Without shop info the number is empty, and
    // callPhoneNumber is left to deal with it.
    const auto& detail = model_JiBenXinXi->orderDetail();
    if (detail.isTulo == "Y")
        callPhoneNumber(detail.tuloCustomerServicePhone);
    else
        callPhoneNumber(detail.shopInfo ? detail.shopInfo->shopHotLine : std::string());
}

void TLFDingDanXiangQingVC::callPhoneNumber(const std::string& number)
{
    if (!TLBTool::isIPhone()) {
        TLBUITools::showToastWithMessage(std::string("此设备不支持拨打电话"));
        return;
    }
    // Numbers come from replies and tracking texts: only text that is a telephone number becomes a URL, and the
    // system asks before it dials.
    auto url = TelephoneURL::urlWithScheme("telprompt", number);
    if (!url) {
        TLBUITools::showToastWithMessage(std::string("客服电话异常"));
        return;
    }
    // The device check above does not tell whether the system can open this URL, so that is asked
    // separately. Both refusals show the same message, while a number that cannot be turned into a
    // URL has its own.
    auto application = UIApplication::sharedApplication();
    if (application->canOpenURL(*url))
        application->openURL(*url);
    else
        TLBUITools::showToastWithMessage(std::string("此设备不支持拨打电话"));
}

void TLFDingDanXiangQingVC::enterShangPinXiangQing(long row)
{
    // The negative test comes first because the cast to an unsigned type would turn -1 into a huge
    // number. A row past the end, or one that holds another kind of model, is ignored.
    if (row < 0 || static_cast<size_t>(row) >= mArrOrderInfo.size())
        return;
    if (auto goods
        = std::dynamic_pointer_cast<TLDDXQ_JBXX_OD_ProductInfosModel>(mArrOrderInfo[static_cast<size_t>(row)]))
        pushScreen(goodsScreen(*goods, [this](const std::string& name) { return namedScreen(name); }));
}

void TLFDingDanXiangQingVC::enterShouHou(long row)
{
    if (row < 0 || static_cast<size_t>(row) >= mArrOrderInfo.size())
        return;
    auto goods = std::dynamic_pointer_cast<TLDDXQ_JBXX_OD_ProductInfosModel>(mArrOrderInfo[static_cast<size_t>(row)]);
    auto screen = goods ? afterSalesScreen(*goods, strOrderId, strShippingGroupId,
                      [this](const std::string& name) { return namedScreen(name); })
                        : nullptr;
    if (!screen)
        return;
    WeakRef<TLFDingDanXiangQingVC> weakSelf = self<TLFDingDanXiangQingVC>();
    // Once the return has been submitted, the order is read again so that the page reflects it.
    // The after-sales screen holds this page only weakly.
    callIfAnswered(*screen, "setSubmitReturnBlock:", { Value(Value::Callback([weakSelf](const Values&) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->req_mainOrderViewBasicInfo();
        return Value();
    })) });
    pushScreen(screen);
}

void TLFDingDanXiangQingVC::enterTuiJianShopXiangQingTag(long long tag)
{
    // Tags are recommendTagBase plus the index. With three recommendations, base + 0 to base + 2
    // are accepted and base + 3 is dropped. Testing the lower bound first keeps the difference
    // from being negative when it is cast.
    if (tag < recommendTagBase || static_cast<size_t>(tag - recommendTagBase) >= mArrTuiJianInfo.size())
        return;
    auto index = tag - recommendTagBase;
    auto& item = mArrTuiJianInfo[static_cast<size_t>(index)];
    // Counted before the item is checked, so a tap on an empty entry is still recorded although no
    // screen opens.
    TLAppCount::sendAction("订单详情", Json { { "eVar13", "ddxq-box208" } });
    if (!item)
        return;
    auto text = [](const Value& value) { return OrderDetailActions::firstText({ value }); };
    auto group = text(ClassRegistry::shared().performOn(*item, "strGroupID", {}));
    pushScreen(recommendedGoodsScreen(text(item->valueForKey("sid")), text(item->valueForKey("pid")), group, index,
        [this](const std::string& name) { return namedScreen(name); }));
}

void TLFDingDanXiangQingVC::parseGoodsActionRow(long row, long long tag)
{
    // The tag tells which part of the goods cell was tapped. Opening the goods and asking for a
    // return need the row; activation belongs to the whole order and ignores it. Unknown tags do
    // nothing.
    if (tag == TLFDDXQShopCell::goodsTag)
        enterShangPinXiangQing(row);
    else if (tag == TLFDDXQShopCell::activationTag)
        enterJiHuo();
    else if (tag == TLFDDXQShopCell::returnTag)
        enterShouHou(row);
}

void TLFDingDanXiangQingVC::parseOnlineSericeTag(long long tag)
{
    if (tag == TLFDDXQOnlinesServiceCell::chatTag)
        enterServiceOnline();
    else if (tag == TLFDDXQOnlinesServiceCell::phoneTag)
        callServicePhone();
}

// MARK: - Confirmations and requests

void TLFDingDanXiangQingVC::showConfirm(long tag, const std::string& title, const std::optional<std::string>& message)
{
    // The alert is kept in currentAlert so that the caller can still change it after it is made,
    // as queRenShouHuo does with the button colour.
    currentAlert = OrderDetailActions::showConfirm(
        std::static_pointer_cast<TLCusomAlertViewDelegate>(self<TLFDingDanXiangQingVC>()), tag, title, message);
}

void TLFDingDanXiangQingVC::customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex)
{
    // Holds the screen until the handler returns, since the branches below start requests or open
    // other screens and one of them could release the last outside reference.
    auto protectedSelf = self<TLFDingDanXiangQingVC>();
    // This alert is handled apart because both of its buttons do something: 0 reads the order
    // again and 1 goes to the reviews. In the other alerts button 1 alone acts, so the test after
    // this block would swallow button 0.
    if (alert.tag == alertReceiptConfirmed) {
        if (buttonIndex == 0)
            req_mainOrderViewBasicInfo();
        else if (buttonIndex == 1)
            enterPingJiaShaiDan();
        return;
    }
    if (buttonIndex != 1)
        return;
    switch (alert.tag) {
    case alertDeleteForever:
        req_YongJiuShanChuDingDan();
        break;
    case alertConfirmReceipt:
        req_confirmReceiveOrder();
        break;
    case alertCancel:
        req_QuXiaoDingDan();
        break;
    case alertDelete:
        req_ShanChuDingDan();
        break;
    default:
        break;
    }
}

Ref<SBRequest> TLFDingDanXiangQingVC::newActionRequest()
{
    // A request called off runs no ended block: the action it held the guard for is over.
    if (sbRequest) {
        sbRequest->cancelRequest();
        _actionGuard.release();
    }
    // The callbacks of a request that was called off do not run, so detailOnce never empties its
    // holder. That has to happen here, or the old request would stay alive through the holder it
    // shares with its own callbacks.
    if (actionInFlight)
        actionInFlight->reset();
    sbRequest = std::make_shared<SBRequest>();
    // The holder is a new object for each request. Callbacks of an earlier request keep the old
    // holder and so cannot release the new request.
    actionInFlight = std::make_shared<Ref<SBRequest>>(sbRequest);
    return sbRequest;
}

void TLFDingDanXiangQingVC::req_confirmReceiveOrder()
{
    // The request takes its ids from the loaded model, while the notice to the list uses the ids
    // the screen was opened with. Without a model both parameters are sent as empty text.
    const auto* order = model_JiBenXinXi ? &model_JiBenXinXi->order() : nullptr;
    Json params { { "orderId", order ? order->orderId : std::string() },
        { "sgId", order ? order->sgId : std::string() } };
    WeakRef<TLFDingDanXiangQingVC> weakSelf = self<TLFDingDanXiangQingVC>();
    // The block and the ids are copied, not reached through the screen, because the answer may
    // arrive after the screen is gone and the list must still be told.
    auto tell = [block = refreshBlock, orderId = strOrderId, groupId = strShippingGroupId] {
        detailTellList(block, orderId, groupId, "btn_cfm");
    };
    if (!newGuardedActionRequest())
        return;
    auto keep = actionInFlight;
    sbRequest->reqWithViewParamsUrl(view(), params, mobileURL("/order/orderprocessing/confirmReceiveOrderNew.jsp"),
        detailOnce(keep,
            [weakSelf, tell](TLBaseDataRequest&) {
                // Telling the list and counting the action come before the check on the screen,
                // since both are due even if the user has left. Only the alert needs a living
                // screen.
                tell();
                detailTrackAction("确认收货按钮");
                auto strongSelf = weakSelf.lock();
                if (!strongSelf)
                    return;
                auto alert = std::make_shared<TLCusomAlertView>();
                // The button order matters to customAlertViewClickedButtonAtIndex: 稍后评价 is button
                // 0 and 去评价晒单 is button 1. The tag must be set before the alert is shown, so that
                // a tap is not taken for another confirmation.
                alert->initWithContentView(nullptr, std::string("已成功确认收货!"), std::nullopt, false,
                    std::static_pointer_cast<TLCusomAlertViewDelegate>(strongSelf), std::string("稍后评价"),
                    { "去评价晒单" });
                alert->tag = alertReceiptConfirmed;
                alert->setButtonTitleColor(OrderDetailLayout::rgb(239, 48, 48), 1);
                alert->show();
                strongSelf->currentAlert = alert;
            }),
        detailOnce(keep, readOrderAgainAfterLostAnswer(weakSelf)));
}

void TLFDingDanXiangQingVC::req_QuXiaoDingDan()
{
    auto cancelled = cancelledOrderId();
    // An order whose cancellation is already recorded is not sent again. An empty record is
    // excluded first, so it cannot match an order id that is empty as well.
    if (!cancelled.empty() && cancelled == strOrderId) {
        showAlertWithTitle(std::string(), "已提交过取消申请，5分钟之内请勿重复提交");
        return;
    }
    WeakRef<TLFDingDanXiangQingVC> weakSelf = self<TLFDingDanXiangQingVC>();
    auto done = [block = refreshBlock, orderId = strOrderId, groupId = strShippingGroupId] {
        detailTrackAction("取消订单按钮");
        // Written only after the store accepted the cancellation, so a failed attempt leaves no
        // record. One key holds one id, and the next cancelled order replaces it.
        TLBTool::setNSUserDefaultsValue(Json(orderId), cancelOrderIdKey);
        detailTellList(block, orderId, groupId, "btn_cel");
    };
    if (!newGuardedActionRequest())
        return;
    auto keep = actionInFlight;
    sbRequest->reqWithViewParamsUrl(view(), Json { { "orderId", strOrderId } },
        mobileURL("/order/orderprocessing/cancelOrder.jsp"),
        detailOnce(keep,
            [weakSelf, done](TLBaseDataRequest&) {
                auto strongSelf = weakSelf.lock();
                if (strongSelf)
                    strongSelf->showToastWithMessage(std::string("取消成功"));
                done();
                if (strongSelf)
                    strongSelf->req_mainOrderViewBasicInfo();
            }),
        detailOnce(keep, readOrderAgainAfterLostAnswer(weakSelf)));
}

namespace {

// The operate request's parameters: a missing id leaves its key out.
Json detailOperateParams(const std::string& orderId, const std::string& groupId, const char* operateType)
{
    // Deleting, deleting for good and restoring share one address and differ only in operateType,
    // which is 1, 2 and 3 in that order. The group id goes out as shippingId here, not as
    // shippingGroupId as in the notice to the list.
    Json params { { "operateType", operateType } };
    if (!orderId.empty())
        params["orderId"] = orderId;
    if (!groupId.empty())
        params["shippingId"] = groupId;
    return params;
}

}

void TLFDingDanXiangQingVC::req_ShanChuDingDan()
{
    WeakRef<TLFDingDanXiangQingVC> weakSelf = self<TLFDingDanXiangQingVC>();
    auto tell = [block = refreshBlock, orderId = strOrderId, groupId = strShippingGroupId] {
        detailTellList(block, orderId, groupId, "btn_del");
    };
    if (!newGuardedActionRequest())
        return;
    auto keep = actionInFlight;
    sbRequest->reqWithViewParamsUrl(view(), detailOperateParams(strOrderId, strShippingGroupId, "1"),
        mobileURL("/profile/order/orderOperate.jsp"),
        detailOnce(keep,
            [weakSelf, tell](TLBaseDataRequest&) {
                // The screen is locked once and held to the end of the step, so the toast, the
                // notice to the list and the leaving act on the same living screen. Leaving comes
                // last because the deleted order has nothing more to show.
                auto strongSelf = weakSelf.lock();
                if (strongSelf)
                    strongSelf->showToastWithMessage(std::string("删除成功"));
                detailTrackAction("删除订单按钮");
                tell();
                if (strongSelf)
                    strongSelf->leaveScreen();
            }),
        detailOnce(keep, nullptr));
}

void TLFDingDanXiangQingVC::req_YongJiuShanChuDingDan()
{
    WeakRef<TLFDingDanXiangQingVC> weakSelf = self<TLFDingDanXiangQingVC>();
    if (!newGuardedActionRequest())
        return;
    auto keep = actionInFlight;
    sbRequest->reqWithViewParamsUrl(view(), detailOperateParams(strOrderId, strShippingGroupId, "2"),
        mobileURL("/profile/order/orderOperate.jsp"),
        detailOnce(keep,
            [weakSelf](TLBaseDataRequest&) {
                // Success closes the page at once, without a toast and without calling the refresh
                // block.
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->leaveScreen();
            }),
        detailOnce(keep, nullptr));
}

void TLFDingDanXiangQingVC::req_HuanYuanDingDan()
{
    WeakRef<TLFDingDanXiangQingVC> weakSelf = self<TLFDingDanXiangQingVC>();
    if (!newGuardedActionRequest())
        return;
    auto keep = actionInFlight;
    sbRequest->reqWithViewParamsUrl(view(), detailOperateParams(strOrderId, strShippingGroupId, "3"),
        mobileURL("/profile/order/orderOperate.jsp"),
        detailOnce(keep,
            [weakSelf](TLBaseDataRequest&) {
                auto strongSelf = weakSelf.lock();
                if (!strongSelf)
                    return;
                strongSelf->showToastWithMessage(std::string("还原成功！您可以在“我的订单”中查看被还原的订单。"));
                // The wait gives the user time to read the message before the page closes. The
                // screen is captured weakly once more, because the user may go back during the
                // wait, and then there is nothing left to close.
                DispatchQueue::main()->after(restoreLeaveSeconds, [weakSelf] {
                    if (auto later = weakSelf.lock())
                        later->leaveScreen();
                });
            }),
        detailOnce(keep, nullptr));
}

void TLFDingDanXiangQingVC::refreshOrderList(const std::string& operateType)
{
    detailTellList(refreshBlock, strOrderId, strShippingGroupId, operateType);
}

void TLFDingDanXiangQingVC::trackActionMaiMaEvar39(const std::string& buttonName) { detailTrackAction(buttonName); }

// MARK: - Opening screens

Ref<UIViewController> TLFDingDanXiangQingVC::namedScreen(const std::string& className) const
{
    // A name that is not registered, or one whose class is not a view controller, gives null,
    // which callers must expect. On success the new screen learns through prop27 which page opened
    // it: directly if it is one of our own base type, by key otherwise.
    auto screen = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create(className));
    if (!screen)
        return nullptr;
    if (auto own = std::dynamic_pointer_cast<SBViewController>(screen))
        own->prop27 = pageName;
    else
        NamedSetters::setKey(*screen, "prop27", Value(std::string(pageName)));
    return screen;
}

void TLFDingDanXiangQingVC::pushScreen(const Ref<UIViewController>& screen)
{
    // Accepting null lets callers pass on the result of a lookup without testing it. Without a
    // navigation controller the screen is simply dropped.
    if (!screen)
        return;
    if (auto navigation = navigationController())
        navigation->pushViewController(screen, true);
}

Ref<SBRequest> TLFDingDanXiangQingVC::newGuardedActionRequest()
{
    // Null means that no request may be sent now, and the caller must stop. Otherwise
    // newActionRequest has set both sbRequest and actionInFlight, which is why callers use those
    // members afterwards and not the returned value.
    return OrderDetailActions::guardedRequest(_actionGuard, [this] { return newActionRequest(); });
}
