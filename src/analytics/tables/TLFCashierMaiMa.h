#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <string>

// Tracks the cashier: the order-success page (the order's purchase record) when it follows a fill order, the
// cashier page when an existing order is paid, and the pay-channel taps. The cashier reply model is read by
// its property names (cashierHeadInfo with orderTypeName, orderType and payWayDesc).
class TLFCashierMaiMa final : public NSObject {
    TULO_OBJECT(TLFCashierMaiMa, NSObject)
public:
    static Ref<TLFCashierMaiMa> cashierMaiMa(
        Ref<NSObject> model, const Json& orderId, const Json& maimaDict, const Json& source, const Json& prop27);

    // Records the order-success page name and sends the order-success state.
    void sendStateMaiMa();
    // Sends the cashier page state; the recorded page name stays as it is.
    void sendStateMaiMa4MyTulo();
    // The pay-channel action under the recorded order-success page name (empty when none was recorded).
    void sendActionMaiMa(const Json& payChannel);
    // The recorded order-success page name, or "" before the first order-success state.
    std::string currentPageName() const { return strPageName_; }

    // Order kind code "8" is a physical-card order, "9" an electronic-card order, anything else ordinary. The
    // source is not sent.
    static void sendStateOrderSuc(const Json& dictionary, const Json& orderTypeName, const Json& payMethod,
        const Json& orderId, const Json& prop27, const Json& strSource, const Json& type);
    static void sendActionOrderSuc(const Json& name, const Json& payType, const Json& dictionary);

    Ref<NSObject> modelCashier;
    Json strOrderId;
    Json prop27;
    Json strSource;
    Json dictMaima;

private:
    std::string strPageName_;
};
