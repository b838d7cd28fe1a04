#pragma once

#include "src/network/SBRequest.h"

#include "platform/core/NSObject.h"

#include <functional>
#include <string>
#include <vector>

class TLMJRADImgMod;

// The banner of a product family's list: a plain store request for the family's promotion page, whose focus
// pictures become maryImgs. `firstTempletOnly` keeps to the page's first templet (the fixed-income page's way);
// otherwise every templet's pictures count, in page order. A failure leaves maryImgs as it was.
class TLFJRFamilyAdReq : public SBRequest {
    TULO_OBJECT(TLFJRFamilyAdReq, SBRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    std::string strKeyProms;
    bool firstTempletOnly { false };
    std::vector<Ref<TLMJRADImgMod>> maryImgs;
};

// The banner loader of a family's product list: bill ("010"), P2P ("020") and fixed income ("040") each have a
// banner page; other families have none and the block never runs. A new load cancels the family's running one.
// Main thread.
class TLMJRVipCMSDB : public NSObject {
    TULO_OBJECT(TLMJRVipCMSDB, NSObject)
public:
    void reqCMSInf(std::function<void()> done);

    std::string strPackageType;
    std::vector<Ref<TLMJRADImgMod>> aryImgs;
    Ref<SBRequest> reqPJAD;
    Ref<SBRequest> reqP2PAD;
    Ref<SBRequest> reqGSAD;
};
