#pragma once

#include "src/foundation/SBModel.h"
#include "src/network/SBRequest.h"

#include <functional>
#include <optional>
#include <string>

class SBViewController;
class UINavigationController;

// Whether an unpaid top-up order may still be paid, and for how much (`pamt`, fen). `ostat` is the order state:
// 1 waiting for payment, 2 top-up in progress, 3 completed, 4 top-up failed, 5 partly topped up, 6 cancelled.
class TLMMobileChargeZhiFuModel : public SBModel {
    TULO_OBJECT(TLMMobileChargeZhiFuModel, SBModel)
public:
    long long tsrp { 0 };
    int rpco { 0 };
    int pable { 0 };
    int pamt { 0 };
    long long payrms { 0 };
    int ostat { 0 };
    std::string poid;
    int paytype { 0 };
};

// "orderpaid": the pay check that the order lists and details run before they reopen the cashier.
class TLFMobileChargeZhiFuRequest : public SBRequest {
    TULO_OBJECT(TLFMobileChargeZhiFuRequest, SBRequest)
public:
    TLFMobileChargeZhiFuRequest();

    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;
    void handleReqFailResult() override;

    // Nothing when the order may be paid now (the cashier opens); otherwise the alert's message.
    static std::optional<std::string> alertMessageFor(const TLMMobileChargeZhiFuModel& model);
    // The pay check of a phone-credit (kind 0), data (1) or game (2) order screen, on the screen's request (made
    // on first use): a payable order goes to the cashier with `buyNum`, any other answer to an alert whose
    // delegate is the screen (when it is one), a failure to its toast (from the game table for a game). `keep`
    // receives each reply first. Nothing reaches a screen that has gone.
    static void checkOrderOfScreen(const Ref<SBViewController>& screen, Ref<TLFMobileChargeZhiFuRequest>& request,
        const std::string& orderId, long long ots, long long kind, const std::string& buyNum,
        std::function<void(const Ref<TLMMobileChargeZhiFuModel>&)> keep);

    Ref<TLMMobileChargeZhiFuModel> modelZhiFu;
    std::string strOid;
    std::string strOts;
    int intResPonseCOde { 0 };
    std::string strFailReason;
};
