#include "src/finance/qianhe/TLMQHPublic.h"

#include "src/finance/centre/FinanceEnvelope.h"
#include "src/network/ServiceHosts.h"

#include "platform/core/NSDate.h"
#include "platform/core/NSDateFormatter.h"

#include <nlohmann/json.hpp>

namespace {

// The device's local time to the second, so that two sends within one second carry the same envelope.
std::string qianHeRequestTime()
{
    NSDateFormatter format;
    format.setDateFormat("yyyyMMddHHmmss");
    return format.stringFromDate(NSDate::date());
}

}

std::string TLMQHPublic::aesKey() { return ServiceHosts::setting("TLMQHPublic.aesKey"); }

std::string TLMQHPublic::signSalt()
{
    return ServiceHosts::setting(
        FinanceEnvelope::usesTestKeys() ? "TLMQHPublic.signSalt.test" : "TLMQHPublic.signSalt.production");
}

std::string TLMQHPublic::servicesURL()
{
    return ServiceHosts::setting("TLComJinRongURL.qianHe.production") + "/zerobuy/api.do";
}

Json TLMQHPublic::getQHRequestEncryptDict(const Json& params)
{
    return FinanceEnvelope::buildAt(params, aesKey(), signSalt(), std::string("0.1"), qianHeRequestTime());
}

Json TLMQHPublic::getQHResponseDecryptAES(const Json& encResInfo)
{
    auto opened = FinanceEnvelope::open(encResInfo, aesKey());
    return opened.is_object() || opened.is_array() ? opened : Json();
}

std::optional<std::string> TLMQHPublic::getQHRequestEncryptStr(const Json& text)
{
    if (!text.is_string())
        return std::nullopt;
    return FinanceEnvelope::seal(text.get<std::string>(), aesKey());
}
