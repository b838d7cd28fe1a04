#pragma once

#include "src/network/SBRequest.h"
#include "src/product/Forward.h"

#include <optional>
#include <string>

// Asks for one page of the numbers a contract phone may come with, optionally those containing a keyword.
class TLRPTGDGetTelePackageNums : public SBRequest {
    TULO_OBJECT(TLRPTGDGetTelePackageNums, SBRequest)
public:
    std::string getStrRequestURL() override;
    // An unset text leaves its key out.
    Json getDicParam() override;
    void handleReqSuccResult() override;

    std::optional<std::string> goodsNo;
    std::optional<std::string> skuId;
    std::optional<std::string> saleId;
    std::optional<std::string> areaCode; // The city code of the preferred delivery area.
    std::optional<std::string> keyword; // Set only for a search.
    long long pageSize { 0 };
    long long currentPage { 0 }; // From 1.
    Ref<TLMPTGDTelePackageNums> telePackageNums;
};
