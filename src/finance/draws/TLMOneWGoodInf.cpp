/*
 * Registers the draw model and the model of its result. Counts, share, price and countdown are all
 * registered as text, so code that calculates with them must convert them first and expect ""
 * where a reply gave nothing. The result has no default and is null until a reply brings one.
 */
#include "src/finance/draws/TLMOneWGoodInf.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMOneWLotteryInf, TULO_PROPERTY(luckyNum), TULO_PROPERTY(imgPath), TULO_PROPERTY(orderNo),
    TULO_PROPERTY(userNo), TULO_PROPERTY(totalBuyLotteryTimes), TULO_PROPERTY(orderTime), TULO_PROPERTY(loginId),
    TULO_PROPERTY(clientip))
TULO_REGISTER_CLASS(TLMOneWGoodInf, TULO_PROPERTY(packageNo), TULO_PROPERTY(packageShowNm), TULO_PROPERTY(imgPath),
    TULO_PROPERTY(totalNum), TULO_PROPERTY(leftNum), TULO_PROPERTY(finishRate), TULO_PROPERTY(yygoGradeAmount),
    TULO_PROPERTY(apiPackageStat), TULO_PROPERTY(leftPublishedTime), TULO_PROPERTY(lotteryInfo),
    TULO_PROPERTY(strError), TULO_PROPERTY(moduleDesc), TULO_PROPERTY(introduce), TULO_PROPERTY(packageNm),
    TULO_PROPERTY(left), TULO_PROPERTY(packageStat), TULO_PROPERTY(fillAddressFlag), TULO_PROPERTY(lotteryWinStat),
    TULO_PROPERTY(buyLotteryTimes), TULO_PROPERTY(timesNum), TULO_PROPERTY(nextPackageNo),
    TULO_PROPERTY(showLogisticsBt), TULO_PROPERTY(showAddAdd), TULO_PROPERTY(showSuperadditionBt),
    TULO_PROPERTY(showBuyAgainBt))
