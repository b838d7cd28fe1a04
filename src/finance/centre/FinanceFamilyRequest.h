#pragma once

#include "src/finance/centre/TLJRBaseRequest.h"

#include <string>

// The base of a product family's requests (fixed income, bill): each posts the family's envelope of its service
// parameters to the one finance endpoint, and reads its business data from the reply's "encReqInfo". A family
// names its envelope; a send whose envelope could not be built is never made.
class FinanceFamilyRequest : public TLJRBaseRequest {
    TULO_OBJECT(FinanceFamilyRequest, TLJRBaseRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;

    // The reply's "encReqInfo" opened; null when it is missing or does not open.
    Json openedReply() const;
    // A text of a reply in clear ("serverTime", "resDesc"); "" when missing or not a text.
    std::string clearText(const char* key) const;

protected:
    // The service parameters, "reqType" included.
    virtual Json serviceParams() const { return Json::object(); }
    // The family's envelope of the parameters.
    virtual Json envelope(const Json& params) const;
    // The family's decryption of "encReqInfo".
    virtual Json decrypt(const Json& encReqInfo) const;
};
