/*
 * Pairs a sponsor's data with the request that fetches it by company number.
 */
#pragma once

#include "src/finance/crowdfunding/TLZCBaseRequest.h"
#include "src/foundation/SBModel.h"

#include <string>

// A crowdfunding sponsor: name, description, logo, counts and contacts.
class TLMZCSponsorInfModel : public SBModel {
    TULO_OBJECT(TLMZCSponsorInfModel, SBModel)
public:
    std::string companyNm;
    std::string companyDesc;
    std::string companyImgPath;
    // This count and the two below are kept as text; convert them before doing arithmetic.
    std::string supplierCount;
    std::string supportCount;
    std::string attentionCount;
    std::string companyConnPhone;
    std::string companyEmail;
};

// A sponsor by its company number ("10000014"). No member is sent.
class TLRZCSponsorInfRequest : public TLZCBaseRequest {
    TULO_OBJECT(TLRZCSponsorInfRequest, TLZCBaseRequest)
public:
    void handleReqSuccResult() override;

    // Set before sending; an empty number is sent as it is.
    std::string strCompanyNo;
    // Null until a successful reply has been handled.
    Ref<TLMZCSponsorInfModel> modelZCSponsorInfo;

protected:
    std::string reqType() const override { return "10000014"; }
    Json ownParams() const override { return Json::object({ { "companyNo", strCompanyNo } }); }
    bool sendsUserNo() const override { return false; }
};
