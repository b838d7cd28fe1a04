#pragma once

#include "src/finance/centre/TLJRBaseRequest.h"

#include <string>

class TLMJRListInf;

// One page (ten products) of a family's product list ("P800000002"), opened into modList.
class TLRJRPackageList : public TLJRBaseRequest {
    TULO_OBJECT(TLRJRPackageList, TLJRBaseRequest)
public:
    static constexpr int pageSize = 10;

    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    std::string packageType;
    long intStartIndex { 1 };
    std::string vipType;
    Ref<TLMJRListInf> modList;
};
