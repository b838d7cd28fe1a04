// Submitting the overseas order: the checks of the submit button, the pay-password dialogue with its give-up and
// help pages, the refusals the server can give and the hand-off to the cashier.

#include "src/checkout/overseas/TLFHaiWaiGouTXDingDanVC.h"

#include "src/checkout/fillorder/FillOrderRowSupport.h"
#include "src/checkout/fillorder/FillOrderSubmission.h"
#include "src/checkout/fillorder/PayPasswordPrompt.h"
#include "src/checkout/options/DeliveryRecords.h"
#include "src/checkout/overseas/OverseasRequests.h"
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

constexpr const char* networkFailure = "网络请求失败,请检查你的网络";

}

void TLFHaiWaiGouTXDingDanVC::submitOrderBtnClick(UIControl&)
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

bool TLFHaiWaiGouTXDingDanVC::passesSubmitChecks()
{
    if (!isConsigneeComplete(dictRusult_.value("address", Json()))) {
        showAlertWithTitle("", "请填写收货人信息");
        return false;
    }
    if (!dictRusult_.contains("paymentMethodDesc")) {
        showAlertWithTitle("", "请选择支付方式");
        return false;
    }
    return true;
}

void TLFHaiWaiGouTXDingDanVC::checkZhiFuMiMa()
{
    askForPayPassword(dictRusult_, *this, self<TLFHaiWaiGouTXDingDanVC>(), setPayPasswordTag,
        [weakScreen = weakSelf<TLFHaiWaiGouTXDingDanVC>()] {
            if (auto screen = weakScreen.lock())
                screen->showBalanceAlertView();
        });
}

bool TLFHaiWaiGouTXDingDanVC::isSubmitting() const
{
    return requestSubmitOrder != nullptr || (passwordPrompt && passwordPrompt->isShown());
}

void TLFHaiWaiGouTXDingDanVC::showBalanceAlertView()
{
    passwordPrompt
        = PayPasswordPrompt::make(*this, [weakScreen = weakSelf<TLFHaiWaiGouTXDingDanVC>()](const std::string& typed) {
              if (auto screen = weakScreen.lock()) {
                  screen->password = typed;
                  screen->submitOrderWithPassword(true);
              }
          });
    passwordPrompt->show();
}

void TLFHaiWaiGouTXDingDanVC::submitOrderWithPassword(bool withPassword)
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
    params["businessType"] = text(paramsBusinessType, "businessType");
    params["extendParams"] = extendParams();

    auto request = std::make_shared<TLFHaiWaiGouSubmitOrder>();
    auto current
        = keepAsLatestRequest(self<TLFHaiWaiGouTXDingDanVC>(), &TLFHaiWaiGouTXDingDanVC::requestSubmitOrder, request);
    request->setIsNotShowToastView(true);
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

Json TLFHaiWaiGouTXDingDanVC::zuHeShouYinTaiMaiMa() const { return Json { { "products", joined(maryTXDDProducts) } }; }

void TLFHaiWaiGouTXDingDanVC::handleSubmitSuccess(const Json& reply)
{
    auto orderId = text(reply, "orderId");
    // A success without an order cannot be paid: it is a failure.
    if (orderId.empty()) {
        handleSubmitFailure(reply);
        return;
    }
    clearRememberedReferee();
    showToastWithMessage(std::string("提交成功"));
    bool hasProducts = maryTXDDProducts.is_array() && !maryTXDDProducts.empty();
    pushScreen(cashier(orderId, "购物流程:海外购:填写订单", hasProducts ? zuHeShouYinTaiMaiMa() : Json()));
}

void TLFHaiWaiGouTXDingDanVC::handleSubmitFailure(const Json& reply)
{
    // A network failure shows nothing; the user can submit again.
    if (!reply.is_object())
        return;
    auto weakScreen = weakSelf<TLFHaiWaiGouTXDingDanVC>();
    if (showGoodsRefusal(
            reply, weakScreen, { "建议您返回购物车重新选择或修改配送方式", "建议您返回购物车重新选择或更改地址" })
        || showGiftOutOfStockQuestion(reply, weakScreen))
        return;
    auto code = text(reply, "failCode");
    auto reason = text(reply, "failReason");
    if (isGoBackCode(code) || code == giftRemovedCode) {
        bool isGift = code == giftRemovedCode;
        auto alert = std::make_shared<TLCusomAlertView>();
        alert->initWithContentView(nullptr,
            isGift ? std::optional<std::string>("无货或下架赠品将被移除") : std::nullopt, reason, false,
            self<TLFHaiWaiGouTXDingDanVC>(), isGift ? "返回购物车" : "取消", { isGift ? "继续提交" : "返回购物车" });
        alert->tag = std::stol(code);
        alert->show();
        return;
    }
    showToastWithMessage(reason.empty() ? std::string(networkFailure) : reason);
}

void TLFHaiWaiGouTXDingDanVC::resubmit()
{
    auto sender = TLBButton::getWithFrame(CGRectZero);
    submitOrderBtnClick(*sender);
}

void TLFHaiWaiGouTXDingDanVC::alertViewDidDismissWithButtonIndex(UIAlertView& alert, long buttonIndex)
{
    if (alert.tag != giftOutOfStockTag || buttonIndex != 1)
        return;
    allowGiftOutOfStock = "Y";
    resubmit();
}

void TLFHaiWaiGouTXDingDanVC::customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex)
{
    auto protectedSelf = self<TLFHaiWaiGouTXDingDanVC>();
    auto sender = TLBButton::getWithFrame(CGRectZero);
    switch (alert.tag) {
    case setPayPasswordTag:
        if (buttonIndex == 1)
            pushScreen(setPayPasswordScreen(dictRusult_));
        break;
    case 10300010:
        if (buttonIndex == 0)
            btnBackClick(*sender);
        else
            resubmit();
        break;
    case 10300000:
    case 10300001:
    case 10300020:
    case 10300030:
        if (buttonIndex == 1)
            btnBackClick(*sender);
        break;
    default:
        break;
    }
}
