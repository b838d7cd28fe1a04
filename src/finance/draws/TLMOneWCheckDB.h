#pragma once

#include "platform/core/NSObject.h"

#include <functional>
#include <optional>
#include <string>

class SBViewController;
class TLMOneWCheck;
class TLROneWCheck;

// The purchase check of a draw for one screen, held weakly. Nobody logged in: the login sheet comes first and the
// stored check goes out once the login succeeds. One check at a time: a new one cancels the pending one, whose
// block then never runs. A failure toasts the service's text on the screen; the block hears only replies that
// came as successes (a refusal among them, enablePlaceOrder other than "1"). Main thread.
class TLMOneWCheckDB : public NSObject {
    TULO_OBJECT(TLMOneWCheckDB, NSObject)
public:
    // The check and its serverTime; the check is nothing for a reply without one.
    using CheckBlock = std::function<void(const Ref<TLMOneWCheck>& check, const std::string& serverTime)>;

    void initWithSuperVC(const Ref<NSObject>& screen);
    // A goods card's pre-check sends no count and no amount.
    void reqCheckGoodWithCode(const std::string& packageNo, const std::optional<std::string>& buyCount,
        const std::optional<std::string>& buyMoney, CheckBlock result);
    void tldOp_loginSuccessAndWillDismiss();

    Ref<TLROneWCheck> reqGoodCheck;
    WeakRef<SBViewController> vcSuper;
    std::string strPackageNo;
    std::optional<std::string> strBuyCount;
    std::optional<std::string> strBuyMoney;
    CheckBlock blockCheckSuccess;
};
