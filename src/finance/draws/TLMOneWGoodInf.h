#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// The result of a one-yuan draw: the lucky number, with the winner's carried details.
class TLMOneWLotteryInf : public SBModel {
    TULO_OBJECT(TLMOneWLotteryInf, SBModel)
public:
    std::string luckyNum;
    std::string imgPath;
    std::string orderNo;
    std::string userNo;
    std::string totalBuyLotteryTimes;
    std::string orderTime;
    std::string loginId;
    std::string clientip;
};

// One one-yuan draw of a goods: the chances it needs and has left, the share sold (0 to 1), the price of a chance,
// its state ("020" on sale, "030" sold out and counting down leftPublishedTime seconds from the reply's server time
// to the reveal, "040" drawn, "060" revealed and to be fetched) and its result. strError is the service's text of
// the check or detail reply that brought it.
class TLMOneWGoodInf : public SBModel {
    TULO_OBJECT(TLMOneWGoodInf, SBModel)
public:
    std::string packageNo;
    std::string packageShowNm;
    std::string imgPath;
    std::string totalNum;
    std::string leftNum;
    std::string finishRate;
    std::string yygoGradeAmount;
    std::string apiPackageStat;
    std::string leftPublishedTime;
    Ref<TLMOneWLotteryInf> lotteryInfo;
    std::string strError;
    // Carried; no screen of the app reads them.
    std::string moduleDesc;
    std::string introduce;
    std::string packageNm;
    std::string left;
    std::string packageStat;
    std::string fillAddressFlag;
    std::string lotteryWinStat;
    std::string buyLotteryTimes;
    std::string timesNum;
    std::string nextPackageNo;
    std::string showLogisticsBt;
    std::string showAddAdd;
    std::string showSuperadditionBt;
    std::string showBuyAgainBt;
};
