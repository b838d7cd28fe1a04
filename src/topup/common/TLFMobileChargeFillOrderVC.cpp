#include "src/topup/common/TLFMobileChargeFillOrderVC.h"

#include "src/analytics/tables/TLFMCMaiMa.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/topup/common/TLCMCFillOrderCells.h"
#include "src/topup/common/TLFMobileChargeUseCouponVC.h"
#include "src/topup/common/TLMCService.h"
#include "src/topup/common/TLMMCErrorInf.h"
#include "src/topup/common/TLRMCGenOrderRequest.h"
#include "src/topup/common/TLRMCVerCodeRequest.h"
#include "src/topup/common/TLRMobileUseCouponList.h"
#include "src/topup/phone/TLFChargeCheckPriceRequest.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/ReusableCell.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFMobileChargeFillOrderVC, TULO_PROPERTY(modelTlPrice), TULO_PROPERTY(strAttribution),
    TULO_PROPERTY(strCnname), TULO_PROPERTY(intCouponTotal), TULO_PROPERTY(isVerCode), TULO_PROPERTY(prop27),
    TULO_PROPERTY(isOnlyCoupn), TULO_PROPERTY(isOnlyCode), TULO_PROPERTY(isCouponAndCode),
    TULO_PROPERTY(isSelectCoupon), TULO_PROPERTY(strPayPriceChange),
    TULO_METHOD("tldOp_loginSuccessAndWillDismiss", [](TLFMobileChargeFillOrderVC& self, const Values&) -> Value {
        self.tldOp_loginSuccessAndWillDismiss();
        return {};
    }))

namespace {

constexpr const char* couponProp27 = "购物流程:手机充值:填写订单";

}

int TLFMobileChargeFillOrderVC::replyCode(const Json& reply)
{
    int code = 0;
    std::string reason;
    TLMCService::readFailure(reply, code, reason);
    return code;
}

long long TLFMobileChargeFillOrderVC::couponAmount() const { return modelUseCoupon ? modelUseCoupon->cpnamt : 0; }
long long TLFMobileChargeFillOrderVC::osp() const { return modelTlPrice ? modelTlPrice->osp : 0; }
long long TLFMobileChargeFillOrderVC::aamt() const { return modelTlPrice ? modelTlPrice->aamt : 0; }

void TLFMobileChargeFillOrderVC::initVariable()
{
    isOnlyCoupn = intCouponTotal > 0 && !isVerCode;
    isOnlyCode = intCouponTotal <= 0 && isVerCode;
    isCouponAndCode = intCouponTotal > 0 && isVerCode;
    isSelectCoupon = false;
    isFirstEnter = true;
    strPayPriceChange.clear();
    if (!modelTlPrice)
        modelTlPrice = std::make_shared<TLMCheckPrice>();
}

long TLFMobileChargeFillOrderVC::sectionCount() const
{
    if (isCouponAndCode)
        return 3;
    return isOnlyCoupn || isOnlyCode ? 2 : 1;
}

void TLFMobileChargeFillOrderVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    initVariable();
    auto self = this->self<TLFMobileChargeFillOrderVC>();
    createNavBarViewWithTitle("确认订单");
    createNavLeftBtnWithItem(SBNavItem(), { self, &TLFMobileChargeFillOrderVC::btnClickBack });
    createTableViewWithFrame(
        CGRectMake(0, 64, ControlStyle::screenWidth(), ControlStyle::screenHeight() - 64), UITableViewStyle::Grouped);
    createTableViewWithIsPullDownValid(false, false, true);
    viewFillOrderBottom = std::make_shared<TLCMCFillOrderBottomView>();
    viewFillOrderBottom->initBottomView({ self, &TLFMobileChargeFillOrderVC::btnToPayClick });
    viewFillOrderBottom->setContentCell(osp(), aamt());
    view()->addSubview(viewFillOrderBottom);
    TLFMCMaiMa::stateMobileChargeFillOrderWithProp27(Json(prop27), TLFMCMaiMa::currentChargeType());
}

void TLFMobileChargeFillOrderVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFMobileChargeFillOrderVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

long TLFMobileChargeFillOrderVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    return section == 0 ? 5 : 2;
}

std::optional<CGFloat> TLFMobileChargeFillOrderVC::tableViewHeightForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    if (indexPath.section() == 0) {
        if (indexPath.row() == 0)
            return 44;
        return indexPath.row() == 4 ? 34 : 24;
    }
    bool isCodeSection = (isOnlyCode && indexPath.section() == 1) || indexPath.section() == 2;
    return isCodeSection && indexPath.row() == 1 ? 78 : 40;
}

std::optional<CGFloat> TLFMobileChargeFillOrderVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    return section == 0 ? 0.0001 : 15;
}

Ref<UITableViewCell> TLFMobileChargeFillOrderVC::tableViewCellForRowAtIndexPath(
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
        std::string texts[]
            = { std::to_string(modelTlPrice->pn), strAttribution, strCnname, std::to_string(modelTlPrice->osp) };
        cell->setCellcontent(row, texts[row - 1]);
        cell->setIsDivider(row == 1);
        return cell;
    }
    if (section == 1 && !isOnlyCode) {
        cellFillOrderCoupon = reusableCell<TLCMCFillOrderCouponCell>(table, "FillOrderCouponCellIdentifier");
        // Built again with the stored coupon, so the row always shows what applies.
        selctCoupon(modelUseCoupon);
        return cellFillOrderCoupon;
    }
    cellFillOrderCode = reusableCell<TLCMCFillOrderCodeCell>(table, "FillOrderCodeCellIdentifier");
    auto weakSelf = this->weakSelf<TLFMobileChargeFillOrderVC>();
    cellFillOrderCode->blockClickCodeImg = [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->req_URL_VerificationCode();
    };
    if (isFirstEnter) {
        isFirstEnter = false;
        req_URL_VerificationCode();
    }
    return cellFillOrderCode;
}

void TLFMobileChargeFillOrderVC::tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    table.deselectRowAtIndexPath(indexPath, false);
    if ((isOnlyCoupn || isCouponAndCode) && indexPath.section() == 1 && indexPath.row() == 1)
        req_URL_IsSetPayPwd();
}

void TLFMobileChargeFillOrderVC::selctCoupon(const Ref<TLMMobileUseCouponInfoModel>& coupon)
{
    modelUseCoupon = coupon;
    bool hasId = coupon && !coupon->cpnid.empty();
    if (hasId && osp() > coupon->cpnamt) {
        isSelectCoupon = true;
        if (cellFillOrderCoupon)
            cellFillOrderCoupon->setCellContent(std::to_string(coupon->cpnamt), "");
        viewFillOrderBottom->setContentCell(osp() - coupon->cpnamt, coupon->cpnamt + aamt());
        return;
    }
    isSelectCoupon = false;
    if (hasId) {
        modelUseCoupon = std::make_shared<TLMMobileUseCouponInfoModel>();
        showToastWithView(view(), "暂不支持0元订单，所选优惠券无法使用");
    }
    if (cellFillOrderCoupon)
        cellFillOrderCoupon->setCellContent("", std::to_string(intCouponTotal));
    viewFillOrderBottom->setContentCell(osp(), aamt());
}

void TLFMobileChargeFillOrderVC::req_URL_IsSetPayPwd()
{
    if (reqPayPwd)
        reqPayPwd->cancelRequest();
    auto request = std::make_shared<TLRMCPayPwdRequest>();
    reqPayPwd = request;
    auto weakSelf = this->weakSelf<TLFMobileChargeFillOrderVC>();
    request->reqSuccess(
        [weakSelf](TLBaseDataRequest& reply, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            if (static_cast<TLRMCPayPwdRequest&>(reply).intAset == 0) {
                strongSelf->showAlertWithMessage("使用优惠券需设置支付密码",
                    std::static_pointer_cast<UIAlertViewDelegate>(strongSelf), tagSetPayPwd, std::string("取消"),
                    std::string("去设置"));
                return;
            }
            auto picker = std::make_shared<TLFMobileChargeUseCouponVC>();
            auto chosen = strongSelf->modelUseCoupon;
            picker->modelCouponBack
                = chosen && !chosen->cpnid.empty() ? chosen : std::make_shared<TLMMobileUseCouponInfoModel>();
            picker->intBrandID = strongSelf->modelTlPrice->bid;
            picker->intCategoryID = strongSelf->modelTlPrice->cid;
            picker->setValueForKey("prop27", Value(couponProp27));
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

void TLFMobileChargeFillOrderVC::req_URL_VerificationCode()
{
    if (cellFillOrderCode)
        cellFillOrderCode->setTexfCodeEmpty();
    if (reqVerCode)
        reqVerCode->cancelRequest();
    auto request = std::make_shared<TLRMCVerCodeRequest>();
    request->setIsNotShowToastView(true);
    request->setNetHUDShowView(view());
    reqVerCode = request;
    auto weakSelf = this->weakSelf<TLFMobileChargeFillOrderVC>();
    request->reqSuccess(
        [weakSelf](TLBaseDataRequest& reply, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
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

void TLFMobileChargeFillOrderVC::req_URL_CheckCode()
{
    if (reqCheckCode)
        reqCheckCode->cancelRequest();
    auto request = std::make_shared<TLRMCCheckCodeRequest>();
    request->strValidateCODE = cellFillOrderCode ? cellFillOrderCode->getTexfCodeContent() : std::string();
    request->strCodeSEQuence = modelVerCode ? modelVerCode->cseq : std::string();
    request->longlongValidateCodeTime = modelVerCode ? modelVerCode->cts : 0;
    reqCheckCode = request;
    auto weakSelf = this->weakSelf<TLFMobileChargeFillOrderVC>();
    request->reqSuccess(
        [weakSelf](TLBaseDataRequest&, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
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

void TLFMobileChargeFillOrderVC::btnToPayClick(UIControl&)
{
    if (isCodeMode()) {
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

void TLFMobileChargeFillOrderVC::req_URL_GenOrder()
{
    if (reqGenOder)
        reqGenOder->cancelRequest();
    auto request = std::make_shared<TLRMCGenOrderRequest>();
    TLMCService::configure(*request, false);
    request->setIsNotShowToastView(true);
    request->setNetHUDShowView(view());
    request->isHasCoupon = false;
    request->isHasVerCode = false;
    request->longlongPhoneNumber = modelTlPrice->pn;
    request->intBrandID = modelTlPrice->bid;
    request->intCategoryID = modelTlPrice->cid;
    request->intShopID = modelTlPrice->sid;
    request->intSalePrice = modelTlPrice->sp;
    if (isCouponApplied()) {
        request->isHasCoupon = true;
        // The request refuses a host that is not https; the password is then not even handed to it.
        if (viewPayPwd && TLMCService::isSecureHost())
            request->strPayPassWord = viewPayPwd->getTextString();
        request->longKeyTime = modelUseCoupon ? modelUseCoupon->intKT : 0;
        request->intCrty = 0;
        request->modelCoupon = modelUseCoupon;
    }
    request->aryActivity = modelTlPrice->act;
    if (isCodeMode()) {
        request->isHasVerCode = true;
        request->strValidateCODE = cellFillOrderCode ? cellFillOrderCode->getTexfCodeContent() : std::string();
        request->strValidateCodeSEQuence = modelVerCode ? modelVerCode->cseq : std::string();
        request->longlongValidateCodeTime = modelVerCode ? modelVerCode->cts : 0;
    }
    long long coupon = isCouponApplied() ? couponAmount() : 0;
    request->intCouponAMounT = coupon;
    request->intActivitiesAMounT = aamt();
    auto changed = TLMCService::positiveFen(strPayPriceChange);
    request->intPayAMounT = changed ? *changed : osp() - coupon;
    strPayPriceChange.clear();
    if (viewPayPwd)
        viewPayPwd->cleanTextFiled();
    reqGenOder = request;
    auto weakSelf = this->weakSelf<TLFMobileChargeFillOrderVC>();
    request->reqSuccess(
        [weakSelf](TLBaseDataRequest& reply, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqSucc_URL_GenOrder(static_cast<TLRMCGenOrderRequest&>(reply));
        },
        [weakSelf](TLBaseDataRequest& reply, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqFail_URL_GenOrder(static_cast<TLRMCGenOrderRequest&>(reply));
        },
        [](TLBaseDataRequest&) {});
}

void TLFMobileChargeFillOrderVC::reqSucc_URL_GenOrder(TLRMCGenOrderRequest& request)
{
    long chargeType = TLFMCMaiMa::currentChargeType();
    if (chargeType != 0 && chargeType != 1)
        return;
    auto order = request.modelGenOrder ? request.modelGenOrder : std::make_shared<TLMMCGenOrderModel>();
    bool isData = chargeType == 1;
    TLBCommonTool::sendMessageToPodManager("TLMMCManager",
        "pushTLFCashierVCFromNav:orderId:source:orderSource:orderDate:fromFillOrder:pageType:buyNum:totalPrice:"
        "orderNo:fromOrder:pro27:",
        { Value(navigationController()), Value(order->oid), Value(2LL), Value(isData ? 9LL : 8LL), Value(order->ots),
            Value(1LL), Value(isData ? 2LL : 1LL), Value("1"), Value(TLMCService::yuanOfFen(order->pp)),
            Value(order->oid), Value("N"), Value(prop27) });
}

void TLFMobileChargeFillOrderVC::reqFail_URL_GenOrder(TLRMCGenOrderRequest& request)
{
    if (isCodeMode())
        req_URL_VerificationCode();
    auto delegate = std::static_pointer_cast<UIAlertViewDelegate>(self<TLFMobileChargeFillOrderVC>());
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
    auto message = TLMMCErrorInf::getErrorMessageWithReq(
        14, request.intResPonseCOde, self<TLFMobileChargeFillOrderVC>(), self<TLFMobileChargeFillOrderVC>());
    if (!message.empty())
        showToastWithView(view(), message);
}

void TLFMobileChargeFillOrderVC::alertViewClickedButtonAtIndex(UIAlertView& alertView, long buttonIndex)
{
    auto protectedSelf = self<TLFMobileChargeFillOrderVC>();
    switch (alertView.tag) {
    case tagSetPayPwd:
        if (buttonIndex == 1)
            pushModifyPayPassword(true);
        break;
    case tagUnavailable:
    case tagActivityOver:
        btnClickBack(*viewFillOrderBottom->btnToPay);
        break;
    case tagCouponExpired:
        isSelectCoupon = false;
        selctCoupon(std::make_shared<TLMMobileUseCouponInfoModel>());
        break;
    case tagPriceChange:
        if (auto amount = TLMCService::positiveFen(strPayPriceChange))
            viewFillOrderBottom->setContentCell(*amount, (isCouponApplied() ? couponAmount() : 0) + aamt());
        if (isCodeMode())
            req_URL_VerificationCode();
        break;
    default:
        break;
    }
}

void TLFMobileChargeFillOrderVC::pushModifyPayPassword(bool setPayPSD)
{
    TLBCommonTool::sendMessageToPodManager("TLMMCManager", "pushModifyPayPasswordVCFromNav:setPayPSD:pro27:",
        { Value(navigationController()), Value(setPayPSD), Value(couponProp27) });
}

void TLFMobileChargeFillOrderVC::showPayPwdAlertView()
{
    if (!viewPayPwdAlert) {
        viewPayPwd = std::make_shared<TLCMCPayPwdView>();
        viewPayPwd->initWithFrame(CGRectMake(0, 0, 270, 155));
        viewPayPwd->delegate = std::static_pointer_cast<TLDMCPayPwdViewDelegete>(self<TLFMobileChargeFillOrderVC>());
        viewPayPwdAlert = std::make_shared<TLCusomAlertView>();
        viewPayPwdAlert->initWithContentView(viewPayPwd, std::nullopt, std::nullopt, false,
            std::static_pointer_cast<TLCusomAlertViewDelegate>(self<TLFMobileChargeFillOrderVC>()),
            std::string("确认使用"), {});
        viewPayPwdAlert->setClickGrayBackGroundViewDisAppear(true);
        viewPayPwdAlert->setRegestKeyBoardNSNotificationCenter(true);
        viewPayPwdAlert->alertFootToKeyBoardTopHeight = 50;
        viewPayPwdAlert->noAutoCloseView = true;
        rectOriginalPayPwdAlert = viewPayPwdAlert->frame();
    }
    viewPayPwd->cleanTextFiled();
    viewPayPwd->bounceKeyboard();
    viewPayPwdAlert->show();
}

void TLFMobileChargeFillOrderVC::customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long)
{
    if (&alert != viewPayPwdAlert.get())
        return;
    auto protectedSelf = self<TLFMobileChargeFillOrderVC>();
    if (viewPayPwd->getTextString().empty()) {
        showToastWithView(viewPayPwdAlert, "请输入支付密码");
        return;
    }
    viewPayPwdAlert->dismiss();
    req_URL_GenOrder();
}

void TLFMobileChargeFillOrderVC::tldRePayPwdViewClickBackBtn(UIControl&)
{
    auto protectedSelf = self<TLFMobileChargeFillOrderVC>();
    viewPayPwdAlert->dismiss();
    viewPayPwd->hiddenKeyboard();
    viewPayPwd->cleanTextFiled();
    if (isCodeMode())
        req_URL_VerificationCode();
}

void TLFMobileChargeFillOrderVC::tldRePayPwdViewClickDoubtBtn(UIControl&)
{
    auto weakSelf = this->weakSelf<TLFMobileChargeFillOrderVC>();
    auto alert = viewPayPwdAlert;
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

void TLFMobileChargeFillOrderVC::tldRePayAboutViewClickBackBtn(UIControl&)
{
    viewPayAboutAlert->dismiss();
    viewPayPwdAlert->setFrame(rectOriginalPayPwdAlert);
    viewPayPwd->bounceKeyboard();
}

void TLFMobileChargeFillOrderVC::tldRePayPwdViewClickForgetPwdBtn(UIControl&)
{
    auto weakSelf = this->weakSelf<TLFMobileChargeFillOrderVC>();
    auto pwd = viewPayPwd;
    UIView::animateWithDuration(
        0.6, [pwd] { pwd->hiddenKeyboard(); },
        [weakSelf](bool) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->viewPayPwdAlert->dismiss();
            strongSelf->viewPayPwd->cleanTextFiled();
            strongSelf->pushModifyPayPassword(false);
            strongSelf->viewPayPwdAlert->setFrame(strongSelf->rectOriginalPayPwdAlert);
        });
}
