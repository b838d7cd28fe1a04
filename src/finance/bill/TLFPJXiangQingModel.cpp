/*
 * Registers the properties of the bill models by name, for the mapping that toSelf does on a
 * reply, and works out the height of the promotion row. A new reply field needs both a member in
 * the class and an entry in the list here.
 */
#include "src/finance/bill/TLFPJXiangQingModel.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMPJGaiShuActiveModel, TULO_PROPERTY(aeName), TULO_PROPERTY(aeShortName), TULO_PROPERTY(linkSite))
TULO_REGISTER_CLASS(TLFPJXiangQingModel, TULO_PROPERTY(packageNo), TULO_PROPERTY(packageNm),
    TULO_PROPERTY_CLASS(packageAttr, "NSArray"), TULO_PROPERTY(packageStat), TULO_PROPERTY(packageTypeNm),
    TULO_PROPERTY(supplierNm), TULO_PROPERTY(accOrgNm), TULO_PROPERTY(unitAmount), TULO_PROPERTY(unitAmountUnit),
    TULO_PROPERTY(limitPerTxn), TULO_PROPERTY(limitPerTxnUnit), TULO_PROPERTY(buyTime), TULO_PROPERTY(rateDate),
    TULO_PROPERTY(rePayDate), TULO_PROPERTY(returnType), TULO_PROPERTY(ensureType), TULO_PROPERTY(buyRule),
    TULO_PROPERTY(packagePeriod), TULO_PROPERTY(packagePeriodUnit), TULO_PROPERTY(packageRate),
    TULO_PROPERTY(packageRateUnit), TULO_PROPERTY(packageIssueVal), TULO_PROPERTY(packageIssueValUnit),
    TULO_PROPERTY(leftAmount), TULO_PROPERTY(leftAmountUnit), TULO_PROPERTY(startOverTime), TULO_PROPERTY(endOverTime),
    TULO_PROPERTY(soldPro), TULO_PROPERTY(soldProUnit), TULO_PROPERTY(packageBeginTm), TULO_PROPERTY(packageExpireTm),
    TULO_PROPERTY(wapShareUrl), TULO_PROPERTY(buyCount), TULO_PROPERTY(buyCountUnit), TULO_PROPERTY(shareDesc),
    TULO_PROPERTY(shareDetailHref), TULO_PROPERTY(packageActivityExplain), TULO_PROPERTY(activityPackageTitle))
TULO_REGISTER_CLASS(TLFPJXQYanZhengModel, TULO_PROPERTY(resDesc), TULO_PROPERTY(leftAmount), TULO_PROPERTY(soldPro),
    TULO_PROPERTY(packageStat), TULO_PROPERTY(leftAmountUnit), TULO_PROPERTY(soldProUnit))

double TLFPJXiangQingModel::activityRowHeight(bool expanded) const
{
    auto count = activityPackageTitle.size();
    if (count == 0)
        return 0;
    auto shown = expanded || count < 3 ? count : 2;
    // With three entries of 20 points, the collapsed row is 19 + 2 * 20 = 59 high and the expanded
    // one 19 + 3 * 20 = 79. The heights come from measureEntries, which has to run before this
    // gives a useful result.
    double height = 19;
    // A null entry adds no height but still uses up one of the shown places.
    for (size_t index = 0; index < shown; ++index)
        if (activityPackageTitle[index])
            height += activityPackageTitle[index]->fltHeight;
    return height;
}
