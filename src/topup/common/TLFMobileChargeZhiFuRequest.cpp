/*
 * Asks the top-up service whether an unpaid order can still be paid and acts on the answer for an
 * order screen. checkOrderOfScreen fills the screen's request and sets its callbacks; the reply
 * handlers turn the body into modelZhiFu, or a failure into a code and reason, and the callbacks
 * then open the cashier, raise an alert or show a toast.
 */
#include "src/topup/common/TLFMobileChargeZhiFuRequest.h"

#include "src/analytics/tables/TLFMCMaiMa.h"
#include "src/topup/common/TLMCService.h"
#include "src/topup/common/TLMMCErrorInf.h"
#include "src/topup/game/TLMMCGameErrorInf.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMMobileChargeZhiFuModel, TULO_PROPERTY(tsrp), TULO_PROPERTY(rpco), TULO_PROPERTY(pable),
    TULO_PROPERTY(pamt), TULO_PROPERTY(payrms), TULO_PROPERTY(ostat), TULO_PROPERTY(poid), TULO_PROPERTY(paytype))
TULO_REGISTER_CLASS(TLFMobileChargeZhiFuRequest, TULO_PROPERTY(strOid), TULO_PROPERTY(strOts),
    TULO_PROPERTY(intResPonseCOde), TULO_PROPERTY(strFailReason))

TLFMobileChargeZhiFuRequest::TLFMobileChargeZhiFuRequest() { setIsHttpsReq(true); }

std::string TLFMobileChargeZhiFuRequest::getStrRequestURL() { return TLMCService::url("/recharge/v3/app/orderpaid"); }

Json TLFMobileChargeZhiFuRequest::getDicParam() { return { { "oid", strOid }, { "ots", strOts } }; }

void TLFMobileChargeZhiFuRequest::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    auto model = std::make_shared<TLMMobileChargeZhiFuModel>();
    model->toSelf(TLMCService::replyBody(idHandleredResult));
    modelZhiFu = model;
}

void TLFMobileChargeZhiFuRequest::handleReqFailResult()
{
    SBRequest::handleReqFailResult();
    TLMCService::readFailure(idHandleredResult, intResPonseCOde, strFailReason);
}

// pable 1 with ostat 1 gives nothing, so the cashier opens. ostat 2 to 5 reads as already paid,
// even with pable 1. The rest, such as pable 0 with ostat 1, or ostat 6, reads as timed out.
std::optional<std::string> TLFMobileChargeZhiFuRequest::alertMessageFor(const TLMMobileChargeZhiFuModel& model)
{
    if (model.pable == 1 && model.ostat == 1)
        return std::nullopt;
    if (model.ostat >= 2 && model.ostat <= 5)
        return "订单已成功支付";
    return "订单支付超时，请重新充值";
}

void TLFMobileChargeZhiFuRequest::checkOrderOfScreen(const Ref<SBViewController>& screen,
    Ref<TLFMobileChargeZhiFuRequest>& request, const std::string& orderId, long long ots, long long kind,
    const std::string& buyNum, std::function<void(const Ref<TLMMobileChargeZhiFuModel>&)> keep)
{
    if (!screen)
        return;
    // The parameter refers to the caller's own Ref, so the object made here stays with the caller,
    // and later checks reuse it with the ids set below.
    if (!request)
        request = std::make_shared<TLFMobileChargeZhiFuRequest>();
    request->strOid = orderId;
    request->strOts = std::to_string(ots);
    request->setReqMode(1);
    request->setHttpReqType(1);
    request->setIsNotShowToastView(true);
    request->setNetHUDShowView(screen->view());
    request->setIsMask(true);
    request->setCanCanCelForHUD(false);
    request->setCanClickNetViewForHUD(true);
    WeakRef<SBViewController> weakScreen = screen;
    request->reqSuccess(
        [weakScreen, orderId, ots, kind, buyNum, keep](TLBaseDataRequest& reply, long long) {
            auto strongScreen = weakScreen.lock();
            if (!strongScreen)
                return;
            auto model = static_cast<TLFMobileChargeZhiFuRequest&>(reply).modelZhiFu;
            // Runs before the null check, so the callback has to cope with a null model.
            if (keep)
                keep(model);
            if (!model)
                return;
            if (auto message = alertMessageFor(*model)) {
                strongScreen->showAlertWithTitle(
                    "提示", *message, std::dynamic_pointer_cast<UIAlertViewDelegate>(strongScreen), 0, "确定", {});
                return;
            }
            TLFMCMaiMa::shareMCMMObj()->enumChargeType = kind;
            // For a game, kind 2, this gives orderSource 10 and pageType 3. The amount is pamt
            // from this reply, not a figure passed in by the screen, so the cashier shows what the
            // service says is due now.
            TLMCService::openCashier(strongScreen->navigationController(), orderId, ots, 8 + kind, 2, 1 + kind, buyNum,
                model->pamt, "Y", strongScreen->prop27);
        },
        [weakScreen, kind](TLBaseDataRequest& reply, long long) {
            auto strongScreen = weakScreen.lock();
            if (!strongScreen)
                return;
            auto code = static_cast<TLFMobileChargeZhiFuRequest&>(reply).intResPonseCOde;
            // Games look the code up under entry 10 of their own table, phone credit and data
            // under kind 5 of the shared one, so the same code can read differently.
            auto message = kind == 2 ? TLMMCGameErrorInf::getErrorMessageWithReq(10, code, strongScreen, strongScreen)
                                     : TLMMCErrorInf::getErrorMessageWithReq(5, code, strongScreen, strongScreen);
            // An empty message means there is nothing to show, as after a 401 in the shared table,
            // which has already dealt with the login.
            if (!message.empty())
                strongScreen->showToastWithView(strongScreen->view(), message);
        },
        [](TLBaseDataRequest&) {});
}
