#include "src/payment/TLPayStepLogStatistics.h"

#include "src/network/SBRequest.h"
#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <mutex>
#include <vector>

TULO_REGISTER_CLASS(TLPayStepLogStatistics)

namespace {

// The pipeline lets a request whose last owner goes away end its transfer, but a record must still go out when its
// sender is dropped right after the call; the records in flight are held here until they end.
struct PayStepRecordsInFlight {
    std::mutex mutex;
    std::vector<Ref<TLBaseDataRequest>> requests; // Guarded by mutex.

    void hold(const Ref<TLBaseDataRequest>& request)
    {
        std::lock_guard lock(mutex);
        requests.push_back(request);
    }

    void release(const TLBaseDataRequest& request)
    {
        Ref<TLBaseDataRequest> released; // Dropped outside the lock.
        std::lock_guard lock(mutex);
        auto found = std::find_if(requests.begin(), requests.end(), [&](auto& held) { return held.get() == &request; });
        if (found == requests.end())
            return;
        released = std::move(*found);
        requests.erase(found);
    }
};

PayStepRecordsInFlight& payStepRecordsInFlight()
{
    static auto* records = new PayStepRecordsInFlight;
    return *records;
}

}

void TLPayStepLogStatistics::payStepLogStatistics(const Json& record)
{
    if (!record.is_object())
        return;
    if (reqPayStepLog) {
        reqPayStepLog->cancelRequest();
        payStepRecordsInFlight().release(*reqPayStepLog);
        reqPayStepLog = nullptr;
    }
    reqPayStepLog = std::make_shared<SBRequest>();
    reqPayStepLog->setReqUrl(TLComUtilReqURL::getDefaultUrl() + "/mobile/pay/paysteplog/paysteplog.jsp");
    reqPayStepLog->setReqParams(record);
    payStepRecordsInFlight().hold(reqPayStepLog);
    // The answer is not read.
    auto ended = [](TLBaseDataRequest& request) { payStepRecordsInFlight().release(request); };
    reqPayStepLog->reqSuccess([ended](TLBaseDataRequest& request, long long) { ended(request); },
        [ended](TLBaseDataRequest& request, long long) { ended(request); }, ended);
}
