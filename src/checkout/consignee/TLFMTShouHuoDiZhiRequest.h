#pragma once

#include "src/checkout/Forward.h"
#include "src/network/SBRequest.h"

#include <optional>
#include <string>
#include <vector>

// The account address list ("/profile/addressList.jsp"). Each successful reply rebuilds maryDiZhi from its
// "addressList", on the request stack's background queue before the caller's block.
class TLFMTShouHuoDiZhiRequest : public SBRequest {
    TULO_OBJECT(TLFMTShouHuoDiZhiRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
    void handleReqSuccResult() override;

    std::vector<Ref<TLMMTShouHuoDiZhiListModel>> maryDiZhi;
};

// The same list for the product page's delivery-area panel, into its twin records.
class TLFProfileAddressListRq : public SBRequest {
    TULO_OBJECT(TLFProfileAddressListRq, SBRequest)
public:
    std::string getStrRequestURL() override;
    void handleReqSuccResult() override;

    std::vector<Ref<TLFAddressViewShouHuoDiZhiListModel>> maryDiZhi;
};

// The checkout address list ("/order/checkout/addressList.jsp"): parameters are the caller's; the caller reads
// "currentAddress" and "addressList" from the reply itself.
class TLFAddressListRequest : public SBRequest {
    TULO_OBJECT(TLFAddressListRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
};

// Deletes the address strId ("/profile/removeAddress.jsp", "id").
class TLFMTDelShouHuoDiZhiRequest : public SBRequest {
    TULO_OBJECT(TLFMTDelShouHuoDiZhiRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;

    // Unset sends "".
    std::optional<std::string> strId;
};

// Makes the address strId the default ("/profile/saveDefaultAddress.jsp", the id under "nikename"). The list
// sends it as a GET (request type 2).
class TLFMTSaveShouHuoDiZhiRequest : public SBRequest {
    TULO_OBJECT(TLFMTSaveShouHuoDiZhiRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;

    // Unset sends "".
    std::optional<std::string> strId;
};
