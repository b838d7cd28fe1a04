#pragma once

#include "src/finance/centre/TLJRBaseRequest.h"

#include <string>

class TLMP2PGSTouZiModel;
class TLMP2PGaiShuModel;

// The overview of one P2P package ("P200000002"). The reply opens into modelP2PGaiShu with the outer reply's server
// time, and each activity's line height worked out there, off the main thread, so that the table only sums them.
class TLFP2PGaiShuRequest : public TLJRBaseRequest {
    TULO_OBJECT(TLFP2PGaiShuRequest, TLJRBaseRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    // Points: the line height of an activity text in a list of `count`, as the product pages lay it out.
    static double activityHeight(const std::string& shortName, const std::string& name, size_t count);

    std::string strPackageNo;
    // "" without a login.
    std::string strUserNo;
    Ref<TLMP2PGaiShuModel> modelP2PGaiShu;
};

// The invest check of a package for the member ("P200000005"). A refusal that carries the package's figures opens
// into modelP2PTouZi as well, with the service's words; one without them leaves it unset.
class TLFP2PGSTouZiRequest : public TLJRBaseRequest {
    TULO_OBJECT(TLFP2PGSTouZiRequest, TLJRBaseRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;
    void handleReqFailResult() override;

    std::string strPackageNo;
    std::string strUserNo;
    Ref<TLMP2PGSTouZiModel> modelP2PTouZi;
};
