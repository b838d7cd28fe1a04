#pragma once

#include "src/finance/centre/TLMJRVipCMSDB.h"

// The banner pictures of the P2P product list, from the family's promotion page.
class TLFP2PAdReq : public TLFJRFamilyAdReq {
    TULO_OBJECT(TLFP2PAdReq, TLFJRFamilyAdReq)
public:
    TLFP2PAdReq();
};
