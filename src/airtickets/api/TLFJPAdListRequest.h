#pragma once

#include "src/foundation/SBModel.h"
#include "src/network/SBRequest.h"

#include <string>
#include <vector>

// One advertisement of the air-ticket pages.
class TLFJPAdListModel : public SBModel {
    TULO_OBJECT(TLFJPAdListModel, SBModel)
public:
    long long aid { 0 };
    std::string name;
    std::string ts;
    std::string desc;
    std::string pul;
    // Empty or "#": no link.
    std::string plk;
    std::string wn;
    std::string cg;
    std::string fm;
    std::string dt;
    std::string pr;
};

// The advertisements of one slot ("app_syjdt" on the search home, "app_gg" on the pay success).
class TLFJPAdListRequest : public SBRequest {
    TULO_OBJECT(TLFJPAdListRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    std::string strCode;
    long long callFrom { 0 };
    std::vector<Ref<TLFJPAdListModel>> maryAdList;
};
