#pragma once

#include "src/foundation/SBModel.h"
#include "src/network/SBRequest.h"

#include <string>
#include <vector>

class TLMADInfo : public SBModel {
    TULO_OBJECT(TLMADInfo, SBModel)
public:
    long long item { 0 };
    long long type { 0 };
    std::string title;
    std::string furl;
    std::string rurl;
};

// An ad group; type 5 is the one the top-up tabs read.
class TLMADItem : public SBModel {
    TULO_OBJECT(TLMADItem, SBModel)
public:
    long long grp { 0 };
    long long type { 0 };
    std::vector<Ref<TLMADInfo>> ads;
};

class TLMMobileAD : public SBModel {
    TULO_OBJECT(TLMMobileAD, SBModel)
public:
    std::vector<Ref<TLMADItem>> grps;
};

// "getADs": the ad groups of a numbered box of the top-up service.
class TLFMobileADRequest : public SBRequest {
    TULO_OBJECT(TLFMobileADRequest, SBRequest)
public:
    TLFMobileADRequest();

    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    // Also picks the box: 100 for phone credit, 102 otherwise (92 and 93 in a "UAT" environment).
    void setEnumChargeType(long long chargeType);

    long long enumChargeType { 0 };
    long long intBoxId { 100 };
    Ref<TLMMobileAD> modelAD;
};
