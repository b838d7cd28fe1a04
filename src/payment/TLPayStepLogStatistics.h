#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

class SBRequest;

// Posts one pay-step record per payment outcome and ignores the answer. The record is a log: it changes no order.
// One object is used from one thread; a second record through it cancels the first if that is still running.
class TLPayStepLogStatistics : public NSObject {
    TULO_OBJECT(TLPayStepLogStatistics, NSObject)
public:
    // Posts the record exactly as given; anything but a dictionary posts nothing.
    void payStepLogStatistics(const Json& record);

    Ref<SBRequest> reqPayStepLog;
};
