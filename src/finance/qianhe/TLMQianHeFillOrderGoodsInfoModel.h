#pragma once

#include "src/foundation/SBModel.h"

#include "platform/core/Json.h"

#include <string>

// The goods of a QianHe fill order with its deposit figures, risk notice and agreement page.
class TLMQianHeFillOrderGoodsInfoModel : public SBModel {
    TULO_OBJECT(TLMQianHeFillOrderGoodsInfoModel, SBModel)
public:
    std::string goodsIsEnough;
    std::string qianheIsEnough;
    std::string proId;
    std::string productId;
    std::string skuId;
    std::string proNm;
    std::string proDesc;
    std::string proStat;
    std::string proUptime;
    Json mainProImages; // Texts.
    Json subProImages; // Texts.
    std::string proPrice;
    std::string serverMessage;
    std::string supportBargain;
    std::string investPeriodUnit;
    std::string investPeriod;
    std::string periodAndUnit;
    std::string buyMoney;
    std::string buyMoney_column;
    std::string bankRate;
    std::string princeAndInterest;
    std::string riskAdvise;
    std::string xyUrl;
    // Heights in points of the multi-line texts, measured when the reply is read; not part of the reply.
    double fltGoodsNameHeigh { 0 };
    double fltFXPrompHeigh { 0 };
};
