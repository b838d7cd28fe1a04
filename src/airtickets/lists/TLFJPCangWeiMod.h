#pragma once

#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

class TLFJPYouHuiMod;

// One cabin fare of a flight: class "Y", "C" or "F", its sub-cabin, seats, discount in percent of the full fare,
// the adult, child and infant fares, the store's member fares and the offers.
class TLFJPCangWeiMod : public SBModel {
    TULO_OBJECT(TLFJPCangWeiMod, SBModel)
public:
    // The offers start with one prototype element for the reply mapping.
    TLFJPCangWeiMod();

    std::string gys;
    std::string gyh;
    std::string c;
    std::string zc;
    long long sy { 0 };
    long long zk { 0 };
    long long zkkz { 0 };
    double etj { 0 };
    double yej { 0 };
    double crj { 0 };
    double adFareTulo { 0 };
    std::string adTuloCode;
    double chFareTulo { 0 };
    long long jcyj { 0 };
    std::vector<Ref<TLFJPYouHuiMod>> yh;
};
