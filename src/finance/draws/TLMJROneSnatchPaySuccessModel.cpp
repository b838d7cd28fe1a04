/*
 * Registers the paid-order models and their properties with the platform's runtime. They nest
 * three deep: the confirmation holds the draw, and the draw holds the buyer's part. Neither inner
 * model gets a default here, so each reference stays null until a mapped reply fills it.
 */
#include "src/finance/draws/TLMJROneSnatchPaySuccessModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMJROSPaySuccessLotteryInfoModel, TULO_PROPERTY(imgPath), TULO_PROPERTY(orderNo),
    TULO_PROPERTY(userNo), TULO_PROPERTY(totalBuyLotteryTimes), TULO_PROPERTY(orderTime), TULO_PROPERTY(clientip))
TULO_REGISTER_CLASS(TLMJROSPaySuccessPackageInfoModel, TULO_PROPERTY(imgPath), TULO_PROPERTY(packageNo),
    TULO_PROPERTY(packageShowNm), TULO_PROPERTY(packageNm), TULO_PROPERTY(totalNum), TULO_PROPERTY(leftNum),
    TULO_PROPERTY(leftPublishedTime), TULO_PROPERTY(finishRate), TULO_PROPERTY(packageStat),
    TULO_PROPERTY(fillAddressFlag), TULO_PROPERTY(yygoGradeAmount), TULO_PROPERTY(lotteryWinStat),
    TULO_PROPERTY(buyLotteryTimes), TULO_PROPERTY(timesNum), TULO_PROPERTY(nextPackageNo), TULO_PROPERTY(lotteryInfo))
TULO_REGISTER_CLASS(TLMJROneSnatchPaySuccessModel, TULO_PROPERTY(desc), TULO_PROPERTY(packageInfo))
