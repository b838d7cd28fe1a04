#include "src/product/TLRPTGDGetTelePackageNums.h"

#include "src/network/TLComUtilReqURL.h"
#include "src/product/TLMPTGDTelePackageNums.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRPTGDGetTelePackageNums)

std::string TLRPTGDGetTelePackageNums::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultUrl() + "/mobile/productUrl/getTelePackageNums.jsp";
}

Json TLRPTGDGetTelePackageNums::getDicParam()
{
    Json params = { { "pageSize", pageSize }, { "currentPage", currentPage } };
    const std::pair<const char*, const std::optional<std::string>*> texts[] = {
        { "skuId", &skuId },
        { "goodsNo", &goodsNo },
        { "saleId", &saleId },
        { "areaCode", &areaCode },
        { "keyword", &keyword },
    };
    for (const auto& [key, value] : texts) {
        if (value->has_value())
            params[key] = **value;
    }
    return params;
}

void TLRPTGDGetTelePackageNums::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    auto model = std::make_shared<TLMPTGDTelePackageNums>();
    model->toSelf(idHandleredResult);
    telePackageNums = model;
}
