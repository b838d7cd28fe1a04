#pragma once

#include "src/foundation/SBModel.h"

#include "platform/core/Json.h"

#include <optional>
#include <set>
#include <string>

// The gift being composed on the send-gift fill order: the purchase reply's fields, and the mode with its
// suggestion lists and the positions shown in them. The screen, the mode panel and the cells share the one object.
// A later purchase reply mapped onto it (after a count change) leaves the suggestions and positions alone.
class TLMSLWOrderModel : public SBModel {
    TULO_OBJECT(TLMSLWOrderModel, SBModel)
public:
    std::optional<std::set<std::string>> ignoreProperties() const override;

    std::string shopName;
    std::string skuID;
    std::string goodsNo;
    std::string skuNo;
    std::string skuName;
    std::string commerceID; // Sent as "commerceItemID" when the count changes.
    std::string skuThumbImgUrl;
    double goodsCount { 0 };
    std::string originalPrice;
    std::string totalPrice;
    std::string shippingFreight;
    std::string orderAmount;
    double maxBuyQuantity { 0 };
    std::string defaultMessage;
    std::string defaultSubject;
    Json attributes = Json::array(); // {"name", "value"} entries.
    // 1 direct, 2 mystery, 3 guess-the-password.
    int intSLWType { 0 };
    Json aryQuestions = Json::array();
    Json aryMyWords = Json::array();
    unsigned long intIndexA { 0 };
    unsigned long intIndexB { 0 };
};
