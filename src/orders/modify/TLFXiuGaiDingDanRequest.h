#pragma once

#include "src/network/SBRequest.h"

#include <string>

// Saves the modify-order screen's changes ("/profile/order/orderModify.jsp"); the caller passes the whole body,
// mobile numbers already encrypted. Its reply is the plain envelope.
class TLFXiuGaiDingDanRequest : public SBRequest {
    TULO_OBJECT(TLFXiuGaiDingDanRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
};
