#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// One one-yuan draw: its package, name, picture, the chances sold and left, the price of a chance, its state
// ("020" open, "030" counting down to the reveal, "060" revealed) and the seconds to the reveal.
class TLMOneWGoodInf : public SBModel {
    TULO_OBJECT(TLMOneWGoodInf, SBModel)
public:
    std::string packageNo;
    std::string packageNm;
    std::string imgUrl;
    std::string apiPackageStat;
    std::string totalCount;
    std::string soldCount;
    std::string leftCount;
    std::string unitPrice;
    std::string leftTime;
    std::string winnerName;
};
