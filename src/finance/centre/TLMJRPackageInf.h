#pragma once

#include "src/foundation/SBModel.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

// An activity a finance product takes part in: its short tag, colour (RRGGBB) and full name.
class TLMPackageActInf : public SBModel {
    TULO_OBJECT(TLMPackageActInf, SBModel)
public:
    std::string atShortName;
    std::string atColor;
    std::string titleType;
    std::string atName;
};

// A finance product as every product list and the buy check read it. Amounts and rates are the service's texts,
// each with its unit word. packageType is the family ("010" bill, "020" P2P, "030" crowdfunding, "040" fixed
// income, "060" QianHe); packageStat the sale state ("05" and "A1" can be bought).
class TLMJRPackageInf : public SBModel {
    TULO_OBJECT(TLMJRPackageInf, SBModel)
public:
    // The activity list starts with one default element, the prototype a mapped reply replaces.
    TLMJRPackageInf();

    // The wording the product screens show for a sale state; any unknown state counts as ended.
    static std::string stateWording(const std::string& packageStat);
    // intAllowPage is the list's, never the reply's.
    std::optional<std::set<std::string>> ignoreProperties() const override;

    std::string packageNo;
    std::string packageStat;
    std::string packageNm;
    Json packageAttr; // Short attribute tags (texts).
    std::string packagePeriod;
    std::string packagePeriodUnit;
    std::string packageRate;
    std::string packageRateUnit;
    std::string packageIssueVal;
    std::string packageIssueValUnit;
    std::string leftAmount;
    std::string leftAmountUnit;
    std::string startOverTime; // Seconds until the sale starts, at the server time of the reply that carried it.
    std::string endOverTime;
    std::string soldPro;
    std::string soldProUnit;
    std::string coopPartner;
    std::string packageType;
    long long intAllowPage { 0 }; // Set by the list: the page that delivered the product.
    Json packageFsAttrColor; // The tags' colours by position, RRGGBB without prefix.
    std::string accOrgNm;
    std::string packageBeginTm;
    std::string packageExpireTm;
    std::string periodDesc;
    std::string promWords;
    std::vector<Ref<TLMPackageActInf>> activityPackageTitle;
};
