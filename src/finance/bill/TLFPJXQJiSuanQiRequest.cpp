/*
 * Sends the calculator's inputs as text and keeps the profit from the reply as text, so no
 * arithmetic happens here.
 */
#include "src/finance/bill/TLFPJXQJiSuanQiRequest.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFPJXQJiSuanQiRequest)

Json TLFPJXQJiSuanQiRequest::serviceParams() const
{
    Json params { { "orderAmount", strOrderAmount }, { "reqType", "P100000009" }, { "packageRate", strPackageRate },
        { "systemNo", "0002" }, { "version", "3.0" }, { "investPeriod", strInvestPeriod } };
    if (!strPackageNo.empty())
        params["packageNo"] = strPackageNo;
    return params;
}

void TLFPJXQJiSuanQiRequest::handleReqSuccResult()
{
    TLPJBaseRequest::handleReqSuccResult();
    auto opened = openedReply();
    // The object check has to come first, because value() throws on Json that is not an object. A
    // missing key gives null and ends as "".
    auto profit = opened.is_object() ? opened.value("userProfit", Json()) : Json();
    strUserProfit = profit.is_string() ? profit.get<std::string>() : std::string();
}
