#pragma once

#include "tests/checkout/fillorder/FillOrderScreens.h"

#include "platform/testing/ClassMethodStandIn.h"

#include <memory>
#include <string>
#include <vector>

// A recording cashier for the fill orders' hand-off: the model the cashier is made with, then the page name and
// the tracking dictionary it is given, in order.
class FillOrderCashierStandIn : public SBViewController {
    TULO_OBJECT(FillOrderCashierStandIn, SBViewController)
public:
    static std::vector<std::string>& log();
};

// The fill-order screens with the cashier replaced by the recording one, and their submission.
class FillOrderCashierTest : public FillOrderScreenTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Taps the screen's "提交订单".
    virtual void submit() = 0;
    // Submits and answers the body the submission sent; null when nothing was sent.
    Json submitted();
    void submitReply(const Json& body) { reply("/order/checkout/submitOrder.jsp", body); }

    static std::vector<std::string>& cashierLog() { return FillOrderCashierStandIn::log(); }

private:
    std::unique_ptr<ClassMethodStandIn> _cashier;
};
