#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <string>

// Names the second-level pages of the group-buy and flash-sale fill order and sends their page states; keeps
// the name of the last one it sent. Flow type 0 is flash sale, 1 group buy; page types 0 to 8 are consignee,
// delivery, invoice, payment, vouchers, goods list, address editing, new address and red coupons.
class TLFillOrderSecPageMaiMa final : public NSObject {
    TULO_OBJECT(TLFillOrderSecPageMaiMa, NSObject)
public:
    // A new tracker that has sent the page state.
    static Ref<TLFillOrderSecPageMaiMa> sendFillOrderBCLWithPageType(
        unsigned long flowType, unsigned long pageType, const Json& prop27);
    // Sends the page state, keeps its name and answers this tracker.
    Ref<TLFillOrderSecPageMaiMa> sendFillOrderBCLWithPageTypeSecondPageTypeProp27(
        unsigned long flowType, unsigned long pageType, const Json& prop27);

    // A new tracker that has sent the points-exchange action under the given name.
    static Ref<TLFillOrderSecPageMaiMa> sendHongQuanActionBCL(unsigned long flowType, const Json& actionName);
    Ref<TLFillOrderSecPageMaiMa> sendHongQuanActionBCLPageName(unsigned long flowType, const Json& actionName);

    std::string pageName;
};
