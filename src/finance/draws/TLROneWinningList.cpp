/*
 * Holds the two requests behind the draw list: one page of draws, and the purchase check of a
 * single draw. Both build their parameters from fields the caller sets beforehand, add the
 * logged-in user and seal the result. On success the opened reply is mapped to a fresh model, so
 * nothing from an earlier reply is left in it.
 */
#include "src/finance/draws/TLROneWinningList.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLJRPublicUnit.h"
#include "src/finance/draws/DrawSupport.h"
#include "src/finance/draws/TLMJROneWList.h"
#include "src/finance/draws/TLMOneWGoodInf.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLROneWinningList, TULO_PROPERTY(strOrderType), TULO_PROPERTY(strRaiseAttrs))
TULO_REGISTER_CLASS(TLROneWCheck, TULO_PROPERTY(strPackageNo), TULO_PROPERTY(buyMoney), TULO_PROPERTY(buyLotteryTimes))

std::string TLROneWinningList::getStrRequestURL() { return TLJRPublicUnit::servicesURL(); }

Json TLROneWinningList::getDicParam()
{
    // The page number goes as text, so page 2 is sent as "2" with a page size of "10".
    Json params { { "reqType", "P1000000001" }, { "curPage", std::to_string(intPage) }, { "pageSize", "10" },
        { "orderType", strOrderType }, { "raiseAttrs", strRaiseAttrs } };
    DrawSupport::addLoggedInUser(params);
    // Sealing comes last, as it takes params over by move.
    return DrawSupport::sealed(std::move(params));
}

void TLROneWinningList::handleReqSuccResult()
{
    TLJRBaseRequest::handleReqSuccResult();
    auto list = std::make_shared<TLMJROneWList>();
    auto opened = DrawSupport::opened(idHandleredResult);
    if (opened.is_object())
        list->toSelf(opened);
    // A list the reply leaves out keeps no prototype element, which would show as an empty draw.
    if (!DrawSupport::hasArray(opened, "packageList"))
        list->packageList.clear();
    // The screen's drop-down and ordering strip would otherwise get one blank entry from the
    // prototypes.
    if (!DrawSupport::hasArray(opened, "commodityCategoryList"))
        list->commodityCategoryList.clear();
    if (!DrawSupport::hasArray(opened, "statusList"))
        list->statusList.clear();
    modList = list;
}

std::string TLROneWCheck::getStrRequestURL() { return TLJRPublicUnit::servicesURL(); }

Json TLROneWCheck::getDicParam()
{
    // TLMOneWCheckDB fills these fields, with "" for a count or amount it was not given.
    Json params { { "reqType", "P1000000008" }, { "packageNo", strPackageNo }, { "buyMoney", buyMoney },
        { "buyLotteryTimes", buyLotteryTimes } };
    DrawSupport::addLoggedInUser(params);
    return DrawSupport::sealed(std::move(params));
}

void TLROneWCheck::handleReqSuccResult()
{
    TLJRBaseRequest::handleReqSuccResult();
    auto check = std::make_shared<TLMOneWCheck>();
    auto opened = DrawSupport::opened(idHandleredResult);
    if (opened.is_object())
        check->toSelf(opened);
    // Without this, a reply that offers no quick picks would leave one pick with no label and no
    // number.
    if (!DrawSupport::hasArray(opened, "lotteryNumList"))
        check->lotteryNumList.clear();
    // The text is stored twice: on the check, which always exists here, and on the draw, which may
    // be null. Code handed only the draw can then still show it.
    auto text = financeResDesc(idHandleredResult).value_or("");
    check->strDesc = text;
    if (check->packageInfo)
        check->packageInfo->strError = text;
    modCheck = check;
}
