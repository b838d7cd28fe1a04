/*
 * Asks the service to check a product for the current user and opens the details of the reply. The
 * success and failure handlers both end in openReply, so modCheckInf is renewed or cleared either
 * way.
 */
#include "src/finance/centre/TLRJRPackageCheck.h"

#include "src/account/TLFUserInfo.h"
#include "src/finance/centre/TLJRPublicUnit.h"
#include "src/finance/centre/TLMJRCheckResult.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRJRPackageCheck)

std::string TLRJRPackageCheck::getStrRequestURL() { return TLJRPublicUnit::servicesURL(); }

Json TLRJRPackageCheck::getDicParam()
{
    auto user = TLFUserInfo::shared();
    // Without a user, userNo is sent as empty text, not left out.
    return TLJRPublicUnit::getJRRequestEncryptDict(Json { { "reqType", "P800000003" }, { "packageNo", strPackageNo },
        { "userNo", user ? user->profileID : std::string() }, { "packageType", strPackageType } });
}

void TLRJRPackageCheck::handleReqSuccResult()
{
    TLJRBaseRequest::handleReqSuccResult();
    openReply();
}

void TLRJRPackageCheck::handleReqFailResult()
{
    TLJRBaseRequest::handleReqFailResult();
    openReply();
}

void TLRJRPackageCheck::openReply()
{
    auto reply = idHandleredResult.is_object() ? idHandleredResult.value("encReqInfo", Json()) : Json();
    auto opened = TLJRPublicUnit::getJRResponseDecryptAES(reply);
    // A reply that does not open into an object clears modCheckInf, so an earlier check's result
    // is not taken for this one.
    if (!opened.is_object()) {
        modCheckInf = nullptr;
        return;
    }
    auto result = std::make_shared<TLMJRCheckResult>();
    result->toSelf(opened);
    modCheckInf = result;
}
