#pragma once

#include "platform/core/NSObject.h"

#include <functional>
#include <string>

class SBViewController;
class TLCWQDPassWordView;
class TLMJRBookCancleOrderModel;
class TLRJRBookCancleOrderRequest;
class TLRJRBookCheckCode;

// The cancel of a booking with an SMS code, as the booking list and the booking detail run it: a check of type "3"
// for the booking's reserved amount sends the code into the pop-up, then the cancel goes with it. The screen is the
// pop-up's pay target (it answers TLDWQDPayTarget and forwards both buttons here) and hears every state the service
// reports. A new code cancels the code request before it; a confirm while a cancel runs is ignored, since the
// running one may already have cancelled. Main thread; the request blocks hold the flow weakly.
class TLJRBookCancelFlow : public NSObject {
    TULO_OBJECT(TLJRBookCancelFlow, NSObject)
public:
    using StateBlock = std::function<void(const Ref<TLMJRBookCancleOrderModel>& state)>;

    // The screen hosts the pop-up, the indicator and the toasts.
    void initWithScreen(const Ref<SBViewController>& screen);
    // A code for cancelling the booking (its id and the amount it still reserves).
    void req_URL_SendMessage(const std::string& yuyueId, const std::string& leftAmount);
    // Another code for the same booking.
    void sendAgain();
    // The pop-up's "确定": the cancel with the typed code, or the toast asking for one.
    void confirm();
    bool isCancelling() const { return _isCancelling; }

    // Every state the service reports for the booking (a refused code request's, a cancel's), with a state code.
    StateBlock stateChanged;
    // After each cancel reply, success or refusal.
    std::function<void(bool cancelled)> cancelEnded;

    WeakRef<SBViewController> vcSuper;
    Ref<TLRJRBookCheckCode> reqSendMessage;
    Ref<TLRJRBookCancleOrderRequest> reqCancle;
    Ref<TLCWQDPassWordView> viewCancle;

private:
    void req_URL_CanCle_YuYueOrder(const std::string& code);
    void report(const Ref<TLMJRBookCancleOrderModel>& state);

    std::string _yuyueId;
    std::string _leftAmount;
    bool _isCancelling { false };
};
