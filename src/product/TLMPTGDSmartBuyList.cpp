/*
 * Registers the price comparison and its sellers; a new comparison already holds one blank seller
 * as the list's prototype, although its totalCount is 0, so the two need not agree.
 */
#include "src/product/TLMPTGDSmartBuyList.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMPTGDSmartBuy, TULO_PROPERTY(productID), TULO_PROPERTY(skuID), TULO_PROPERTY(sbOriginName),
    TULO_PROPERTY(sbOriginPrice), TULO_PROPERTY(sbReducePrice), TULO_PROPERTY(sbOriginPriceDesc),
    TULO_PROPERTY(sbReducePriceDesc), TULO_PROPERTY(sbTime))

TULO_REGISTER_CLASS(TLMPTGDSmartBuyList, TULO_PROPERTY(totalCount), TULO_PROPERTY(totalPage), TULO_PROPERTY(pageSize),
    TULO_PROPERTY(currentPage), TULO_PROPERTY(smartBuyList))

TLMPTGDSmartBuyList::TLMPTGDSmartBuyList() { smartBuyList = { std::make_shared<TLMPTGDSmartBuy>() }; }
