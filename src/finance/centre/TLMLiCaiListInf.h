#pragma once

#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

class TLMJRPackageInf;

// The wealth list: the products on offer across the families.
class TLMLiCaiListInf : public SBModel {
    TULO_OBJECT(TLMLiCaiListInf, SBModel)
public:
    TLMLiCaiListInf();

    std::vector<Ref<TLMJRPackageInf>> packageList;
    std::string channelTitle;
};
