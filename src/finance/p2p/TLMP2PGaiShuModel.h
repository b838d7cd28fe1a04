#pragma once

#include "src/foundation/SBModel.h"

#include "platform/core/Json.h"

#include <string>
#include <vector>

class TLMP2PGaiShuActiveTitleModel;

// One scrolling activity message of a P2P product: its short text and the page a tap opens ("" for none).
class TLMP2PGaiShuActiveModel : public SBModel {
    TULO_OBJECT(TLMP2PGaiShuActiveModel, SBModel)
public:
    std::string aeName;
    std::string aeShortName;
    std::string linkSite;
};

// The overview of one P2P package as the finance service sends it; every figure a text with its unit beside it.
// serverTime is the outer reply's, not the encrypted part's.
class TLMP2PGaiShuModel : public SBModel {
    TULO_OBJECT(TLMP2PGaiShuModel, SBModel)
public:
    TLMP2PGaiShuModel();

    std::string packageNo;
    std::string packageNm;
    // Texts: the tags of the head.
    Json packageAttr;
    std::string packageStat;
    std::string rateStartTm;
    std::string agencyName;
    std::string returnType;
    std::string securityMode;
    std::string packagePeriod;
    std::string packagePeriodUnit;
    std::string packageRate;
    std::string packageRateUnit;
    std::string packageIssueVal;
    std::string packageIssueValUnit;
    std::string leftAmount;
    std::string leftAmountUnit;
    // Seconds to the sale start when the reply was made, as decimal text.
    std::string startOverTime;
    std::string endOverTime;
    std::string buyTime;
    std::string soldPro;
    std::string soldProUnit;
    std::string buyStat;
    std::string buyCount;
    std::string buyCountUnit;
    std::string totalAmount;
    std::string totalAmountUnit;
    Json packageFsAttrColor;
    std::string shareDesc;
    std::string shareDetailHref;
    std::vector<Ref<TLMP2PGaiShuActiveModel>> packageActivityExplain;
    std::vector<Ref<TLMP2PGaiShuActiveTitleModel>> activityPackageTitle;
    // "yyyyMMddHHmmss".
    std::string serverTime;

    // True for the states that sell or wait to sell ("05", "A1", "B1", "09", "04"): they show the open amount and
    // the progress strip.
    static bool isSellingPhase(const std::string& state);
};

// The invest check's answer: the package's figures and state now, and after a refusal the service's words.
class TLMP2PGSTouZiModel : public SBModel {
    TULO_OBJECT(TLMP2PGSTouZiModel, SBModel)
public:
    std::string leftAmount;
    std::string leftAmountUnit;
    std::string soldPro;
    std::string soldProUnit;
    std::string packageStat;
    std::string resDesc;
};
