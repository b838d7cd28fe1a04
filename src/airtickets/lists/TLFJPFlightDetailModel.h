#pragma once

#include "src/foundation/SBModel.h"

#include <cstdint>
#include <string>
#include <vector>

// An offer rule of the flat flight record.
class TLFJPCouponRuleModel : public SBModel {
    TULO_OBJECT(TLFJPCouponRuleModel, SBModel)
public:
    unsigned char l { 0 };
    int32_t z { 0 };
    std::string i;
    std::string g;
    unsigned char j { 0 };
};

// One flight with one chosen cabin as a flat record (airline and airport codes beside their names).
class TLFJPFlightDetailModel : public SBModel {
    TULO_OBJECT(TLFJPFlightDetailModel, SBModel)
public:
    // The offer rules start with one prototype element for the reply mapping.
    TLFJPFlightDetailModel();

    std::string gys;
    std::string gyh;
    std::string hkgsdm;
    std::string hkgs;
    std::string hbh;
    bool gx { false };
    std::string qfjcdm;
    std::string qfjc;
    std::string qfhzl;
    std::string qfsj;
    std::string ddjcdm;
    std::string ddjc;
    std::string ddhzl;
    std::string ddsj;
    std::string xcls;
    long long jjf { 0 };
    long long ryf { 0 };
    bool cs { false };
    std::string jxdm;
    long long jxdx { 0 };
    short jtcs { 0 };
    std::string c;
    std::string zc;
    long long sy { 0 };
    long long zk { 0 };
    long long etj { 0 };
    long long yej { 0 };
    long long gj { 0 };
    long long tuloj { 0 };
    std::vector<Ref<TLFJPCouponRuleModel>> yh;
};
