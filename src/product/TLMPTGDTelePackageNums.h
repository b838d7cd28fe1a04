#pragma once

#include "src/foundation/SBModel.h"
#include "src/product/Forward.h"

#include "platform/core/Json.h"

#include <string>
#include <vector>

// One page of the selectable numbers of a contract phone.
class TLMPTGDTelePackageNums : public SBModel {
    TULO_OBJECT(TLMPTGDTelePackageNums, SBModel)
public:
    long long currentPage { 0 };
    long long totalPage { 0 };
    long long totalCount { 0 };
    Json numList; // The numbers (texts) of this page.
};
