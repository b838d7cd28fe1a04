#pragma once

#include "platform/core/Json.h"

// What the older order detail tells the list it came from after it changed an order: {"orderId", "shippingId",
// "operateType"} with "1" deleted, "2" receipt confirmed and "3" cancelled, as texts. Main thread.
class TLDingDanXiangQingVCDelegate {
public:
    // The selector by which screens reached by name receive the report.
    static constexpr const char* shuaXinLieBiaoSelector = "shuaXinLieBiao:";

    virtual ~TLDingDanXiangQingVCDelegate() = default;
    virtual void shuaXinLieBiao(const Json& operation) = 0;
};
