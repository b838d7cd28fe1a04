#pragma once

#include "src/catalog/Forward.h"
#include "src/foundation/SBModel.h"

#include <string>

// One tile of a category section: a third-level goods type or a brand.
class TL_FLSanJIModel : public SBModel {
    TULO_OBJECT(TL_FLSanJIModel, SBModel)
public:
    // A goods category id, a brand category id, or (in a goods-type tile) a page URL beginning with "http".
    std::string goodsTypeId;
    std::string goodsTypeName;
    std::string goodsTypeImgUrl;
    // "Y": opening the goods type records it among the recent categories; entries read back carry "N".
    std::string categoryHiddenCode;
    // "海外购" marks an overseas-purchase category or brand.
    std::string isOverseas;
};
