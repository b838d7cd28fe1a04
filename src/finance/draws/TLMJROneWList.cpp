/*
 * Registers the models of a draw page and of a purchase check, and seeds their lists with one
 * default element each, the prototype a mapped reply replaces. Code that maps a reply must clear
 * any list the reply leaves out.
 */
#include "src/finance/draws/TLMJROneWList.h"

#include "src/finance/draws/TLMOneWCategoryInf.h"
#include "src/finance/draws/TLMOneWGoodInf.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMOneWStatueInf, TULO_PROPERTY(statusNa), TULO_PROPERTY(statusCode))
TULO_REGISTER_CLASS(TLMJROneWList, TULO_PROPERTY(packageList), TULO_PROPERTY(commodityCategoryList),
    TULO_PROPERTY(statusList), TULO_PROPERTY(curPage), TULO_PROPERTY(totalPage), TULO_PROPERTY(totalCount))
TULO_REGISTER_CLASS(TLMLotteryInf, TULO_PROPERTY(lotteryNumNa), TULO_PROPERTY(lotteryNum))
TULO_REGISTER_CLASS(TLMOneWCheck, TULO_PROPERTY(enablePlaceOrder), TULO_PROPERTY(enableComputation),
    TULO_PROPERTY(titleDesc), TULO_PROPERTY(markDesc), TULO_PROPERTY(lotteryNumList), TULO_PROPERTY(packageInfo),
    TULO_PROPERTY(strDesc))
TULO_REGISTER_CLASS(TLMOneWGoodDetail, TULO_PROPERTY(packageInfo))

TLMJROneWList::TLMJROneWList()
    : packageList { std::make_shared<TLMOneWGoodInf>() }
    , commodityCategoryList { std::make_shared<TLMOneWCategoryInf>() }
    , statusList { std::make_shared<TLMOneWStatueInf>() }
{
}

// Only the quick picks get a prototype; packageInfo starts null and stays so unless the reply
// carries a draw.
TLMOneWCheck::TLMOneWCheck()
    : lotteryNumList { std::make_shared<TLMLotteryInf>() }
{
}
