#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"
#include "platform/ui/UIAlertView.h"

#include <string>

class SBViewController;
class TLFJPOrderPayCheckRequest;
class TLFJPReorderRequset;

// Asks the service, before an unpaid order is paid again, whether its price still holds: an unchanged price opens
// the payment confirmation; a changed one offers a new order at the new price, whose confirmation then opens and
// whose number the calling screen reloads with. The calling screen keeps this object and is held weakly. Prices
// compare as decimals. Main thread.
class TLFJPOrderWillPayCheck : public NSObject, public UIAlertViewDelegate {
    TULO_OBJECT(TLFJPOrderWillPayCheck, NSObject)
public:
    static constexpr const char* confirmationClassName = "TLFJPOrderSuccessVC";

    ~TLFJPOrderWillPayCheck() override;
    void initWithCurrentVC(const Ref<SBViewController>& screen, const Json& orderInfo);
    void checkOrder();
    void cancelRequest();
    // Pushes the confirmation of `orderID` (opened from an existing order) on the calling screen's navigation.
    void gotoPay();
    // Whether two prices ("1234.50", 1234.5, a missing one as 0) are the same amount.
    static bool isSamePrice(const Json& before, const Json& now);

    void alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex) override;

    WeakRef<SBViewController> currentVC;
    Json oldOrderInfo;
    std::string orderID;
    Json checkMDict;
    Json reOrderMDict;

private:
    void req_orders_valid_URL();
    void req_reOrder_URL();

    Ref<TLFJPOrderPayCheckRequest> _checkRequest;
    Ref<TLFJPReorderRequset> _reorderRequest;
};
