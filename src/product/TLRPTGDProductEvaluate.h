#pragma once

#include "src/network/SBRequest.h"
#include "src/product/Forward.h"

#include <optional>
#include <string>

// Asks for the review digest of the goods.
class TLRPTGDProductEvaluate : public SBRequest {
    TULO_OBJECT(TLRPTGDProductEvaluate, SBRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;
    // A new modelAppraise from the reply's "appraiseInfo"; an empty reply leaves it absent.
    void handleReqSuccResult() override;

    std::optional<std::string> goodsNo;
    std::optional<std::string> skuID;
    Ref<TLMPTGDAppraise> modelAppraise;
};
