/*
 * Sends a pay-step record as a request of its own, registered with RequestsInFlight from before
 * the send until it ends or a newer record replaces it.
 */
#include "src/payment/TLPayStepLogStatistics.h"

#include "src/network/RequestsInFlight.h"
#include "src/network/SBRequest.h"
#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLPayStepLogStatistics)

void TLPayStepLogStatistics::payStepLogStatistics(const Json& record)
{
    if (!record.is_object())
        return;
    // Nothing here clears the field when a request ends, so this also runs for a finished one.
    if (reqPayStepLog) {
        reqPayStepLog->cancelRequest();
        RequestsInFlight::release(*reqPayStepLog);
        reqPayStepLog = nullptr;
    }
    reqPayStepLog = std::make_shared<SBRequest>();
    reqPayStepLog->setReqUrl(TLComUtilReqURL::getDefaultUrl() + "/mobile/pay/paysteplog/paysteplog.jsp");
    reqPayStepLog->setReqParams(record);
    RequestsInFlight::hold(reqPayStepLog);
    // The answer is not read.
    auto ended = [](TLBaseDataRequest& request) { RequestsInFlight::release(request); };
    // All three endings release the request; one left out would keep it held after that ending.
    reqPayStepLog->reqSuccess([ended](TLBaseDataRequest& request, long long) { ended(request); },
        [ended](TLBaseDataRequest& request, long long) { ended(request); }, ended);
}
