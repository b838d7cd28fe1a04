/*
 * Asks for the summary of a paid order and opens the encrypted reply into modelJROrder. Both
 * outcomes run the base handler first and then share openReply, so the model is replaced after a
 * failure too.
 */
#include "src/finance/centre/TLRJRPaySuccessRequest.h"

#include "src/account/TLFUserInfo.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLJRPublicUnit.h"
#include "src/finance/centre/TLMJRPaySuccessModel.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRJRPaySuccessRequest)

std::string TLRJRPaySuccessRequest::getStrRequestURL() { return TLJRPublicUnit::servicesURL(); }

Json TLRJRPaySuccessRequest::getDicParam()
{
    Json params { { "reqType", "P200000008" }, { "orderNo", strOrderNo } };
    // Without a logged-in user the request still goes out, with no "userNo".
    if (financeUserLoggedIn()) {
        if (auto user = TLFUserInfo::shared())
            params["userNo"] = user->profileID;
    }
    static constexpr const char* queryTypes[] { "001", "002", "004", "005" };
    // The check keeps the index inside the table: 2 gives "004", while 4 or -1 adds nothing.
    if (enmuType >= 0 && enmuType < 4)
        params["queryType"] = queryTypes[enmuType];
    return TLJRPublicUnit::getJRRequestEncryptDict(params);
}

void TLRJRPaySuccessRequest::handleReqSuccResult()
{
    TLJRBaseRequest::handleReqSuccResult();
    openReply();
}

void TLRJRPaySuccessRequest::handleReqFailResult()
{
    TLJRBaseRequest::handleReqFailResult();
    openReply();
}

void TLRJRPaySuccessRequest::openReply()
{
    auto reply = idHandleredResult.is_object() ? idHandleredResult.value("encReqInfo", Json()) : Json();
    auto opened = TLJRPublicUnit::getJRResponseDecryptAES(reply);
    auto model = std::make_shared<TLMJRPaySuccessModel>();
    model->toSelf(opened);
    model->noteReply(opened);
    // Assigned last, so modelJROrder never points to a half-filled model.
    modelJROrder = model;
}
