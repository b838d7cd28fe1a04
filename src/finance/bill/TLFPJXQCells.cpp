/*
 * Fills the caption and value rows of a bill product's detail. contentFor maps a section and row
 * to a caption and a text, mostly through the table pjFactRows, and setCellContent measures that
 * text to choose between a one-line and a two-line layout. getCellHeight uses the same
 * measurement, so the height given for a row and the layout inside it agree as long as both get
 * the same text. The arrow row at the end only adapts a shared cell and colours its value.
 */
#include "src/finance/bill/TLFPJXQCells.h"

#include "src/finance/bill/TLFPJXiangQingModel.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"

TULO_REGISTER_CLASS(TLFPJXQPuTongCell)
TULO_REGISTER_CLASS(TLFPJXQTeShuCell)

namespace {

// value and unit are pointers to members, so one entry can read its field from any model; a null
// unit means the value stands alone.
struct pjFactRow {
    long section;
    long row;
    const char* caption;
    std::string TLFPJXiangQingModel::*value;
    std::string TLFPJXiangQingModel::*unit;
};

using PJM = TLFPJXiangQingModel;
// Looked up by section and row, not by position in the list, so the entries may stand in any order
// but no pair may occur twice.
const pjFactRow pjFactRows[] = {
    { 2, 0, "产品名称", &PJM::packageNm, nullptr },
    { 2, 1, "理财类型", &PJM::packageTypeNm, nullptr },
    { 2, 2, "合作伙伴", &PJM::supplierNm, nullptr },
    { 2, 3, "承兑机构", &PJM::accOrgNm, nullptr },
    { 3, 0, "投资单位", &PJM::unitAmount, &PJM::unitAmountUnit },
    { 3, 1, "单笔限额", &PJM::limitPerTxn, &PJM::limitPerTxnUnit },
    { 4, 0, "购买时间", &PJM::buyTime, nullptr },
    { 4, 1, "计息日", &PJM::rateDate, nullptr },
    { 4, 2, "还款日", &PJM::rePayDate, nullptr },
    { 4, 3, "还款方式", &PJM::returnType, nullptr },
};

// Three fifths of the width inside the margins of 15; the caption gets the other two. On 375 that
// is 345 * 3 / 5 = 207 for the value and 138 for the caption.
double pjValueWidth() { return (financeScreenWidth() - 30) * 3 / 5; }

long pjValueLines(const std::string& value)
{
    // The huge height leaves the line count unlimited. The measuring font is 13 points even for
    // values later drawn at 12, so the choice of layout does not depend on its own result.
    return TLBUITools::getTextAllRowWithText(
        value, UIFont::systemFontOfSize(13), CGSize { pjValueWidth(), 1e9 }, NSLineBreakMode::ByCharWrapping);
}

}

void TLFPJXQPuTongCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    initCellContent();
}

void TLFPJXQPuTongCell::initCellContent()
{
    selectionStyle = UITableViewCellSelectionStyle::None;
    setFltCommonDividerX(15);
    isExistImg = true;
    setIsShowDivider(false);
    setIsDivider(true);
    labCellKey = TLBLabel::getWithFrame(
        CGRectZero, "", ControlStyle::rgbColor(153, 153, 153), UIFont::systemFontOfSize(13), NSTextAlignment::Left);
    contentView()->addSubview(labCellKey);
    labCellValue = TLBLabel::getWithFrame(
        CGRectZero, "", UIColor::blackColor(), UIFont::systemFontOfSize(13), NSTextAlignment::Right);
    contentView()->addSubview(labCellValue);
}

std::pair<std::string, std::string> TLFPJXQPuTongCell::contentFor(
    const TLFPJXiangQingModel& model, long section, long row)
{
    std::string caption;
    std::string value;
    bool found = false;
    for (auto& fact : pjFactRows)
        if (fact.section == section && fact.row == row) {
            caption = fact.caption;
            // Member access binds tighter than .*, so this reads the field that fact.value points
            // to. A unit amount of "1000" with the unit "元" becomes "1000元".
            value = model.*fact.value + (fact.unit ? model.*fact.unit : std::string());
            found = true;
        }
    // For a place the table lacks, the row alone decides and the section is not looked at: row 0
    // is the guarantee, row 2 the buying rules.
    if (!found && row == 0) {
        caption = "保障方式";
        value = model.ensureType;
    } else if (!found && row == 2) {
        caption = "购买规则";
        value = model.buyRule;
    } else if (!found)
        return { "", "" };
    return { caption, value.empty() ? std::string("--") : value };
}

void TLFPJXQPuTongCell::setCellContent(const Ref<TLFPJXiangQingModel>& model, const NSIndexPath& path)
{
    if (!model)
        return;
    auto [caption, value] = contentFor(*model, path.section(), path.row());
    auto width = financeScreenWidth();
    // contentFor has already put in "--" for an empty value, so the text measured is the text
    // shown.
    bool oneLine = pjValueLines(value) <= 1;
    double height = oneLine ? 44 : 54;
    labCellKey->setText(caption);
    labCellKey->setFrame(CGRect { 15, 0, (width - 30) * 2 / 5, height });
    labCellValue->setText(value);
    labCellValue->setFrame(CGRect { width - pjValueWidth() - 15, 0, pjValueWidth(), height });
    // Font and line count are set in both cases, because a reused cell may come from a row with
    // the other layout.
    labCellValue->setFont(UIFont::systemFontOfSize(oneLine ? 13 : 12));
    // Two lines are the limit: a value that needs three still gets a height of 54 and is cut to
    // two.
    labCellValue->numberOfLines = oneLine ? 1 : 2;
}

double TLFPJXQPuTongCell::getCellHeight(const std::string& value)
{
    // Pass the text as shown, unit included, since a longer text could need the second line.
    return pjValueLines(value.empty() ? std::string("--") : value) <= 1 ? 44 : 54;
}

void TLFPJXQTeShuCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    TLCGSGaiShuHasArrowCell::initWithStyle(style, reuseIdentifier);
    isExistImg = true;
    setIsShowDivider(false);
    setIsDivider(true);
}

void TLFPJXQTeShuCell::setCellContent(const std::string& key, const std::string& value, const Ref<UIColor>& color)
{
    setGuShouHasArrowCellContent(key, value);
    // Set on every call, or a reused cell would keep the colour of the row it showed before.
    labCellValue->setTextColor(color);
}
