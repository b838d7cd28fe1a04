#pragma once

#include "src/catalog/Forward.h"
#include "src/foundation/SBModel.h"

#include <cstdint>
#include <string>
#include <vector>

// One second-level section of the category pane.
class TL_FLErJIModel : public SBModel {
    TULO_OBJECT(TL_FLErJIModel, SBModel)
public:
    // Seeds goodsTypeList with one empty tile, which tells the mapper the element class.
    TL_FLErJIModel();

    std::string goodsTypeId;
    // 1 goods-type tiles (picture and name), 2 brand tiles (picture only); 0 when the reply has none.
    std::int32_t brandCategorys { 0 };
    // "最近使用" marks the section of recently opened categories.
    std::string goodsTypeName;
    std::vector<Ref<TL_FLSanJIModel>> goodsTypeList;
};
