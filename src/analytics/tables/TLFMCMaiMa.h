#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

// Tracks the top-up module: phone credit, mobile data and game top-up, from the home pages and banners
// through fill order, cashier and pay success to the order lists and details of the account area. The shared
// instance remembers which kind the user is buying, for the pages the kinds share. Charge types: 0 phone
// credit, 1 mobile data, 2 game; a row given any other type sends nothing. Null texts are written as empty
// texts. Main thread.
class TLFMCMaiMa final : public NSObject {
    TULO_OBJECT(TLFMCMaiMa, NSObject)
public:
    // Made on the first call, also when several threads make it at once; lives for the process.
    static Ref<TLFMCMaiMa> shareMCMMObj();
    // The shared instance's charge type: whatever its last writer set, 0 at first.
    static long currentChargeType();
    // Puts the shared charge type back to 0.
    static void resetForTesting();

    // The phone home opened from "主页" also records where it was opened from; the game home has no prop27.
    static void stateMobileChargeMainWithProp27(const Json& prop27, long chargeType);
    // A banner tap: page type 1 is the kind's top-up home, any other its pay-success page. Position counts
    // from 1.
    static void trackMobileChargeMainWithType(long chargeType, long page, long pageType);
    static void stateMobileChargeGetCouponWithProp27(const Json& prop27);
    static void stateMobileChargeHelpWithProp27(const Json& prop27);
    static void stateMobileChargeGameHelp();

    static void stateMobileChargeFillOrderWithProp27(const Json& prop27, long chargeType);
    // The purchase is recorded unless the order is paid from the order list (fromOrder "Y").
    static void stateMobileChargeShouYinTaiWithType(long chargeType, const Json& buyNum, const Json& totalPrice,
        const Json& orderNo, const Json& fromOrder, const Json& prop27);
    // Pay type "1" is online, "2" balance, any other both; the game page records neither prop27 nor pay way.
    static void stateMobileChargePaySuccessWithProp27(const Json& prop27, const Json& payType, long chargeType);
    // Phone and data only (type 0 or 1).
    static void stateMobileChargeOrderSuccessWithProp27(const Json& prop27, const Json& productPrice,
        const Json& payNum, const Json& operatorAndphoneNum, bool fromOrder, long chargeType);
    // The previous page and the charge type are not recorded.
    static void stateMobileChargeGameOrderSuccessWithProp27(const Json& prop27, const Json& gameId, const Json& buyNum,
        const Json& mianZhi, const Json& orderNo, const Json& gameName, const Json& quFu, const Json& fangshi,
        bool fromOrder, long chargeType);

    static void stateMobileChargeOrderListWithProp27(const Json& prop27);
    static void stateMobileChargeGameOrderListWithProp27(const Json& prop27);
    static void stateMobileChargeOrderDetailWithProp27(const Json& prop27);
    static void stateMobileChargeGameOrderDetailWithProp27(const Json& prop27);

    // 0 phone credit, 1 mobile data, 2 game top-up.
    long enumChargeType { 0 };
};
