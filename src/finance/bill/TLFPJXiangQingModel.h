#pragma once

#include "src/finance/bill/TLMPJGaiShuActiveTitleModel.h"
#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

// One running promotion notice of a bill product: its text and the page a tap opens ("" for none).
class TLMPJGaiShuActiveModel : public SBModel {
    TULO_OBJECT(TLMPJGaiShuActiveModel, SBModel)
public:
    std::string aeName;
    std::string aeShortName;
    std::string linkSite;
};

// The detail of one bill product. The promotion entries' line heights are worked out when the reply arrives.
class TLFPJXiangQingModel : public SBModel {
    TULO_OBJECT(TLFPJXiangQingModel, SBModel)
public:
    std::string packageNo;
    std::string packageNm;
    Json packageAttr;
    std::string packageStat;
    std::string packageTypeNm;
    std::string supplierNm;
    std::string accOrgNm;
    std::string unitAmount;
    std::string unitAmountUnit;
    std::string limitPerTxn;
    std::string limitPerTxnUnit;
    std::string buyTime;
    std::string rateDate;
    std::string rePayDate;
    std::string returnType;
    std::string ensureType;
    std::string buyRule;
    std::string packagePeriod;
    std::string packagePeriodUnit;
    std::string packageRate;
    std::string packageRateUnit;
    std::string packageIssueVal;
    std::string packageIssueValUnit;
    std::string leftAmount;
    std::string leftAmountUnit;
    std::string startOverTime;
    std::string endOverTime;
    std::string soldPro;
    std::string soldProUnit;
    std::string packageBeginTm;
    std::string packageExpireTm;
    std::string wapShareUrl;
    std::string buyCount;
    std::string buyCountUnit;
    std::string shareDesc;
    std::string shareDetailHref;
    std::vector<Ref<TLMPJGaiShuActiveModel>> packageActivityExplain;
    std::vector<Ref<TLMPJGaiShuActiveTitleModel>> activityPackageTitle;

    // The height of the promotion row for the entries shown: all of them expanded or when there are fewer than 3,
    // else the first 2; plus 19. 0 entries give 0.
    double activityRowHeight(bool expanded) const;
};

// The purchase verification's answer: whether the product can be bought now, and its stock as it is now.
class TLFPJXQYanZhengModel : public SBModel {
    TULO_OBJECT(TLFPJXQYanZhengModel, SBModel)
public:
    std::string resDesc;
    std::string leftAmount;
    std::string soldPro;
    std::string packageStat;
    std::string leftAmountUnit;
    std::string soldProUnit;
};
