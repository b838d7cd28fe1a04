#pragma once

#include "src/finance/fixedincome/TLMGuShouGaiShuActiveTitleModel.h"
#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

// One rolling message of a product: its text and the page a tap opens.
class TLMGuShouGaiShuActiveModel : public SBModel {
    TULO_OBJECT(TLMGuShouGaiShuActiveModel, SBModel)
public:
    std::string aeName;
    std::string aeShortName;
    std::string linkSite;
};

// The overview of one fixed-income product, with the row heights of its screen worked out once per reply
// (`dicCellHeight`: section number as text → array of row heights in points).
class TLMGuShouGaiShuModel : public SBModel {
    TULO_OBJECT(TLMGuShouGaiShuModel, SBModel)
public:
    Json dicCellHeight;
    std::string packageNo;
    std::string packageNm;
    std::string packageStat;
    std::string packageType;
    std::string coopPartner;
    std::string coopPartnerDesc;
    std::string strCoopPartner;
    std::string packageExc;
    std::string pacakgeInfo;
    std::string unitAmount;
    std::string unitAmountUnit;
    std::string limitPerTxn;
    std::string limitPerTxnUnit;
    std::string buyTime;
    std::string rateDate;
    std::string note;
    std::string payType;
    std::string buyRule;
    std::string purpose;
    std::string packageIssueVal;
    std::string packageIssueValUnit;
    std::string buyCount;
    std::string buyCountUnit;
    std::string totalAmount;
    std::string totalAmountUnit;
    std::string soldPro;
    std::string soldProUnit;
    std::string serverTime;
    std::string packageRate;
    std::string packageRateUnit;
    std::string startOverTime;
    std::string endOverTime;
    std::string leftAmount;
    std::string leftAmountUnit;
    std::string packagePeriod;
    std::string packagePeriodUnit;
    Json packageAttr;
    std::string shareDesc;
    std::string shareDetailHref;
    std::vector<Ref<TLMGuShouGaiShuActiveModel>> packageActivityExplain;
    std::vector<Ref<TLMGuShouGaiShuActiveTitleModel>> activityPackageTitle;

    // The partner name over its description, either alone when the other is empty, "--" when both are.
    static std::string coopPartnerText(const std::string& partner, const std::string& description);
    // The height of a value row: the text ("--" when empty) in 13 points across three fifths of the row, plus 28.
    static double getHeightWithString(const std::string& text);
    // Each activity's line height, its text beside its tag or under a tag 100 points wide or wider; the text's
    // left edge moves right when the list has three lines or more (the count button takes the left).
    template <class Activity> static void measureActivities(const std::vector<Ref<Activity>>& activities);
    // The activity block's height for its first `count` lines.
    template <class Activity>
    static double backCellHeightWithCount(const std::vector<Ref<Activity>>& activities, long count);
    // The row-height table of this overview; call after mapping and measuring.
    Json getDicWithModel() const;
    // The heights of the section's rows; 0 for a row the table has not.
    double cellHeight(long section, long row) const;
};

namespace FinanceActivityHeights {
// The line height of one activity of a list of `count` lines.
double lineHeight(const std::string& tag, const std::string& text, size_t count);
}

template <class Activity> void TLMGuShouGaiShuModel::measureActivities(const std::vector<Ref<Activity>>& activities)
{
    for (auto& activity : activities)
        if (activity)
            activity->fltHeight
                = FinanceActivityHeights::lineHeight(activity->atShortName, activity->atName, activities.size());
}

template <class Activity>
double TLMGuShouGaiShuModel::backCellHeightWithCount(const std::vector<Ref<Activity>>& activities, long count)
{
    double height = 0.00001;
    for (long index = 0; index < count && index < static_cast<long>(activities.size()); ++index)
        if (activities[index])
            height += activities[index]->fltHeight;
    return height;
}
