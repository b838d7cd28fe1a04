/*
 * Registers the models for a package's overview, its activity messages and the invest check's
 * answer, and sorts package states into selling and other. A new overview model starts with one
 * blank element in each of its two activity lists, so their size is 1 before anything is filled
 * in.
 */
#include "src/finance/p2p/TLMP2PGaiShuModel.h"

#include "src/finance/p2p/TLMP2PGaiShuActiveTitleModel.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

// The two Json fields are registered as "NSArray", since their C++ type does not say that they
// hold lists.
TULO_REGISTER_CLASS(TLMP2PGaiShuActiveModel, TULO_PROPERTY(aeName), TULO_PROPERTY(aeShortName), TULO_PROPERTY(linkSite))
TULO_REGISTER_CLASS(TLMP2PGaiShuModel, TULO_PROPERTY(packageNo), TULO_PROPERTY(packageNm),
    TULO_PROPERTY_CLASS(packageAttr, "NSArray"), TULO_PROPERTY(packageStat), TULO_PROPERTY(rateStartTm),
    TULO_PROPERTY(agencyName), TULO_PROPERTY(returnType), TULO_PROPERTY(securityMode), TULO_PROPERTY(packagePeriod),
    TULO_PROPERTY(packagePeriodUnit), TULO_PROPERTY(packageRate), TULO_PROPERTY(packageRateUnit),
    TULO_PROPERTY(packageIssueVal), TULO_PROPERTY(packageIssueValUnit), TULO_PROPERTY(leftAmount),
    TULO_PROPERTY(leftAmountUnit), TULO_PROPERTY(startOverTime), TULO_PROPERTY(endOverTime), TULO_PROPERTY(buyTime),
    TULO_PROPERTY(soldPro), TULO_PROPERTY(soldProUnit), TULO_PROPERTY(buyStat), TULO_PROPERTY(buyCount),
    TULO_PROPERTY(buyCountUnit), TULO_PROPERTY(totalAmount), TULO_PROPERTY(totalAmountUnit),
    TULO_PROPERTY_CLASS(packageFsAttrColor, "NSArray"), TULO_PROPERTY(shareDesc), TULO_PROPERTY(shareDetailHref),
    TULO_PROPERTY(packageActivityExplain), TULO_PROPERTY(activityPackageTitle), TULO_PROPERTY(serverTime))
TULO_REGISTER_CLASS(TLMP2PGSTouZiModel, TULO_PROPERTY(leftAmount), TULO_PROPERTY(leftAmountUnit),
    TULO_PROPERTY(soldPro), TULO_PROPERTY(soldProUnit), TULO_PROPERTY(packageStat), TULO_PROPERTY(resDesc))

TLMP2PGaiShuModel::TLMP2PGaiShuModel()
    : packageActivityExplain { std::make_shared<TLMP2PGaiShuActiveModel>() }
    , activityPackageTitle { std::make_shared<TLMP2PGaiShuActiveTitleModel>() }
{
}

bool TLMP2PGaiShuModel::isSellingPhase(const std::string& state)
{
    // Compares whole texts: "05" matches, while "5", "a1" and an empty state do not. Being static,
    // it also takes the packageStat of an invest check's answer.
    return state == "05" || state == "A1" || state == "B1" || state == "09" || state == "04";
}
