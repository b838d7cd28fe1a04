/*
 * Registers the product and its activity tag, and turns sale state codes into display wording. A
 * new product starts with one default activity, so its activity list isn't empty before mapping.
 */
#include "src/finance/centre/TLMJRPackageInf.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

#include <map>

TULO_REGISTER_CLASS(TLMPackageActInf, TULO_PROPERTY(atShortName), TULO_PROPERTY(atColor), TULO_PROPERTY(titleType),
    TULO_PROPERTY(atName))

TULO_REGISTER_CLASS(TLMJRPackageInf, TULO_PROPERTY(packageNo), TULO_PROPERTY(packageStat), TULO_PROPERTY(packageNm),
    TULO_PROPERTY(packageAttr), TULO_PROPERTY(packagePeriod), TULO_PROPERTY(packagePeriodUnit),
    TULO_PROPERTY(packageRate), TULO_PROPERTY(packageRateUnit), TULO_PROPERTY(packageIssueVal),
    TULO_PROPERTY(packageIssueValUnit), TULO_PROPERTY(leftAmount), TULO_PROPERTY(leftAmountUnit),
    TULO_PROPERTY(startOverTime), TULO_PROPERTY(endOverTime), TULO_PROPERTY(soldPro), TULO_PROPERTY(soldProUnit),
    TULO_PROPERTY(coopPartner), TULO_PROPERTY(packageType), TULO_PROPERTY(intAllowPage),
    TULO_PROPERTY(packageFsAttrColor), TULO_PROPERTY(accOrgNm), TULO_PROPERTY(packageBeginTm),
    TULO_PROPERTY(packageExpireTm), TULO_PROPERTY(periodDesc), TULO_PROPERTY(promWords),
    TULO_PROPERTY(activityPackageTitle))

TLMJRPackageInf::TLMJRPackageInf()
    : activityPackageTitle { std::make_shared<TLMPackageActInf>() }
{
}

std::optional<std::set<std::string>> TLMJRPackageInf::ignoreProperties() const
{
    // intAllowPage is registered like the reply's fields, so without this entry a reply key of
    // that name could overwrite the page number set by the list.
    return std::set<std::string> { "intAllowPage" };
}

std::string TLMJRPackageInf::stateWording(const std::string& packageStat)
{
    static const std::map<std::string, std::string> wordings { { "03", "收益中" }, { "04", "即将开始" },
        { "05", "立即投资" }, { "06", "已投满" }, { "07", "还款中" }, { "08", "已还款" }, { "09", "已结束" },
        { "A1", "还有机会" }, { "B1", "未满到期" } };
    auto found = wordings.find(packageStat);
    // A code missing from the map, such as "02" or an empty text, gets the same wording as "09".
    return found != wordings.end() ? found->second : "已结束";
}
