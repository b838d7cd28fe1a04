#pragma once

#include "src/finance/centre/TLMJRVipCMSDB.h"

// The banner pictures of the bill product list, from the family's promotion page.
class TLFPJAdReq : public TLFJRFamilyAdReq {
    TULO_OBJECT(TLFPJAdReq, TLFJRFamilyAdReq)
public:
    TLFPJAdReq();
};
