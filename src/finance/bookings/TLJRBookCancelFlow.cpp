/*
 * Runs a cancel in two steps that share reqSendMessage: the code request keeps its reply there,
 * and the cancel request later reads the booking id and amount from that reply. A successful code
 * reply builds or reuses viewCancle, and confirm takes the typed code from it. States from either
 * request go through report, which drops those without a state code. The screen is held weakly, so
 * sending a request and handling its reply both stop once it is gone.
 */
#include "src/finance/bookings/TLJRBookCancelFlow.h"

#include "src/account/TLFUserInfo.h"
#include "src/finance/bookings/TLMJRBookOrder.h"
#include "src/finance/bookings/TLRJRBookFillOrder.h"
#include "src/finance/bookings/TLRJRBookOrderListRequest.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/wallet/TLCWQDPassWordView.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

TULO_REGISTER_CLASS(TLJRBookCancelFlow)

namespace {

// An amount of "500.00" gives "取消金额：500.00元"; the text is inserted as received, with no number
// formatting.
std::string cancelAmountLine(const std::string& amount) { return "取消金额：" + amount + "元"; }

void showsIndicatorOver(TLBaseDataRequest& request, const Ref<UIView>& view)
{
    request.setReqMode(1);
    request.setHttpReqType(0);
    request.setNetHUDShowView(view);
    request.setCanCanCelForHUD(false);
    request.setCanClickNetViewForHUD(true);
    request.setIsMask(true);
}

// Gives an empty text when nobody is logged in or there is no shared user object.
std::string loggedInProfileID()
{
    auto user = TLFUserInfo::shared();
    return financeUserLoggedIn() && user ? user->profileID : std::string();
}

}

void TLJRBookCancelFlow::initWithScreen(const Ref<SBViewController>& screen) { vcSuper = screen; }

void TLJRBookCancelFlow::req_URL_SendMessage(const std::string& yuyueId, const std::string& leftAmount)
{
    auto screen = vcSuper.lock();
    if (!screen)
        return;
    // Kept so that sendAgain can repeat the request. sendAgain passes these same members by
    // reference, which makes both lines self-assignments, and std::string allows that.
    _yuyueId = yuyueId;
    _leftAmount = leftAmount;
    // The old request has to be cancelled before the pointer is replaced, since the flow keeps no
    // other reference to it.
    if (reqSendMessage)
        reqSendMessage->cancelRequest();
    reqSendMessage = std::make_shared<TLRJRBookCheckCode>();
    showsIndicatorOver(*reqSendMessage, screen->view());
    reqSendMessage->yuyueAmount = leftAmount;
    reqSendMessage->yuyueId = yuyueId;
    reqSendMessage->enumType = 3;
    auto isCurrent
        = financeWhileCurrent(self<TLJRBookCancelFlow>(), &TLJRBookCancelFlow::reqSendMessage, reqSendMessage);
    reqSendMessage->reqSuccess(
        [isCurrent](TLBaseDataRequest& done, long long) {
            auto strongSelf = isCurrent();
            auto screen = strongSelf ? strongSelf->vcSuper.lock() : nullptr;
            if (!screen)
                return;
            auto check = static_cast<TLRJRBookCheckCode&>(done).modCheck;
            if (!check)
                check = std::make_shared<TLMJRBookCheck>();
            // A reference to the member, so the pop-up created below is stored in viewCancle and
            // reused by the next code.
            auto& popUp = strongSelf->viewCancle;
            if (popUp) {
                // A reused pop-up may still be counting down for the previous code, so that stops
                // before the new countdown starts.
                popUp->stopTimeDown();
                popUp->setStrMoney(cancelAmountLine(check->yuyueLeftAmount));
            } else {
                popUp = std::make_shared<TLCWQDPassWordView>();
                popUp->initWithPay(screen, "请输入验证码", cancelAmountLine(check->yuyueLeftAmount), false);
                popUp->isChongFa = true;
            }
            popUp->clearAllContentInf();
            // atoll reads "60" as 60, and an empty or non-numeric text as 0.
            popUp->startTimeDown(std::atoll(check->countDown.c_str()), check->rtnTime);
            popUp->setStrTSMessage("验证码已发送至稳钱袋绑定手机:" + check->mobile);
            popUp->setHidden(false);
            screen->view()->addSubview(popUp);
        },
        [isCurrent](TLBaseDataRequest& done, long long) {
            auto strongSelf = isCurrent();
            auto screen = strongSelf ? strongSelf->vcSuper.lock() : nullptr;
            if (!screen)
                return;
            screen->showToastWithMessage(financeResDesc(done.idHandleredResult));
            // A refusal may still carry the booking's state. It is copied into the model a cancel
            // reply uses, so stateChanged receives one type from both requests.
            auto check = static_cast<TLRJRBookCheckCode&>(done).modCheck;
            if (!check || check->orderStatus.empty())
                return;
            auto state = std::make_shared<TLMJRBookCancleOrderModel>();
            state->orderStatus = check->orderStatus;
            state->orderStatusNm = check->orderStatusNm;
            state->showCancelOrderButton = check->showCancelOrderButton;
            state->showOrderMoreButton = check->showOrderMoreButton;
            strongSelf->report(state);
        },
        nullptr);
}

void TLJRBookCancelFlow::sendAgain() { req_URL_SendMessage(_yuyueId, _leftAmount); }

void TLJRBookCancelFlow::confirm()
{
    auto screen = vcSuper.lock();
    if (!screen)
        return;
    screen->view()->endEditing(true);
    // With no pop-up yet, the code counts as empty and the user gets the same toast as for a blank
    // field.
    auto code = viewCancle ? viewCancle->strCheckCode() : std::string();
    if (code.empty()) {
        screen->showToastWithMessage(std::string("请输入验证码"));
        return;
    }
    req_URL_CanCle_YuYueOrder(code);
}

void TLJRBookCancelFlow::req_URL_CanCle_YuYueOrder(const std::string& code)
{
    auto screen = vcSuper.lock();
    if (!screen || _isCancelling)
        return;
    // The id and amount come from the check reply rather than from _yuyueId and _leftAmount. The
    // blank check stands in when there is no reply, so the reads below never meet a null pointer.
    auto check
        = reqSendMessage && reqSendMessage->modCheck ? reqSendMessage->modCheck : std::make_shared<TLMJRBookCheck>();
    reqCancle = std::make_shared<TLRJRBookCancleOrderRequest>();
    showsIndicatorOver(*reqCancle, screen->view());
    reqCancle->setIsNotShowToastView(true);
    reqCancle->strYuYueId = check->yuyueId;
    reqCancle->strMessageNum = code;
    reqCancle->strYuYueAmount = check->yuyueLeftAmount;
    reqCancle->strUserNo = loggedInProfileID();
    // While this is set, another confirm returns at the top of this method. The ended block,
    // finished and the last block below each clear it, because a flag left set would block further
    // cancels on this flow.
    _isCancelling = true;
    auto isCurrent = financeWhileCurrent(self<TLJRBookCancelFlow>(), &TLJRBookCancelFlow::reqCancle, reqCancle);
    // However the cancel ends, an expired session included, the next tap may cancel.
    reqCancle->addBlockRequestEnded([isCurrent] {
        if (auto strongSelf = isCurrent())
            strongSelf->_isCancelling = false;
    });
    // Shared by success and failure, which differ only in the cancelled flag.
    auto finished = [isCurrent](TLBaseDataRequest& done, bool cancelled) {
        auto strongSelf = isCurrent();
        auto screen = strongSelf ? strongSelf->vcSuper.lock() : nullptr;
        if (!strongSelf)
            return;
        // Cleared before the screen is tested, so a missing screen can't leave the flow locked,
        // and before the callbacks, so a listener that asks isCancelling gets false.
        strongSelf->_isCancelling = false;
        if (!screen)
            return;
        auto& cancel = static_cast<TLRJRBookCancleOrderRequest&>(done);
        screen->showToastWithMessage(cancel.strResDesc);
        // Only a successful cancel drops the pop-up, and the next code then builds a new one.
        // After a refusal it stays for another try.
        if (cancelled && strongSelf->viewCancle) {
            strongSelf->viewCancle->removeFromSuperview();
            strongSelf->viewCancle = nullptr;
        }
        // Runs for refusals too when they carry a state. The listener hears the state first and
        // the end of the cancel second.
        if (cancel.modelCancle)
            strongSelf->report(cancel.modelCancle);
        if (strongSelf->cancelEnded)
            strongSelf->cancelEnded(cancelled);
    };
    WeakRef<TLJRBookCancelFlow> weakSelf = self<TLJRBookCancelFlow>();
    reqCancle->reqSuccess([finished](TLBaseDataRequest& done, long long) { finished(done, true); },
        [finished](TLBaseDataRequest& done, long long) { finished(done, false); },
        [weakSelf](TLBaseDataRequest&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->_isCancelling = false;
        });
}

void TLJRBookCancelFlow::report(const Ref<TLMJRBookCancleOrderModel>& state)
{
    if (!state || state->orderStatus.empty() || !stateChanged)
        return;
    // The block may release the screen's last reference to this flow, so this one keeps the
    // object, and the running block stored in it, alive until the call returns.
    auto protectedSelf = self<TLJRBookCancelFlow>();
    stateChanged(state);
}
