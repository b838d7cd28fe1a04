#pragma once

#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

class Decimal;
class TLFJPYouHuiMod;

// One cabin fare of a flight: class "Y", "C" or "F", its sub-cabin, seats, discount in percent of the full fare,
// the adult, child and infant fares, the store's member fares and the offers.
class TLFJPCangWeiMod : public SBModel {
    TULO_OBJECT(TLFJPCangWeiMod, SBModel)
public:
    // The offers start with one prototype element for the reply mapping.
    TLFJPCangWeiMod();

    // A fare in whole yuan, the fraction cut toward zero as "%d" cuts it, read as a decimal so that no fare the reply
    // gives is out of range (1e99 keeps all its digits); a fare no decimal holds (infinite, NaN) counts as 0.
    static Decimal wholeYuan(double fare);
    // "￥" and the whole yuan of the fare.
    static std::string yuanText(double fare);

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
