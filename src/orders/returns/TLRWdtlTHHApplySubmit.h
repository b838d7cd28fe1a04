/*
 * Declares the request that carries a filled application record to the store.
 */
#pragma once

#include "src/network/SBRequest.h"

class TLMWdtlTHHApplySubmit;

// The after-sales application: the record's non-empty fields.
class TLRWdtlTHHApplySubmit : public SBRequest {
    TULO_OBJECT(TLRWdtlTHHApplySubmit, SBRequest)
public:
    static constexpr const char* path = "/profile/return/newReturnRequestSubmit.jsp";

    std::string getStrRequestURL() override;
    Json getDicParam() override;

    // Set before getDicParam runs; the record is shared, so edits made until then are sent.
    Ref<TLMWdtlTHHApplySubmit> modelSubmit;
};
