#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// The buyer's part of a paid draw order.
class TLMJROSPaySuccessLotteryInfoModel : public SBModel {
    TULO_OBJECT(TLMJROSPaySuccessLotteryInfoModel, SBModel)
public:
    std::string imgPath;
    std::string orderNo;
    std::string userNo;
    std::string totalBuyLotteryTimes;
    std::string orderTime;
    std::string clientip;
};

// The draw a paid order bought chances of, with the keys of a listed draw.
class TLMJROSPaySuccessPackageInfoModel : public SBModel {
    TULO_OBJECT(TLMJROSPaySuccessPackageInfoModel, SBModel)
public:
    std::string imgPath;
    std::string packageNo;
    std::string packageShowNm;
    std::string packageNm;
    std::string totalNum;
    std::string leftNum;
    std::string leftPublishedTime;
    std::string finishRate;
    std::string packageStat;
    std::string fillAddressFlag;
    std::string yygoGradeAmount;
    std::string lotteryWinStat;
    std::string buyLotteryTimes;
    std::string timesNum;
    std::string nextPackageNo;
    Ref<TLMJROSPaySuccessLotteryInfoModel> lotteryInfo;
};

// The service's confirmation of a paid draw order: the text shown under the success title and the draw.
class TLMJROneSnatchPaySuccessModel : public SBModel {
    TULO_OBJECT(TLMJROneSnatchPaySuccessModel, SBModel)
public:
    std::string desc;
    Ref<TLMJROSPaySuccessPackageInfoModel> packageInfo;
};
