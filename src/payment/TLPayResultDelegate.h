#pragma once

#include "platform/core/Json.h"

#include <string>

// What receives the result of a payment from the pay dispatcher: a dictionary with "resultId" ("1" paid, "2"
// failed, "3" cancelled), "result", and the order's "payId", "payType" and "orderId"; null when the dispatcher had
// nothing to report.
class TLPayResultDelegate {
public:
    virtual ~TLPayResultDelegate() = default;
    virtual void payResult(const Json& result) = 0;
};

// A pay page that hears the store refuse the pay order it asked for, with the store's words (the order is paid,
// cancelled, its time to pay ran out, or the store knows no such order): nothing on the page can pay it any more, so
// the page keeps the words where it offered its ways to pay. The dispatcher asks its delegate for this by a cast.
class TLPayRefusalListener {
public:
    virtual ~TLPayRefusalListener() = default;
    virtual void payRefused(const std::string& words) = 0;
};
