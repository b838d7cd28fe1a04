#pragma once

#include "src/foundation/SBModel.h"
#include "src/product/Forward.h"

#include <string>
#include <vector>

// One row of the browsing history, filled from a row of the history store.
class TLMPTGDHistoryModel : public SBModel {
    TULO_OBJECT(TLMPTGDHistoryModel, SBModel)
public:
    std::string GOODSID;
    std::string GOODSNAME;
    std::string GOODSIMGURL;
    std::string SALEPRICE;
    std::string GOODSSHAREURL;
    std::string SKUID;
};
