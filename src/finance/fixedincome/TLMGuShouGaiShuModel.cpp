#include "src/finance/fixedincome/TLMGuShouGaiShuModel.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"

#include <nlohmann/json.hpp>

#include <algorithm>

TULO_REGISTER_CLASS(
    TLMGuShouGaiShuActiveModel, TULO_PROPERTY(aeName), TULO_PROPERTY(aeShortName), TULO_PROPERTY(linkSite))
TULO_REGISTER_CLASS(TLMGuShouGaiShuModel, TULO_PROPERTY_CLASS(dicCellHeight, "NSDictionary"), TULO_PROPERTY(packageNo),
    TULO_PROPERTY(packageNm), TULO_PROPERTY(packageStat), TULO_PROPERTY(packageType), TULO_PROPERTY(coopPartner),
    TULO_PROPERTY(coopPartnerDesc), TULO_PROPERTY(strCoopPartner), TULO_PROPERTY(packageExc),
    TULO_PROPERTY(pacakgeInfo), TULO_PROPERTY(unitAmount), TULO_PROPERTY(unitAmountUnit), TULO_PROPERTY(limitPerTxn),
    TULO_PROPERTY(limitPerTxnUnit), TULO_PROPERTY(buyTime), TULO_PROPERTY(rateDate), TULO_PROPERTY(note),
    TULO_PROPERTY(payType), TULO_PROPERTY(buyRule), TULO_PROPERTY(purpose), TULO_PROPERTY(packageIssueVal),
    TULO_PROPERTY(packageIssueValUnit), TULO_PROPERTY(buyCount), TULO_PROPERTY(buyCountUnit),
    TULO_PROPERTY(totalAmount), TULO_PROPERTY(totalAmountUnit), TULO_PROPERTY(soldPro), TULO_PROPERTY(soldProUnit),
    TULO_PROPERTY(serverTime), TULO_PROPERTY(packageRate), TULO_PROPERTY(packageRateUnit), TULO_PROPERTY(startOverTime),
    TULO_PROPERTY(endOverTime), TULO_PROPERTY(leftAmount), TULO_PROPERTY(leftAmountUnit), TULO_PROPERTY(packagePeriod),
    TULO_PROPERTY(packagePeriodUnit), TULO_PROPERTY_CLASS(packageAttr, "NSArray"), TULO_PROPERTY(shareDesc),
    TULO_PROPERTY(shareDetailHref), TULO_PROPERTY(packageActivityExplain), TULO_PROPERTY(activityPackageTitle))

namespace {

constexpr double gsUnlimitedHeight = 1e9;

double gsMeasuredHeight(const std::string& text, double fontSize, double width)
{
    return TLBUITools::getTextFrameWithText(
        text, UIFont::systemFontOfSize(fontSize), CGSize { width, gsUnlimitedHeight }, NSLineBreakMode::ByCharWrapping)
        .height;
}

}

double FinanceActivityHeights::lineHeight(const std::string& tag, const std::string& text, size_t count)
{
    auto width = financeScreenWidth();
    auto tagWidth = TLBUITools::getTextFrameWithText(
        tag, UIFont::systemFontOfSize(10), CGSize { width - 30, 12 }, NSLineBreakMode::ByCharWrapping)
                        .width;
    bool tagBeside = tagWidth < 100;
    double x;
    if (count < 3)
        x = tagBeside ? tagWidth + 2 + 21 + 15 : 30;
    else
        x = tagBeside ? tagWidth + 2 + 21 + 55 : 70;
    return gsMeasuredHeight(text, 12, width - x) + 8 + (tagBeside ? 0.000001 : 15);
}

std::string TLMGuShouGaiShuModel::coopPartnerText(const std::string& partner, const std::string& description)
{
    if (description.empty())
        return partner.empty() ? "--" : partner;
    return partner.empty() ? description : partner + "\n" + description;
}

double TLMGuShouGaiShuModel::getHeightWithString(const std::string& text)
{
    return gsMeasuredHeight(text.empty() ? "--" : text, 13, (financeScreenWidth() - 30) * 3.2 / 5) + 28;
}

Json TLMGuShouGaiShuModel::getDicWithModel() const
{
    auto n = static_cast<long>(activityPackageTitle.size());
    auto H = [](const std::string& text) { return getHeightWithString(text); };
    return Json {
        { "0",
            { 44, backCellHeightWithCount(activityPackageTitle, std::min(n, 2L)) + 19,
                backCellHeightWithCount(activityPackageTitle, n) + 19 } },
        { "1", { H(buyCount + buyCountUnit), H(totalAmount + totalAmountUnit) } },
        { "2", { 44 } },
        { "3", { H(packageNm), H(packageType), H(strCoopPartner), H(pacakgeInfo), H(packageExc) } },
        { "4", { H(unitAmount + unitAmountUnit), H(limitPerTxn + limitPerTxnUnit) } },
        { "5", { H(buyTime), H(rateDate), H(note), H(payType) } },
        { "6", { H(purpose), 44, H(buyRule) } },
    };
}

double TLMGuShouGaiShuModel::cellHeight(long section, long row) const
{
    auto key = std::to_string(section);
    if (!dicCellHeight.is_object() || !dicCellHeight.contains(key))
        return 0;
    const auto& rows = dicCellHeight[key];
    if (!rows.is_array() || row < 0 || row >= static_cast<long>(rows.size()) || !rows[row].is_number())
        return 0;
    return rows[row].get<double>();
}
