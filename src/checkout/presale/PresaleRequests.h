#pragma once

#include "src/network/SBRequest.h"

#include <string>

// The presale fill order's requests. Parameters come from the sender, and replies are read by the sender from
// idHandleredResult.

// Builds the presale order ({"skuID", "goodsNo", "preSellPromoItem", "buyCount", "orderModifying"}).
class TLYSTXDD_TianXieDingDanRequest : public SBRequest {
    TULO_OBJECT(TLYSTXDD_TianXieDingDanRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
};
// The consignees offered for the presale order: "addressList" and "currentAddress".
class TLYSTXDD_AddressListRequest : public SBRequest {
    TULO_OBJECT(TLYSTXDD_AddressListRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
};
// The buyer's profile, with the points the red-coupon row reads.
class TLYSTXDD_UserProfileARequest : public SBRequest {
    TULO_OBJECT(TLYSTXDD_UserProfileARequest, SBRequest)
public:
    std::string getStrRequestURL() override;
};
// Withdraws the account balance from the presale order.
class TLYSTXDD_CancelVirtualAccountPayRequest : public SBRequest {
    TULO_OBJECT(TLYSTXDD_CancelVirtualAccountPayRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
};
// Submits the presale order; the sender gives submitOrderURL.
class TLYSTXDD_SubmitOrderRequest : public SBRequest {
    TULO_OBJECT(TLYSTXDD_SubmitOrderRequest, SBRequest)
};
// Applies the account balance ({"vPayAmount"}); the sender gives virtualAccountPayURL.
class TLYSTXDD_VirtualAccountPayRequest : public SBRequest {
    TULO_OBJECT(TLYSTXDD_VirtualAccountPayRequest, SBRequest)
};

namespace PresaleRequests {

std::string submitOrderURL();
// HTTPS when the app supports it on the store's own hosts; only the scheme changes.
std::string virtualAccountPayURL();

}
