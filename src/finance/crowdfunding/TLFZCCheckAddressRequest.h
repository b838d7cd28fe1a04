#pragma once

#include "src/finance/crowdfunding/TLZCBaseRequest.h"

#include <string>

// Checks that a tier can be delivered to a consignee address ("10000018"); success or failure is the answer. It
// spells its system-number key "sysytemNo", as the service reads it, and sends no member.
class TLFZCCheckAddressRequest : public TLZCBaseRequest {
    TULO_OBJECT(TLFZCCheckAddressRequest, TLZCBaseRequest)
public:
    // Keeps the address and its province, city, district and town codes.
    void setDicAddress(const Json& address);

    std::string strPackageNo;
    std::string strGradeNo;
    Json dicAddress;
    std::string strProvAddressNo;
    std::string strCityAddressNo;
    std::string strCountyAddressNo;
    std::string strAddress4Code;

protected:
    std::string reqType() const override { return "10000018"; }
    Json ownParams() const override;
    bool sendsUserNo() const override { return false; }
    std::string systemNoKey() const override { return "sysytemNo"; }
};
