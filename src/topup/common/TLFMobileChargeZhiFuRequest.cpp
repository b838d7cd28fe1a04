#include "src/topup/common/TLFMobileChargeZhiFuRequest.h"

#include "src/analytics/tables/TLFMCMaiMa.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/topup/common/TLMCService.h"
#include "src/topup/common/TLMMCErrorInf.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Registration.h"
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

std::optional<std::string> TLFMobileChargeZhiFuRequest::alertMessageFor(const TLMMobileChargeZhiFuModel& model)
{
    if (model.pable == 1 && model.ostat == 1)
        return std::nullopt;
    if (model.ostat >= 2 && model.ostat <= 5)
        return "订单已成功支付";
    return "订单支付超时，请重新充值";
}

void TLFMobileChargeZhiFuRequest::openCashier(const Ref<UINavigationController>& nav, const std::string& orderId,
    long long ots, long long orderSource, long long pageType, const std::string& buyNum, long long pamt,
    const std::string& prop27)
{
    TLBCommonTool::sendMessageToPodManager("TLMMCManager",
        "pushTLFCashierVCFromNav:orderId:source:orderSource:orderDate:fromFillOrder:pageType:buyNum:totalPrice:"
        "orderNo:fromOrder:pro27:",
        { Value(nav), Value(orderId), Value(2LL), Value(orderSource), Value(ots), Value(2LL), Value(pageType),
            Value(buyNum), Value(TLMCService::yuanOfFen(pamt)), Value(orderId), Value("Y"), Value(prop27) });
}

void TLFMobileChargeZhiFuRequest::checkOrderOfScreen(const Ref<SBViewController>& screen,
    Ref<TLFMobileChargeZhiFuRequest>& request, const std::string& orderId, long long ots, long long kind,
    std::function<void(const Ref<TLMMobileChargeZhiFuModel>&)> keep)
{
    if (!screen)
        return;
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
        [weakScreen, orderId, ots, kind, keep](TLBaseDataRequest& reply, long long) {
            auto strongScreen = weakScreen.lock();
            if (!strongScreen)
                return;
            auto model = static_cast<TLFMobileChargeZhiFuRequest&>(reply).modelZhiFu;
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
            openCashier(strongScreen->navigationController(), orderId, ots, kind == 0 ? 8 : 9, kind == 0 ? 1 : 2, "1",
                model->pamt, strongScreen->prop27);
        },
        [weakScreen](TLBaseDataRequest& reply, long long) {
            auto strongScreen = weakScreen.lock();
            if (!strongScreen)
                return;
            auto message = TLMMCErrorInf::getErrorMessageWithReq(
                5, static_cast<TLFMobileChargeZhiFuRequest&>(reply).intResPonseCOde, strongScreen, strongScreen);
            if (!message.empty())
                strongScreen->showToastWithView(strongScreen->view(), message);
        },
        [](TLBaseDataRequest&) {});
}
