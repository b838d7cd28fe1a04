#pragma once

#include "src/finance/centre/TLMJRVipCMSDB.h"

// The banner pictures of the fixed-income product list, from the family's promotion page.
class TLFGSAdReq : public TLFJRFamilyAdReq {
    TULO_OBJECT(TLFGSAdReq, TLFJRFamilyAdReq)
public:
    TLFGSAdReq();
};
