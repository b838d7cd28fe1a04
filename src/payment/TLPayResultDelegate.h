#pragma once

#include "platform/core/Json.h"

// What receives the result of a payment from the pay dispatcher: a dictionary with "resultId" ("1" paid, "2"
// failed, "3" cancelled), "result", and the order's "payId", "payType" and "orderId"; null when the dispatcher had
// nothing to report.
class TLPayResultDelegate {
public:
    virtual ~TLPayResultDelegate() = default;
    virtual void payResult(const Json& result) = 0;
};
