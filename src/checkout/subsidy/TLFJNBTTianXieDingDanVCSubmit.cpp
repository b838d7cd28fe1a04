// The subsidy fill order's funds and submission: the balance button, the checks of the submit button, the
// pay-password dialogue with its give-up and help pages, the refusals the server can give and the hand-off to the
// cashier.

#include "src/checkout/subsidy/TLFJNBTTianXieDingDanVC.h"

#include "src/account/TLFUserInfo.h"
#include "src/account/security/TLModifyPayPasswordVC.h"
#include "src/checkout/fillorder/CheckoutRequests.h"
#include "src/checkout/fillorder/FillOrderRowSupport.h"
#include "src/checkout/fillorder/FillOrderSubmission.h"
#include "src/checkout/options/DeliveryRecords.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/network/LatestRequest.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/DeviceProfile.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

using namespace DeliveryRecords;
using namespace FillOrderSubmission;

namespace {

constexpr double slideSeconds = 0.6;

void buttonIn(UIView& host, const CGRect& frame, const TLBControlAction& action)
{
    host.addSubview(TLBButton::getWithFrame(frame, action));
}

}

// Balance.

void TLFJNBTTianXieDingDanVC::useBalanceClick(UIControl&)
{
    if (isUseBalanceFlag_) {
        cancelBalance();
        return;
    }
    auto status = accountStatus(dictRusult_);
    if (status == 0 || status == -2)
        showSetPayPasswordAlert(self<TLFJNBTTianXieDingDanVC>(), setPayPasswordTag);
    else if (status == -1)
        showAlertWithTitle("提示", TLFUserInfo::shared()->virtualAccountStatusDesc);
    else
        checkBalancePwd();
}

void TLFJNBTTianXieDingDanVC::balanceReplied(bool isApplied)
{
    isUseBalanceFlag_ = isApplied;
    req_allowance_MobileCheckoutDetail_URL();
}

void TLFJNBTTianXieDingDanVC::cancelBalance()
{
    auto request = std::make_shared<TLFCancelVirtualAccountPay>();
    auto current = keepAsLatestRequest(
        self<TLFJNBTTianXieDingDanVC>(), &TLFJNBTTianXieDingDanVC::requestCancelVirtualAccountPay_, request);
    request->reqWithViewParamsUrl(
        view(), Json::object(), request->getStrRequestURL(),
        [current](TLBaseDataRequest&) {
            if (auto screen = current())
                screen->balanceReplied(false);
        },
        [current](TLBaseDataRequest&) {
            if (auto screen = current())
                screen->balanceReplied(true);
        });
}

void TLFJNBTTianXieDingDanVC::checkBalancePwd()
{
    auto request = std::make_shared<TLFVirtualAccountPayRequest>();
    auto current = keepAsLatestRequest(
        self<TLFJNBTTianXieDingDanVC>(), &TLFJNBTTianXieDingDanVC::requestVirtualAccountPay_, request);
    // The amount as a JSON number read from its decimal text, never through a binary float.
    auto amount = JsonDescription::parse(decimalValue(dictRusult_.value("balance", Json())).toString());
    request->reqWithViewParamsUrl(
        view(), Json { { "vPayAmount", amount.value_or(Json(0)) } }, CheckoutRequests::virtualAccountPayURL(),
        [current](TLBaseDataRequest&) {
            if (auto screen = current())
                screen->balanceReplied(true);
        },
        [current](TLBaseDataRequest&) {
            if (auto screen = current())
                screen->balanceReplied(false);
        });
}

// Submission.

void TLFJNBTTianXieDingDanVC::submitOrderBtnClick(UIControl&)
{
    // A second tap must not cancel a submission the server may already hold.
    if (isSubmitting())
        return;
    if (!passesSubmitChecks())
        return;
    if (text(dictRusult_, "isNeedPayPassword") == "Y")
        checkZhiFuMiMa();
    else
        submitOrderWithPassword(false);
}

bool TLFJNBTTianXieDingDanVC::passesSubmitChecks()
{
    if (!isConsigneeComplete(dictRusult_.value("address", Json()))) {
        showAlertWithTitle("提示", "请填写收货人信息");
        return false;
    }
    if (!dictRusult_.contains("paymentMethodDesc")) {
        showAlertWithTitle("提示", "请选择支付方式");
        return false;
    }
    return true;
}

void TLFJNBTTianXieDingDanVC::checkZhiFuMiMa()
{
    askForPayPassword(dictRusult_, *this, self<TLFJNBTTianXieDingDanVC>(), setPayPasswordTag,
        [weakScreen = weakSelf<TLFJNBTTianXieDingDanVC>()] {
            if (auto screen = weakScreen.lock())
                screen->showBalanceAlertView();
        });
}

void TLFJNBTTianXieDingDanVC::showBalanceAlertView()
{
    auto screen = self<TLFJNBTTianXieDingDanVC>();
    auto content = std::make_shared<UIView>();
    content->initWithFrame(CGRectMake(0, 0, 270, 155));
    content->setBackgroundColor(UIColor::whiteColor());
    labelIn(*content, CGRectMake(15, 20, 16, 16), "<", UIFont::systemFontOfSize(16), grey(51));
    buttonIn(*content, CGRectMake(15, 20, 16, 16), { screen, &TLFJNBTTianXieDingDanVC::zhiFuMiMaFanHui_Btn });
    labelIn(*content, CGRectMake(73, 20, 128, 16), "途洛账户支付密码", UIFont::systemFontOfSize(16), grey(51));
    imageIn(*content, CGRectMake(233, 18, 22, 22), "icon_wenhao");
    buttonIn(*content, CGRectMake(233, 18, 22, 22), { screen, &TLFJNBTTianXieDingDanVC::guanYu_Btn });
    labelIn(*content, CGRectMake(20, 55, 230, 12), "使用优惠券、余额等需要输入支付密码", UIFont::systemFontOfSize(12),
        grey(153));
    auto box = std::make_shared<UIImageView>();
    box->initWithFrame(CGRectMake(10, 81, 250, 32));
    if (auto image = UIImage::imageNamed("box_duan"))
        box->setImage(image->stretchableImageWithLeftCapWidth(120, 0));
    box->userInteractionEnabled = true;
    content->addSubview(box);
    zhiFuMiMaField = std::make_shared<UITextField>();
    zhiFuMiMaField->initWithFrame(CGRectMake(10, 0, 240, 32));
    zhiFuMiMaField->setPlaceholder("请输入支付密码");
    zhiFuMiMaField->secureTextEntry = true;
    zhiFuMiMaField->returnKeyType = UIReturnKeyType::Done;
    zhiFuMiMaField->setClearButtonMode(UITextFieldViewMode::WhileEditing);
    zhiFuMiMaField->delegate = screen;
    box->addSubview(zhiFuMiMaField);
    auto forget = labelIn(
        *content, CGRectMake(178, 128, 72, 12), "忘记支付密码", UIFont::systemFontOfSize(12), rgb(0x00, 0x66, 0xcc));
    buttonIn(*content, forget->frame(), { screen, &TLFJNBTTianXieDingDanVC::wangJiZhiFuMiMa_Btn });

    input_Password_Alert = std::make_shared<TLCusomAlertView>();
    input_Password_Alert->initWithContentView(content, std::nullopt, std::nullopt, false, screen, "确认使用", {});
    input_Password_Alert->tag = payPasswordTag;
    input_Password_Alert->noAutoCloseView = true;
    input_Password_Alert->alertFootToKeyBoardTopHeight = 50;
    input_Password_Alert->setClickGrayBackGroundViewDisAppear(true);
    input_Password_Alert->setRegestKeyBoardNSNotificationCenter(true);
    input_Password_Alert->show();
    zhiFuMiMaField->becomeFirstResponder();
}

void TLFJNBTTianXieDingDanVC::slidePasswordAlert(bool away, std::function<void()> completion)
{
    auto alert = input_Password_Alert;
    if (!alert) {
        if (completion)
            completion();
        return;
    }
    if (away && zhiFuMiMaField)
        zhiFuMiMaField->resignFirstResponder();
    auto frame = alert->frame();
    frame.origin.y = away ? DeviceProfile::shared().screenHeight : 0;
    UIView::animateWithDuration(
        slideSeconds, [alert, frame] { alert->setFrame(frame); },
        [completion = std::move(completion)](bool) {
            if (completion)
                completion();
        });
}

void TLFJNBTTianXieDingDanVC::confirmPassword()
{
    if (!input_Password_Alert || !zhiFuMiMaField)
        return;
    if (TLBExtension::tlSpaceTrim(zhiFuMiMaField->text()).empty()) {
        showToastWithView(input_Password_Alert, std::string("请输入支付密码"));
        return;
    }
    slidePasswordAlert(true, [weakScreen = weakSelf<TLFJNBTTianXieDingDanVC>()] {
        auto screen = weakScreen.lock();
        if (!screen || !screen->zhiFuMiMaField)
            return;
        screen->password = screen->zhiFuMiMaField->text();
        screen->submitOrderWithPassword(true);
    });
}

void TLFJNBTTianXieDingDanVC::zhiFuMiMaFanHui_Btn(UIControl&)
{
    slidePasswordAlert(true, [weakScreen = weakSelf<TLFJNBTTianXieDingDanVC>()] {
        auto screen = weakScreen.lock();
        if (!screen)
            return;
        screen->giveUp_Alert = std::make_shared<TLCusomAlertView>();
        screen->giveUp_Alert->initWithContentView(
            nullptr, std::nullopt, "确认放弃使用优惠券、余额等？", false, screen, "取消", { "确定" });
        screen->giveUp_Alert->setButtonTitleColor(rgb(239, 48, 48), 1);
        screen->giveUp_Alert->tag = giveUpTag;
        screen->giveUp_Alert->noAutoCloseView = true;
        screen->giveUp_Alert->show();
    });
}

void TLFJNBTTianXieDingDanVC::guanYu_Btn(UIControl&)
{
    slidePasswordAlert(true, [weakScreen = weakSelf<TLFJNBTTianXieDingDanVC>()] {
        auto screen = weakScreen.lock();
        if (!screen)
            return;
        auto content = std::make_shared<UIView>();
        content->initWithFrame(CGRectMake(0, 0, 270, 145));
        content->setBackgroundColor(UIColor::whiteColor());
        labelIn(*content, CGRectMake(20, 20, 16, 16), "<", UIFont::systemFontOfSize(16), grey(51));
        buttonIn(*content, CGRectMake(20, 20, 16, 16), { screen, &TLFJNBTTianXieDingDanVC::guanYu_back_Btn });
        labelIn(*content, CGRectMake(85, 20, 120, 16), "关于支付密码", UIFont::systemFontOfSize(16), grey(51));
        std::string about = "支付密码是保障账户中的优惠券或余额等资产安全的重要手段，需要用户在使用优惠券、余额等资产"
                            "进行支付时输入。";
        auto size = FillOrderRowSupport::textSize(about, 15, 228, NSLineBreakMode::ByWordWrapping);
        auto label
            = labelIn(*content, CGRectMake(20, 56, 228, size.height), about, UIFont::systemFontOfSize(15), grey(51));
        label->numberOfLines = 0;
        screen->guanYu_Alert = std::make_shared<TLCusomAlertView>();
        screen->guanYu_Alert->initWithContentView(content, std::nullopt, std::nullopt, false, screen, std::nullopt, {});
        screen->guanYu_Alert->tag = aboutTag;
        screen->guanYu_Alert->show();
    });
}

void TLFJNBTTianXieDingDanVC::guanYu_back_Btn(UIControl&)
{
    if (guanYu_Alert) {
        guanYu_Alert->dismiss();
        guanYu_Alert = nullptr;
    }
    slidePasswordAlert(false, [weakScreen = weakSelf<TLFJNBTTianXieDingDanVC>()] {
        if (auto screen = weakScreen.lock(); screen && screen->zhiFuMiMaField)
            screen->zhiFuMiMaField->becomeFirstResponder();
    });
}

void TLFJNBTTianXieDingDanVC::wangJiZhiFuMiMa_Btn(UIControl&)
{
    slidePasswordAlert(true, [weakScreen = weakSelf<TLFJNBTTianXieDingDanVC>()] {
        auto screen = weakScreen.lock();
        if (!screen)
            return;
        if (screen->input_Password_Alert)
            screen->input_Password_Alert->dismiss();
        auto modify = std::make_shared<TLModifyPayPasswordVC>();
        modify->isSetPayPassword = false;
        screen->pushScreen(modify);
    });
}

std::optional<bool> TLFJNBTTianXieDingDanVC::textFieldShouldReturn(UITextField& field)
{
    field.resignFirstResponder();
    return true;
}

void TLFJNBTTianXieDingDanVC::submitOrderWithPassword(bool withPassword)
{
    if (isSubmitting())
        return;
    Json params { { "orderRemark", "" }, { "allowGiftOutOfStock", allowGiftOutOfStock } };
    if (withPassword) {
        auto encrypted = encryptedPayPassword(password);
        if (!encrypted) {
            showAlertWithTitle("提示", "请输入支付密码");
            return;
        }
        params["payPassword"] = *encrypted;
    }
    params["extendParams"] = extendParams();

    auto request = std::make_shared<TLFPuTongSubmitOrder>();
    auto current
        = keepAsLatestRequest(self<TLFJNBTTianXieDingDanVC>(), &TLFJNBTTianXieDingDanVC::requestSubmitOrder_, request);
    // The pay password goes only over verified HTTPS.
    request->reqWithViewParamsUrlIsHTTPS(
        view(), params, request->getStrRequestURL(), true,
        [current, weakRequest = std::weak_ptr(request)](TLBaseDataRequest&) {
            auto request = weakRequest.lock();
            auto screen = current();
            if (request && screen)
                screen->handleSubmitSuccess(request->idHandleredResult);
        },
        [current, weakRequest = std::weak_ptr(request)](TLBaseDataRequest&) {
            auto request = weakRequest.lock();
            auto screen = current();
            if (request && screen)
                screen->handleSubmitFailure(request->idHandleredResult);
        });
}

void TLFJNBTTianXieDingDanVC::handleSubmitSuccess(const Json& reply)
{
    auto orderId = text(reply, "orderId");
    // A success without an order cannot be paid: it is a failure.
    if (orderId.empty()) {
        showToastWithMessage(std::string("网络请求失败,请检查你的网络"));
        return;
    }
    clearRememberedReferee();
    showToastWithMessage(std::string("提交成功"));
    pushScreen(cashier(orderId, "购物流程:普通:填写订单", Json()));
}

void TLFJNBTTianXieDingDanVC::handleSubmitFailure(const Json& reply)
{
    if (!reply.is_object())
        return;
    auto weakScreen = weakSelf<TLFJNBTTianXieDingDanVC>();
    if (text(reply, "isSuccess") == "N"
        && showGoodsRefusal(reply, weakScreen, { "建议您使用 途洛快递 或 删除商品", "建议您删除以下商品 或 更改地址" }))
        return;
    showGiftOutOfStockQuestion(reply, weakScreen);
}

void TLFJNBTTianXieDingDanVC::alertViewDidDismissWithButtonIndex(UIAlertView& alert, long buttonIndex)
{
    if (alert.tag != giftOutOfStockTag || buttonIndex != 1)
        return;
    allowGiftOutOfStock = "Y";
    auto sender = TLBButton::getWithFrame(CGRectZero);
    submitOrderBtnClick(*sender);
}

void TLFJNBTTianXieDingDanVC::customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex)
{
    auto protectedSelf = self<TLFJNBTTianXieDingDanVC>();
    switch (alert.tag) {
    case setPayPasswordTag:
        if (buttonIndex == 1)
            pushScreen(setPayPasswordScreen(dictRusult_));
        else
            isUseBalanceFlag_ = false;
        break;
    case payPasswordTag:
        confirmPassword();
        break;
    case giveUpTag:
        if (giveUp_Alert) {
            giveUp_Alert->dismiss();
            giveUp_Alert = nullptr;
        }
        if (buttonIndex == 0) {
            slidePasswordAlert(false, [weakScreen = weakSelf<TLFJNBTTianXieDingDanVC>()] {
                if (auto screen = weakScreen.lock(); screen && screen->zhiFuMiMaField)
                    screen->zhiFuMiMaField->becomeFirstResponder();
            });
        } else if (input_Password_Alert) {
            input_Password_Alert->dismiss();
            input_Password_Alert = nullptr;
        }
        break;
    default:
        break;
    }
}
