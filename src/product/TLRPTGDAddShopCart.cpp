#include "src/product/TLRPTGDAddShopCart.h"

#include "src/network/TLComUtilReqURL.h"
#include "src/product/ProductRequestSupport.h"
#include "src/product/TLMPTGDInventory.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRPTGDAddShopCart)

namespace {

constexpr long long addCartOverseasGoodsType = 28;

}

std::string TLRPTGDAddShopCart::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultUrl() + "/mobile"
        + (enumGoodsType == addCartOverseasGoodsType ? "/haiwaigou/cart/cartAdd.jsp" : "/order/cart/cartAdd.jsp");
}

Json TLRPTGDAddShopCart::getDicParam()
{
    Json params = Json::object();
    if (skuID)
        params["skuID"] = *skuID;
    if (goodsNo)
        params["goodsNo"] = *goodsNo;
    params["number"] = std::to_string(intBuyCount);
    if (strDistrictCode)
        params["districtCode"] = *strDistrictCode;
    if (modelSelectWarranty) {
        params["warrantyProId"] = modelSelectWarranty->warrantyProId;
        params["warrantySkuId"] = modelSelectWarranty->warrantySkuId;
        // The warranty always covers the whole quantity.
        params["warrantyQuantity"] = std::to_string(intBuyCount);
    }
    if (!strZPHActivtyId.empty()) {
        params["activityId"] = strZPHActivtyId;
        params["activityType"] = 3;
    }
    if (!arySelectSuitIndex.empty() && !arySuits.empty()) {
        auto products = goodsNo.value_or("") + "_" + skuID.value_or("");
        for (auto index : arySelectSuitIndex) {
            if (index < 0 || index >= static_cast<long long>(arySuits.size()))
                continue;
            const auto& suit = arySuits[static_cast<size_t>(index)];
            if (suit)
                products += "," + suit->productID + "_" + suit->skuID;
        }
        params["prdAndSkus"] = products;
        params["pId"] = strSuitsPid.value_or("");
    }
    return params;
}

void TLRPTGDAddShopCart::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    if (!idHandleredResult.is_object())
        return;
    if (idHandleredResult.value("isSubmit", Json()) == "Y") {
        isSubmit = true;
        numTotalCount = JsonField::count(idHandleredResult, "totalCount");
    } else {
        strFailReason = ProductRequestSupport::replyText(idHandleredResult.value("failReason", Json()));
    }
}

void TLRPTGDAddShopCart::handleReqFailResult() { SBRequest::handleReqFailResult(); }
