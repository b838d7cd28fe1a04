/*
 * Declares the paged wealth list request: intStartIndex is set before sending, and modLiCaiList is
 * read after a success.
 */
#pragma once

#include "src/finance/centre/TLJRBaseRequest.h"

class TLMLiCaiListInf;

// The wealth list ("P800000004"), opened into modLiCaiList.
class TLRJRLiCaiList : public TLJRBaseRequest {
    TULO_OBJECT(TLRJRLiCaiList, TLJRBaseRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    long intStartIndex { 1 };
    Ref<TLMLiCaiListInf> modLiCaiList;
};
