#include "platform/kits/PaymentKits.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

#include <utility>

TULO_REGISTER_CLASS(BestpaySDK)
TULO_REGISTER_CLASS(UPPaymentControl, TULO_SHARED(&UPPaymentControl::defaultControl))

namespace {

struct BestpayRecord {
    std::vector<std::string> calls;
    std::optional<Json> scriptedResult;
};

BestpayRecord& bestpayRecord()
{
    static BestpayRecord record;
    return record;
}

}

void BestpaySDK::processOrderWithPaymentResult(const std::string& url, PaymentResultBlock standbyCallback)
{
    auto& record = bestpayRecord();
    record.calls.push_back("processOrderWithPaymentResult:" + url);
    if (record.scriptedResult && standbyCallback)
        standbyCallback(*record.scriptedResult);
}

std::vector<std::string> BestpaySDK::calls() { return bestpayRecord().calls; }

void BestpaySDK::setScriptedResult(std::optional<Json> result) { bestpayRecord().scriptedResult = std::move(result); }

void BestpaySDK::resetForTesting() { bestpayRecord() = {}; }

Ref<UPPaymentControl> UPPaymentControl::defaultControl()
{
    static const auto instance = std::make_shared<UPPaymentControl>();
    return instance;
}

void UPPaymentControl::handlePaymentResult(const std::string& url, CompletionBlock completeBlock)
{
    _calls.push_back("handlePaymentResult:" + url);
    if (scriptedResult && completeBlock)
        completeBlock(scriptedResult->first, scriptedResult->second);
}

void UPPaymentControl::resetForTesting()
{
    _calls.clear();
    scriptedResult.reset();
}
