#pragma once

#include "src/finance/centre/TLJRBaseRequest.h"

#include <string>

class TLMJRBookCheck;
class TLMJRBookInf;
class TLMJRBookSubmit;

// The booking form's requests, each sent to the finance service with the user's profile id. An empty property is
// left out of what is sent.

// The form's data ("P900000001"), for a booking again (yuyueId) or a new one.
class TLRJRBookFillOrder : public TLJRBaseRequest {
    TULO_OBJECT(TLRJRBookFillOrder, TLJRBaseRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    std::string yuyueId;
    Ref<TLMJRBookInf> modJRBook;
};

// The check of an amount that sends the SMS code ("P900000002"). enumType 3 asks the first code of a booking or a
// cancel, 2 another one; any value outside 1-3 sends no "type". Refusals fill the model too (the wallet gates).
class TLRJRBookCheckCode : public TLJRBaseRequest {
    TULO_OBJECT(TLRJRBookCheckCode, TLJRBaseRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;
    void handleReqFailResult() override;

    std::string yuyueAmount;
    std::string yuyueId;
    long long enumType { 0 };
    Ref<TLMJRBookCheck> modCheck;
};

// The booking itself ("P900000003") with the SMS code. Refusals fill the model too; only a booking made takes the
// product type sent, which the result screen titles itself by.
class TLRJRBookSubmit : public TLJRBaseRequest {
    TULO_OBJECT(TLRJRBookSubmit, TLJRBaseRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;
    void handleReqFailResult() override;

    std::string yuyueAmount;
    std::string packageType;
    std::string period;
    std::string userYield;
    std::string yuyueId;
    std::string messageNum;
    Ref<TLMJRBookSubmit> modSubmit;
};

namespace TLJRBookReply {
// The decrypted business data of the request's reply; null when there is none or it is not a dictionary.
Json opened(const Json& handledResult);
// The parameters with the empty texts left out, sealed in the finance envelope.
Json sealed(Json params);
}
