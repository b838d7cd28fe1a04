#pragma once

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/wallet/TLFWQDPayReq.h"
#include "src/foundation/SBModel.h"

class TLMYBPSecondSendModel;
class UIView;

// How a paid card is named: "%@储蓄卡" for a debit card ("010"), "%@信用卡" for a credit card ("020"), empty otherwise.
std::string cashierCardText(const std::string& bankName, const std::string& cardType);

// The code of the SMS the cashier sends for a bound card: its transaction number, the resend wait and the time.
class TLMYBPSecondSendModel : public SBModel {
    TULO_OBJECT(TLMYBPSecondSendModel, SBModel)
public:
    std::string transNo;
    std::string countDown;
    std::string rtnTime;
};

// Asks the cashier to text a code to the phone the bank holds for a bound card.
class TLFSecondSendCodeRequest : public TLFWQDPayBaseReq {
    TULO_OBJECT(TLFSecondSendCodeRequest, TLFWQDPayBaseReq)
public:
    void handleReqSuccResult() override;

    std::string strCardSerial;
    Ref<TLMYBPSecondSendModel> modelSecondSend;

protected:
    std::string path() const override;
    std::vector<std::string> pairs() const override;
};

// Pays an order with a card and the code texted for it (a bound card, or the first payment of a new one). Success
// is the pipeline's with a holding signature; a failure keeps the reply's words in strResDesc.
class TLRYBPPayRequest : public TLFWQDPayBaseReq {
    TULO_OBJECT(TLRYBPPayRequest, TLFWQDPayBaseReq)
public:
    void handleReqSuccResult() override;
    void handleReqFailResult() override;
    // As the cashier's screens send it: their HTTP type, 30 seconds, the indicator on the view, no pipeline toast,
    // and the member while one is logged in.
    void prepareForScreen(const Ref<UIView>& indicatorView);
    // The words a screen shows for a failed payment.
    std::string failureText() const;

    std::string strUserNo;
    std::string strValidateCode;
    std::string strCardSerial;
    std::string strTransNo;
    std::string strPayModel;
    std::string strResDesc;

protected:
    std::string path() const override;
    std::vector<std::string> pairs() const override;
};

// Whether the finance service holds the order paid, by its order check ("failType" "3"): `then` hears true or false,
// and nothing-known (the check got nothing) as false. For a payment whose answer was lost, which the bank may have
// taken: the screen reads this before it says the payment failed.
void cashierReadOrderPaid(const std::string& orderNo, const std::string& orderType, const Ref<UIView>& indicator,
    std::function<void(bool isPaid)> then);

// Sends a filled payment for a cashier screen, which keeps it in `slot` (cancelling the one it replaces) and marks
// the run in its `isPaying`: a superseded payment's reply does nothing; a reply with a failure reason, or a failure,
// shows its words through `toast(screen, text)`; a clean reply calls `paid(screen)`.
template <class Screen, class Toast, class Paid>
void cashierSendPay(const Ref<Screen>& screen, Ref<TLRYBPPayRequest> Screen::*slot,
    const Ref<TLRYBPPayRequest>& request, Toast toast, Paid paid)
{
    if ((*screen).*slot)
        ((*screen).*slot)->cancelRequest();
    (*screen).*slot = request;
    screen->isPaying = true;
    auto current = financeWhileCurrent(screen, slot, request);
    // However the payment's send ends, an expired session included, the screen may pay again.
    request->addBlockRequestEnded([current] {
        if (auto strongScreen = current())
            strongScreen->isPaying = false;
    });
    request->send(
        [current, slot, toast, paid](TLBaseDataRequest&, long long) {
            auto strongScreen = current();
            if (!strongScreen)
                return;
            strongScreen->isPaying = false;
            auto reason = ((*strongScreen).*slot)->strFailReason;
            if (!reason.empty()) {
                toast(*strongScreen, reason);
                return;
            }
            paid(*strongScreen);
        },
        [current, toast, paid](TLBaseDataRequest& failed, long long) {
            auto strongScreen = current();
            if (!strongScreen)
                return;
            strongScreen->isPaying = false;
            auto text = static_cast<TLRYBPPayRequest&>(failed).failureText();
            // The bank may have taken a payment whose answer was lost: the order is read before anything is said.
            if (failed.failure().readAgainIfLost([&] {
                    WeakRef<Screen> weakScreen = strongScreen;
                    cashierReadOrderPaid(strongScreen->strOrderNo, strongScreen->strOrderType, strongScreen->view(),
                        [weakScreen, toast, paid, text](bool isPaid) {
                            auto screen = weakScreen.lock();
                            if (!screen)
                                return;
                            if (isPaid)
                                paid(*screen);
                            else
                                toast(*screen, text);
                        });
                }))
                return;
            toast(*strongScreen, text);
        },
        nullptr);
}
