#pragma once

#include "src/foundation/SBModel.h"

#include "platform/core/Json.h"

#include <string>

// The record of the group-buy category reply: the top-level categories (the channel takes the children of the
// first), a category's id and name, and the sort options. The arrays hold plain dictionaries.
class TLMTGCategary : public SBModel {
    TULO_OBJECT(TLMTGCategary, SBModel)
public:
    Json categoryList = Json::array();
    Json childCategoryList = Json::array();
    std::string categoryId;
    std::string categoryName;
    Json sortList = Json::array();
    std::string sortKey;
    std::string sortName;
    std::string isDefaultSort;
};
