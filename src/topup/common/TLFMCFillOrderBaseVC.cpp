/*
 * Runs the confirm screen of a top-up order, up to the request that creates the order.
 * initVariable turns the coupon total and the code switch into the modes that decide the sections
 * and the way of a tap on the pay button: code check if a code is needed, then the pay password if
 * a coupon is applied, then req_URL_GenOrder. modelUseCoupon, modelVerCode and strPayPriceChange
 * carry the state between these steps. Two guards keep a second tap from starting a check or an
 * order while one is running. A payable order goes to handOrderToCashier.
 */
#include "src/topup/common/TLFMCFillOrderBaseVC.h"

#include "src/analytics/tables/TLFMCMaiMa.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/network/RequestFailure.h"
#include "src/topup/common/TLCMCFillOrderCells.h"
#include "src/topup/common/TLFMobileChargeUseCouponVC.h"
#include "src/topup/common/TLMCService.h"
#include "src/topup/common/TLMMCErrorInf.h"
#include "src/topup/common/TLRMCGenOrderBaseRequest.h"
#include "src/topup/common/TLRMCVerCodeRequest.h"
#include "src/topup/common/TLRMobileUseCouponList.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/ReusableCell.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFMCFillOrderBaseVC, TULO_PROPERTY(intCouponTotal), TULO_PROPERTY(isVerCode),
    TULO_PROPERTY(prop27), TULO_PROPERTY(isOnlyCoupn), TULO_PROPERTY(isOnlyCode), TULO_PROPERTY(isCouponAndCode),
    TULO_PROPERTY(isSelectCoupon), TULO_PROPERTY(strPayPriceChange),
    TULO_METHOD("tldOp_loginSuccessAndWillDismiss", [](TLFMCFillOrderBaseVC& self, const Values&) -> Value {
        self.tldOp_loginSuccessAndWillDismiss();
        return {};
    }))

long long TLFMCFillOrderBaseVC::couponAmount() const { return modelUseCoupon ? modelUseCoupon->cpnamt : 0; }

// At most one of the three mode flags is true; with no coupons and no code none is. A total of 2
// with a code gives isCouponAndCode and so three sections. intCouponTotal and isVerCode must be
// set before the view loads.
void TLFMCFillOrderBaseVC::initVariable()
{
    isOnlyCoupn = intCouponTotal > 0 && !isVerCode;
    isOnlyCode = intCouponTotal <= 0 && isVerCode;
    isCouponAndCode = intCouponTotal > 0 && isVerCode;
    isSelectCoupon = false;
    isFirstEnter = true;
    strPayPriceChange.clear();
}

long TLFMCFillOrderBaseVC::sectionCount() const
{
    if (isCouponAndCode)
        return 3;
    return isOnlyCoupn || isOnlyCode ? 2 : 1;
}

void TLFMCFillOrderBaseVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // Its order, once paid, is not to be paid again from the way back.
    isOrderMaker = true;
    initVariable();
    auto self = this->self<TLFMCFillOrderBaseVC>();
    createNavBarViewWithTitle("确认订单");
    createNavLeftBtnWithItem(std::string(), { self, &TLFMCFillOrderBaseVC::btnClickBack });
    createTableViewWithFrame(
        CGRectMake(0, 64, ControlStyle::screenWidth(), ControlStyle::screenHeight() - 64), UITableViewStyle::Grouped);
    createTableViewWithIsPullDownValid(false, false, true);
    viewFillOrderBottom = std::make_shared<TLCMCFillOrderBottomView>();
    viewFillOrderBottom->initBottomView({ self, &TLFMCFillOrderBaseVC::btnToPayClick });
    updateBottomBar();
    view()->addSubview(viewFillOrderBottom);
    TLFMCMaiMa::stateMobileChargeFillOrderWithProp27(Json(prop27), TLFMCMaiMa::currentChargeType());
}

void TLFMCFillOrderBaseVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFMCFillOrderBaseVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

long TLFMCFillOrderBaseVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    return section == 0 ? 1 + infoRowCount() : 2;
}

std::optional<CGFloat> TLFMCFillOrderBaseVC::tableViewHeightForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    // The last line gets 10 points more. With three lines the section's rows add up to 44 + 24 +
    // 24 + 34 = 126 points.
    if (indexPath.section() == 0) {
        if (indexPath.row() == 0)
            return 44;
        return indexPath.row() == infoRowCount() ? 34 : 24;
    }
    // The code sits in section 1 when it is alone and in section 2 when coupons come before it, so
    // section 1 by itself does not tell.
    bool isCodeSection = (isOnlyCode && indexPath.section() == 1) || indexPath.section() == 2;
    return isCodeSection && indexPath.row() == 1 ? 78 : 40;
}

std::optional<CGFloat> TLFMCFillOrderBaseVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    // A grouped table takes a height of 0 as a request for its default header, so a tiny value is
    // used to get practically none.
    return section == 0 ? 0.0001 : 15;
}

Ref<UITableViewCell> TLFMCFillOrderBaseVC::tableViewCellForRowAtIndexPath(
    UITableView& table, const NSIndexPath& indexPath)
{
    long section = indexPath.section();
    long row = indexPath.row();
    if (row == 0) {
        auto cell = reusableCell<TLCMCFillOrderTitleCell>(table, "FillOrderTitleCellIdentifier");
        long kind = 0;
        if (section == 1)
            kind = isOnlyCode ? 2 : 1;
        else if (section == 2)
            kind = 2;
        cell->setCellContent(kind);
        return cell;
    }
    if (section == 0) {
        auto cell = reusableCell<TLCMCFillOrderInfoCell>(table, "FillOrderInfoCellIdentifier");
        fillInfoCell(*cell, row);
        cell->setIsDivider(row == 1);
        return cell;
    }
    if (section == 1 && !isOnlyCode) {
        // Stored first, because selctCoupon writes into the stored cell.
        cellFillOrderCoupon = reusableCell<TLCMCFillOrderCouponCell>(table, "FillOrderCouponCellIdentifier");
        // Built again with the stored coupon, so the row always shows what applies.
        selctCoupon(modelUseCoupon);
        return cellFillOrderCoupon;
    }
    cellFillOrderCode = reusableCell<TLCMCFillOrderCodeCell>(table, "FillOrderCodeCellIdentifier");
    // The screen holds the cell and the cell holds this block, so a strong capture would keep both
    // alive.
    auto weakSelf = this->weakSelf<TLFMCFillOrderBaseVC>();
    cellFillOrderCode->blockClickCodeImg = [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->req_URL_VerificationCode();
    };
    // The first picture is fetched when the row is first built. Later builds skip this, since a
    // fetch empties the text field and would wipe what the user has typed.
    if (isFirstEnter) {
        isFirstEnter = false;
        req_URL_VerificationCode();
    }
    return cellFillOrderCode;
}

void TLFMCFillOrderBaseVC::tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    table.deselectRowAtIndexPath(indexPath, false);
    // Just the coupon row reacts, and it asks first whether a pay password exists; the picker
    // opens from that reply.
    if ((isOnlyCoupn || isCouponAndCode) && indexPath.section() == 1 && indexPath.row() == 1)
        req_URL_IsSetPayPwd();
}

// The picker, the expired-coupon alert and the cell build come through here, so coupon, row and
// bottom bar change together. A coupon counts with a nonempty cpnid and an amount that isDeduction
// accepts against osp(); otherwise the row shows the number of coupons.
void TLFMCFillOrderBaseVC::selctCoupon(const Ref<TLMMobileUseCouponInfoModel>& coupon)
{
    modelUseCoupon = coupon;
    bool hasId = coupon && !coupon->cpnid.empty();
    if (hasId && TLBMoneyCompute::isDeduction(coupon->cpnamt, osp())) {
        isSelectCoupon = true;
        if (cellFillOrderCoupon)
            cellFillOrderCoupon->setCellContent(std::to_string(coupon->cpnamt), "");
        updateBottomBar();
        return;
    }
    isSelectCoupon = false;
    if (hasId) {
        // An empty model replaces the refused coupon, so neither the order nor the picker gets it,
        // and the next build of the row does not repeat the toast.
        modelUseCoupon = std::make_shared<TLMMobileUseCouponInfoModel>();
        showToastWithView(view(), "暂不支持0元订单，所选优惠券无法使用");
    }
    // The row may not have been built yet; it then picks the coupon up when it is.
    if (cellFillOrderCoupon)
        cellFillOrderCoupon->setCellContent("", std::to_string(intCouponTotal));
    updateBottomBar();
}

long long TLFMCFillOrderBaseVC::payAmount() const
{
    // A price change the service announced and the user accepted stands until the next order goes out.
    if (auto changed = TLMCService::positiveFen(strPayPriceChange))
        return *changed;
    // Amounts are in fen: osp() of 5000 with an applied coupon of 300 gives 4700. A stored change
    // of 4800 is returned above as it stands, without taking the coupon off again.
    return osp() - (isCouponApplied() ? couponAmount() : 0);
}

void TLFMCFillOrderBaseVC::updateBottomBar()
{
    // The bar is null until viewDidLoad has made it. The second amount adds the applied coupon and
    // aamt(): 300 and 200 give 500.
    if (viewFillOrderBottom)
        viewFillOrderBottom->setContentCell(payAmount(), (isCouponApplied() ? couponAmount() : 0) + aamt());
}

void TLFMCFillOrderBaseVC::req_URL_IsSetPayPwd()
{
    // A new tap replaces the request still running, so that two quick taps do not open two
    // pickers.
    if (reqPayPwd)
        reqPayPwd->cancelRequest();
    auto request = std::make_shared<TLRMCPayPwdRequest>();
    reqPayPwd = request;
    auto weakSelf = this->weakSelf<TLFMCFillOrderBaseVC>();
    request->reqSuccess(
        [weakSelf](TLBaseDataRequest& reply, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // With no pay password yet, the alert offers to set one, and its second button leads
            // to pushModifyPayPassword.
            if (static_cast<TLRMCPayPwdRequest&>(reply).intAset == 0) {
                strongSelf->showAlertWithMessage("使用优惠券需设置支付密码",
                    std::static_pointer_cast<UIAlertViewDelegate>(strongSelf), tagSetPayPwd, std::string("取消"),
                    std::string("去设置"));
                return;
            }
            auto picker = std::make_shared<TLFMobileChargeUseCouponVC>();
            auto chosen = strongSelf->modelUseCoupon;
            // The picker gets a model in either case; one with an empty cpnid stands for no
            // choice.
            picker->modelCouponBack
                = chosen && !chosen->cpnid.empty() ? chosen : std::make_shared<TLMMobileUseCouponInfoModel>();
            picker->intBrandID = strongSelf->bid();
            picker->intCategoryID = strongSelf->cid();
            picker->blockClickCouponCell = [weakSelf](const Ref<TLMMobileUseCouponInfoModel>& coupon) {
                if (auto screen = weakSelf.lock())
                    screen->selctCoupon(coupon);
            };
            if (auto navigation = strongSelf->navigationController())
                navigation->pushViewController(picker, true);
        },
        [weakSelf](TLBaseDataRequest& reply, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            auto message = TLMMCErrorInf::getErrorMessageWithReq(
                11, static_cast<TLRMCPayPwdRequest&>(reply).intResPonseCOde, strongSelf, strongSelf);
            if (!message.empty())
                strongSelf->showToastWithView(strongSelf->view(), message);
        },
        [](TLBaseDataRequest&) {});
}

void TLFMCFillOrderBaseVC::req_URL_VerificationCode()
{
    // The typed text belongs to the old picture, so it goes before the new one is requested.
    if (cellFillOrderCode)
        cellFillOrderCode->setTexfCodeEmpty();
    if (reqVerCode)
        reqVerCode->cancelRequest();
    auto request = std::make_shared<TLRMCVerCodeRequest>();
    request->setIsNotShowToastView(true);
    request->setNetHUDShowView(view());
    reqVerCode = request;
    auto weakSelf = this->weakSelf<TLFMCFillOrderBaseVC>();
    request->reqSuccess(
        [weakSelf](TLBaseDataRequest& reply, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // Kept for its cseq and cts, which go back with the typed text in both the check and
            // the order.
            strongSelf->modelVerCode = static_cast<TLRMCVerCodeRequest&>(reply).modelVerCode;
            if (strongSelf->cellFillOrderCode)
                strongSelf->cellFillOrderCode->setImgvCodeWithStrHex(
                    strongSelf->modelVerCode ? Json(strongSelf->modelVerCode->vcode) : Json());
        },
        [weakSelf](TLBaseDataRequest& reply, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            auto message = TLMMCErrorInf::getErrorMessageWithReq(
                12, static_cast<TLRMCVerCodeRequest&>(reply).intResPonseCOde, strongSelf, strongSelf);
            if (!message.empty())
                strongSelf->showToastWithView(strongSelf->view(), message);
            if (strongSelf->cellFillOrderCode)
                strongSelf->cellFillOrderCode->setImgvCodeWithStrHex(Json());
        },
        [](TLBaseDataRequest&) {});
}

void TLFMCFillOrderBaseVC::req_URL_CheckCode()
{
    if (reqCheckCode)
        reqCheckCode->cancelRequest();
    auto request = std::make_shared<TLRMCCheckCodeRequest>();
    // Text, sequence and time belong to one picture; without a loaded picture the last two go out
    // empty and 0.
    request->strValidateCODE = cellFillOrderCode ? cellFillOrderCode->getTexfCodeContent() : std::string();
    request->strCodeSEQuence = modelVerCode ? modelVerCode->cseq : std::string();
    request->longlongValidateCodeTime = modelVerCode ? modelVerCode->cts : 0;
    reqCheckCode = request;
    _checkCodeGuard.take();
    request->releaseWhenEnded(_checkCodeGuard);
    auto weakSelf = this->weakSelf<TLFMCFillOrderBaseVC>();
    request->reqSuccess(
        [weakSelf](TLBaseDataRequest&, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // The code is checked before the password is asked, so a wrong code costs no password
            // entry.
            if (strongSelf->isCouponApplied())
                strongSelf->showPayPwdAlertView();
            else
                strongSelf->req_URL_GenOrder();
        },
        [weakSelf](TLBaseDataRequest& reply, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            auto message = TLMMCErrorInf::getErrorMessageWithReq(
                13, static_cast<TLRMCCheckCodeRequest&>(reply).intResPonseCOde, strongSelf, strongSelf);
            if (!message.empty())
                strongSelf->showToastWithView(strongSelf->view(), message);
            strongSelf->req_URL_VerificationCode();
        },
        [](TLBaseDataRequest&) {});
}

void TLFMCFillOrderBaseVC::btnToPayClick(UIControl&)
{
    if (_checkCodeGuard.isHeld() || _genOrderGuard.isHeld())
        return;
    if (isCodeMode()) {
        // The cell is null if the code row has not been built yet; the user is then asked for the
        // code too.
        if (!cellFillOrderCode || cellFillOrderCode->getTexfCodeContent().empty()) {
            showToastWithView(view(), "请输入验证码");
            return;
        }
        req_URL_CheckCode();
        return;
    }
    if (isOnlyCoupn && isSelectCoupon) {
        showPayPwdAlertView();
        return;
    }
    req_URL_GenOrder();
}

void TLFMCFillOrderBaseVC::req_URL_GenOrder()
{
    // An order already on its way is not called off for a second one: the store may hold it already.
    if (_genOrderGuard.isHeld())
        return;
    // A price that was never calculated is no order.
    if (osp() <= 0) {
        showOrderFailure(0);
        return;
    }
    std::string payPassword;
    long long keyTime = 0;
    if (isCouponApplied()) {
        // The request refuses a host that is not https; the password is then not even handed to it.
        if (viewPayPwd && TLMCService::isSecureHost())
            payPassword = viewPayPwd->getTextString();
        keyTime = modelUseCoupon ? modelUseCoupon->intKT : 0;
    }
    auto request = newOrderRequest(payPassword, keyTime);
    TLMCService::configure(*request, false);
    request->setIsNotShowToastView(true);
    request->setNetHUDShowView(view());
    request->isHasCoupon = false;
    request->isHasVerCode = false;
    if (isCouponApplied()) {
        request->isHasCoupon = true;
        request->intCrty = 0;
        request->modelCoupon = modelUseCoupon;
    }
    if (isCodeMode()) {
        request->isHasVerCode = true;
        // The code fields are sent again although the check has passed, so the picture must stay
        // the same between check and order.
        request->strValidateCODE = cellFillOrderCode ? cellFillOrderCode->getTexfCodeContent() : std::string();
        request->strValidateCodeSEQuence = modelVerCode ? modelVerCode->cseq : std::string();
        request->longlongValidateCodeTime = modelVerCode ? modelVerCode->cts : 0;
    }
    request->intCouponAMounT = isCouponApplied() ? couponAmount() : 0;
    request->intActivitiesAMounT = aamt();
    // payAmount() reads strPayPriceChange, so it has to run before the next line clears it. The
    // accepted price thus holds for this one order: a retry counts from osp() again unless the
    // service reports a new price.
    request->intPayAMounT = payAmount();
    strPayPriceChange.clear();
    // The password has been read out above, so the field need not keep it.
    if (viewPayPwd)
        viewPayPwd->cleanTextFiled();
    reqGenOder = request;
    _genOrderGuard.take();
    request->releaseWhenEnded(_genOrderGuard);
    auto weakSelf = this->weakSelf<TLFMCFillOrderBaseVC>();
    request->reqSuccess(
        [weakSelf](TLBaseDataRequest& reply, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqSucc_URL_GenOrder(static_cast<TLRMCGenOrderBaseRequest&>(reply));
        },
        [weakSelf](TLBaseDataRequest& reply, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqFail_URL_GenOrder(static_cast<TLRMCGenOrderBaseRequest&>(reply));
        },
        [](TLBaseDataRequest&) {});
}

void TLFMCFillOrderBaseVC::reqSucc_URL_GenOrder(TLRMCGenOrderBaseRequest& request)
{
    // A reply that counts as a success can still lack a payable order; modelGenOrder is
    // dereferenced only after this test.
    if (!request.hasPayableOrder()) {
        showOrderFailure(request.intResPonseCOde);
        return;
    }
    handOrderToCashier(*request.modelGenOrder);
}

void TLFMCFillOrderBaseVC::showOrderFailure(int code)
{
    // A generic text stands in for an empty message here, whereas reqFail_URL_GenOrder shows
    // nothing then.
    auto message = orderFailureMessage(code);
    showToastWithView(view(), message.empty() ? RequestFailure::unreadable().message() : message);
}

void TLFMCFillOrderBaseVC::reqFail_URL_GenOrder(TLRMCGenOrderBaseRequest& request)
{
    // A failed order is followed by a new picture, so the user types a new code for the next try.
    if (isCodeMode())
        req_URL_VerificationCode();
    auto delegate = std::static_pointer_cast<UIAlertViewDelegate>(self<TLFMCFillOrderBaseVC>());
    // The tag given to an alert decides what alertViewClickedButtonAtIndex does with the answer.
    // Codes without a case, and a price change without a usable amount, end in the message at the
    // bottom.
    switch (request.intResPonseCOde) {
    case 404:
        showAlertWithMessage("该地区运营商临时维护或正在补货，请稍后再试", delegate, tagUnavailable);
        return;
    case 41201:
        showAlertWithMessage("您使用的优惠券已过期，请重新选择优惠券", delegate, tagCouponExpired);
        return;
    case 41202:
        showAlertWithMessage("您参与的抢购活动已结束，请重新选择", delegate, tagActivityOver);
        return;
    case 412:
    case 41203: {
        // Only a plain positive amount is believed; anything else is the order failure's own message.
        auto amount = TLMCService::positiveFen(request.strFailReason);
        if (amount) {
            // Stored as the text received; payAmount() parses it again. A reason of 4800 means 48
            // yuan and makes 4800 the amount of the next order.
            strPayPriceChange = request.strFailReason;
            showAlertWithMessage("亲，您购买的商品价格有变动，应付金额为" + TLMCService::yuanOfFen(*amount) + "元",
                delegate, tagPriceChange);
            return;
        }
        break;
    }
    default:
        break;
    }
    auto message = orderFailureMessage(request.intResPonseCOde);
    if (!message.empty())
        showToastWithView(view(), message);
}

void TLFMCFillOrderBaseVC::alertViewClickedButtonAtIndex(UIAlertView& alertView, long buttonIndex)
{
    // Going back may drop the last reference to the screen, so it is held until the end.
    auto protectedSelf = self<TLFMCFillOrderBaseVC>();
    switch (alertView.tag) {
    // Button 0 cancels and button 1 opens the password page. For the other alerts the index is not
    // looked at.
    case tagSetPayPwd:
        if (buttonIndex == 1)
            pushModifyPayPassword(true);
        break;
    case tagUnavailable:
    case tagActivityOver:
        btnClickBack(*viewFillOrderBottom->btnToPay);
        break;
    case tagCouponExpired:
        selctCoupon(std::make_shared<TLMMobileUseCouponInfoModel>());
        break;
    case tagPriceChange:
        // Shows the new price; no order is sent until the user taps pay again.
        updateBottomBar();
        if (isCodeMode())
            req_URL_VerificationCode();
        break;
    default:
        break;
    }
}

// Reaches the page through the manager by name, so its class is not needed here. True is passed
// when no password is set yet, false for a forgotten one.
void TLFMCFillOrderBaseVC::pushModifyPayPassword(bool setPayPSD)
{
    TLBCommonTool::sendMessageToPodManager("TLMMCManager", "pushModifyPayPasswordVCFromNav:setPayPSD:pro27:",
        { Value(navigationController()), Value(setPayPSD), Value(fillOrderPageName()) });
}

void TLFMCFillOrderBaseVC::showPayPwdAlertView()
{
    // Both views are made once and reused, so text, frame and keyboard have to be reset by the
    // code that shows or closes them.
    if (!viewPayPwdAlert) {
        viewPayPwd = std::make_shared<TLCMCPayPwdView>();
        viewPayPwd->initWithFrame(CGRectMake(0, 0, 270, 155));
        viewPayPwd->delegate = std::static_pointer_cast<TLDMCPayPwdViewDelegete>(self<TLFMCFillOrderBaseVC>());
        viewPayPwdAlert = std::make_shared<TLCusomAlertView>();
        viewPayPwdAlert->initWithContentView(viewPayPwd, std::nullopt, std::nullopt, false,
            std::static_pointer_cast<TLCusomAlertViewDelegate>(self<TLFMCFillOrderBaseVC>()), std::string("确认使用"),
            {});
        viewPayPwdAlert->setClickGrayBackGroundViewDisAppear(true);
        viewPayPwdAlert->setRegestKeyBoardNSNotificationCenter(true);
        viewPayPwdAlert->alertFootToKeyBoardTopHeight = 50;
        viewPayPwdAlert->noAutoCloseView = true;
        // Recorded before the first show, because the help step moves the alert off the screen and
        // needs the way back.
        rectOriginalPayPwdAlert = viewPayPwdAlert->frame();
    }
    viewPayPwd->cleanTextFiled();
    viewPayPwd->bounceKeyboard();
    viewPayPwdAlert->show();
}

void TLFMCFillOrderBaseVC::customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long)
{
    // This screen is the delegate of the help alert too; its clicks are ignored here.
    if (&alert != viewPayPwdAlert.get())
        return;
    auto protectedSelf = self<TLFMCFillOrderBaseVC>();
    if (viewPayPwd->getTextString().empty()) {
        showToastWithView(viewPayPwdAlert, "请输入支付密码");
        return;
    }
    // The password stays in the field here, since req_URL_GenOrder still has to read it and then
    // clears it.
    viewPayPwdAlert->dismiss();
    req_URL_GenOrder();
}

void TLFMCFillOrderBaseVC::tldRePayPwdViewClickBackBtn(UIControl&)
{
    auto protectedSelf = self<TLFMCFillOrderBaseVC>();
    viewPayPwdAlert->dismiss();
    viewPayPwd->hiddenKeyboard();
    viewPayPwd->cleanTextFiled();
    // Leaving the password question after a passed check starts over with a new code.
    if (isCodeMode())
        req_URL_VerificationCode();
}

void TLFMCFillOrderBaseVC::tldRePayPwdViewClickDoubtBtn(UIControl&)
{
    auto weakSelf = this->weakSelf<TLFMCFillOrderBaseVC>();
    auto alert = viewPayPwdAlert;
    // Slides the password alert below the screen instead of dismissing it, then shows the help
    // alert on completion. The call returns at once, so the keyboard goes down during the slide.
    UIView::animateWithDuration(
        0.6,
        [alert] {
            alert->setFrame(
                CGRectMake(0, ControlStyle::screenHeight(), ControlStyle::screenWidth(), ControlStyle::screenHeight()));
        },
        [weakSelf](bool) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            if (!strongSelf->viewPayAboutAlert) {
                strongSelf->viewPayAbout = std::make_shared<TLCMCPayAboutView>();
                strongSelf->viewPayAbout->initWithFrame(CGRectMake(0, 0, 270, 145));
                strongSelf->viewPayAbout->delegate = std::static_pointer_cast<TLDMCPayAboutViewDelegete>(strongSelf);
                strongSelf->viewPayAboutAlert = std::make_shared<TLCusomAlertView>();
                strongSelf->viewPayAboutAlert->initWithContentView(strongSelf->viewPayAbout, std::nullopt, std::nullopt,
                    false, std::static_pointer_cast<TLCusomAlertViewDelegate>(strongSelf), std::nullopt, {});
                strongSelf->viewPayAboutAlert->noAutoCloseView = true;
            }
            strongSelf->viewPayAboutAlert->show();
        });
    viewPayPwd->hiddenKeyboard();
}

void TLFMCFillOrderBaseVC::tldRePayAboutViewClickBackBtn(UIControl&)
{
    // Undoes the slide: the password alert was not dismissed, so putting its frame back is enough
    // to show it.
    viewPayAboutAlert->dismiss();
    viewPayPwdAlert->setFrame(rectOriginalPayPwdAlert);
    viewPayPwd->bounceKeyboard();
}

void TLFMCFillOrderBaseVC::tldRePayPwdViewClickForgetPwdBtn(UIControl&)
{
    auto weakSelf = this->weakSelf<TLFMCFillOrderBaseVC>();
    auto pwd = viewPayPwd;
    // The keyboard goes down first; closing the alert and opening the password page wait for the
    // completion.
    UIView::animateWithDuration(
        0.6, [pwd] { pwd->hiddenKeyboard(); },
        [weakSelf](bool) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->viewPayPwdAlert->dismiss();
            strongSelf->viewPayPwd->cleanTextFiled();
            strongSelf->pushModifyPayPassword(false);
            // The same alert object is shown again next time, so it must be back at its recorded
            // place.
            strongSelf->viewPayPwdAlert->setFrame(strongSelf->rectOriginalPayPwdAlert);
        });
}
