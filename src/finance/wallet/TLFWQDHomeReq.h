#pragma once

#include "src/network/SBRequest.h"

class TLMWQDHomeMod;

// The wallet service's requests: the mobile API over HTTPS, the wallet envelope on their own parameters.
class TLFWQDBaseReq : public SBRequest {
    TULO_OBJECT(TLFWQDBaseReq, SBRequest)
public:
    TLFWQDBaseReq();

    std::string getStrRequestURL() override;
    // The own parameters in the envelope.
    Json getDicParam() override;

protected:
    virtual std::string path() const { return {}; }
    virtual Json ownParameters() const { return Json::object(); }
};

// The user's wallet account: open or not, its figures, banner and holder.
class TLFWQDHomeReq : public TLFWQDBaseReq {
    TULO_OBJECT(TLFWQDHomeReq, TLFWQDBaseReq)
public:
    void handleReqSuccResult() override;

    Ref<TLMWQDHomeMod> modWQDHome;

protected:
    std::string path() const override { return "/profile/richTreasure/myRichAccount.jsp"; }
};
