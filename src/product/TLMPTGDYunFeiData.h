/*
 * Carries the freight and its description as texts, both empty until filled in.
 */
#pragma once

#include "src/foundation/SBModel.h"
#include "src/product/Forward.h"

#include <string>
#include <vector>

// The freight row's data.
class TLMPTGDYunFeiData : public SBModel {
    TULO_OBJECT(TLMPTGDYunFeiData, SBModel)
public:
    std::string strFee;
    std::string strFeeDesc;
};
