#pragma once

#include "platform/core/NSObject.h"
#include "platform/ui/UIAlertView.h"

#include <string>

class SBViewController;
class TLCWQDPassWordView;
class TLRJRBookCheckCode;

// The booking check of a form: the check that sends the SMS code, the code pop-up and the two wallet gates (no wallet
// opens the first binding, too small a balance the deposit card list). The form is the pop-up's pay target and owns
// the submit. Main thread only; the request blocks hold the coordinator and the form weakly.
class TLMJRBookResultDB : public NSObject, public UIAlertViewDelegate {
    TULO_OBJECT(TLMJRBookResultDB, NSObject)
public:
    static constexpr const char* noWalletMessage = "亲~只有开通稳钱袋用户才可以预约哦！是否现在开通？";
    static constexpr const char* lowBalanceMessage = "亲~您的稳钱袋余额不足，是否去充值？";

    // The form must answer TLDWQDPayTarget.
    void initWithSuperVC(const Ref<SBViewController>& form);
    // A check for the amount: isOnlyCheck asks another code (type "2"), otherwise the first one (type "3"). The same
    // amount while the pop-up's countdown runs shows the pop-up again without a request.
    void req_JinRongBook_Check(const std::string& amount, bool isOnlyCheck);
    // The pop-up for the amount, or the login sheet first.
    void showPayViewWithAmount(const std::string& amount);
    // False when it raised a wallet-gate alert ("1" or "2"), true when the caller shows the service's message.
    bool alertWQDStateWithErrorCode(const std::string& failType);
    void hiddenWQDPopView();
    std::string strCode() const;
    const std::string& strYuYueId() const { return _strYuYueId; }

    void tldOp_loginSuccessAndWillDismiss();
    void alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex) override;

    WeakRef<SBViewController> vcSuper;
    Ref<TLCWQDPassWordView> viewWQDPop;
    Ref<TLRJRBookCheckCode> reqCheck;
    std::string strPayAmount;
    std::string strFailCode;
    std::string strPageName;

private:
    std::string _strYuYueId;
};

namespace TLJRBookAmount {
// "预约金额%0.2f元" of the amount text, in decimal so that twelve digits stay exact.
std::string line(const std::string& amount);
}
