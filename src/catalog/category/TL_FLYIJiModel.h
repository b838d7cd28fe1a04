#pragma once

#include "src/catalog/Forward.h"
#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

// One first-level category of the category tab, with the banner above its first section.
class TL_FLYIJiModel : public SBModel {
    TULO_OBJECT(TL_FLYIJiModel, SBModel)
public:
    // Sent as "catalogID" to fetch the category's sections.
    std::string goodsTypeId;
    std::string goodsTypeName;
    std::string goodsTypeLongName;
    // The banner: picture, share text, page and page title. The second-level reply replaces them.
    std::string imageUrl;
    std::string shareDesc;
    std::string activityHtmlUrl;
    std::string activityTitle;
    // The sections once loaded: the tab's in-memory cache, not a reply field.
    std::vector<Ref<TL_FLErJIModel>> maryData;
};
