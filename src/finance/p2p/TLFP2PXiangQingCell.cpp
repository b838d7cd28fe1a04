/*
 * Lays out the rows of the product details: caption and value rows whose height follows the
 * wrapped text, and a fixed 44 point row with a link text and an arrow. rowContent picks a row's
 * texts from the model, and getCellHeight turns the value into a height through p2pLineCount.
 * setCellContent uses both, so a table that takes its row heights from the same two functions
 * matches the label frames. initCellContent makes the labels and must run before setCellContent.
 */
#include "src/finance/p2p/TLFP2PXiangQingCell.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/p2p/TLFP2PXiangQingRequest.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <algorithm>
#include <limits>

TULO_REGISTER_CLASS(TLFP2PXiangQingCell)
TULO_REGISTER_CLASS(TLFP2PXQTeShuCell)

namespace {

std::string p2pShown(const std::string& value) { return value.empty() ? "--" : value; }

// Points: the value column, 3.4 fifths of the row inside its margins.
double p2pValueWidth() { return (financeScreenWidth() - 30) * 3.4 / 5; }

// Measures with the font, width and word wrapping of the value label; if one side changes alone,
// the row height no longer fits the text.
long p2pLineCount(const std::string& value)
{
    return TLBUITools::getTextAllRowWithText(p2pShown(value), UIFont::systemFontOfSize(13),
        CGSize { p2pValueWidth(), std::numeric_limits<float>::max() }, NSLineBreakMode::ByWordWrapping);
}

}

void TLFP2PXiangQingCell::initCellContent()
{
    selectionStyle = UITableViewCellSelectionStyle::None;
    labKey = TLBLabel::getWithFrame(CGRect {}, "", ControlStyle::rgbColor(153, 153, 153), UIFont::systemFontOfSize(13));
    labValue = TLBLabel::getWithFrame(
        CGRect {}, "", UIColor::blackColor(), UIFont::systemFontOfSize(13), NSTextAlignment::Right);
    // Wrapped by words, as it is measured: a time ("10:00") stays whole on its line.
    labValue->setLineBreakMode(NSLineBreakMode::ByWordWrapping);
    contentView()->addSubview(labKey);
    contentView()->addSubview(labValue);
}

double TLFP2PXiangQingCell::getCellHeight(const std::string& value)
{
    // Three lines give 15 × 3 + 29 = 74 points and four give 89; a count of 0 is treated as one
    // line.
    auto lines = p2pLineCount(value);
    return lines <= 1 ? 44 : lines == 2 ? 54 : 15.0 * static_cast<double>(lines) + 29;
}

std::pair<std::string, std::string> TLFP2PXiangQingCell::rowContent(
    const TLMP2PXiangQingModel& model, long section, long row)
{
    bool agency = !model.agencyName.empty();
    bool purpose = !model.purpose.empty();
    switch (section) {
    case 0:
        if (row == 0)
            return { "产品名称", p2pShown(model.packageNm) };
        if (row == 1)
            return { "理财类型", p2pShown(model.packageType) };
        if (row == 2)
            return { "合作伙伴", p2pShown(model.coopPartner) };
        // With an agency the introduction moves from row 3 to row 4, so the section's row count
        // must depend on agencyName too.
        if (row == 3 && agency)
            return { "担保机构", model.agencyName };
        return { "产品介绍", p2pShown(model.pacakgeInfo) };
    case 1:
        // Amount and unit are joined before the test for empty, so "--" stands only where both are
        // empty.
        return row == 0 ? std::pair { std::string("投资单位"), p2pShown(model.unitAmount + model.unitAmountUnit) }
                        : std::pair { std::string("单笔限额"), p2pShown(model.limitPerTxn + model.limitPerTxnUnit) };
    case 2: {
        static const char* captions[] = { "购买时间", "计息时间", "还款日", "还款方式" };
        const std::string* values[] = { &model.buyTime, &model.rateDate, &model.note, &model.payType };
        // The clamp keeps a row outside 0 to 3 from reading past the arrays: row 7 gives the last
        // entry.
        auto index = std::clamp(row, 0L, 3L);
        return { captions[index], p2pShown(*values[index]) };
    }
    default:
        if (row == 0 && purpose)
            return { "融资用途", model.purpose };
        return { "购买规则", p2pShown(model.buyRule) };
    }
}

void TLFP2PXiangQingCell::setCellContent(const Ref<TLMP2PXiangQingModel>& model)
{
    // The index path must be set before this call, as it chooses the row; without it or a model, a
    // reused cell keeps its former texts.
    if (!model || !indexPath())
        return;
    auto [caption, value] = rowContent(*model, indexPath()->section(), indexPath()->row());
    auto lines = p2pLineCount(value);
    auto height = getCellHeight(value);
    auto width = financeScreenWidth();
    labKey->setText(caption);
    // At a width of 375 the caption gets 110.4 points and the value 234.6. From three lines on the
    // caption stays 44 high, near the top of the taller row.
    labKey->setFrame(CGRect { 15, 0, (width - 30) * 1.6 / 5, lines == 2 ? 54.0 : 44.0 });
    labValue->setText(value);
    labValue->numberOfLines = lines <= 1 ? 1 : lines == 2 ? 2 : 0;
    labValue->setFrame(CGRect { width - p2pValueWidth() - 15, 0, p2pValueWidth(), height });
}

void TLFP2PXQTeShuCell::initCellContent()
{
    selectionStyle = UITableViewCellSelectionStyle::None;
    auto width = financeScreenWidth();
    auto arrow = UIImage::imageNamed("icon_jiantou_small.png");
    auto arrowSize = arrow ? arrow->size() : CGSize { 7, 12 };
    labKey = TLBLabel::getWithFrame(CGRect { 15, 0, (width - 30) * 0.5, 44 }, "", ControlStyle::rgbColor(153, 153, 153),
        UIFont::systemFontOfSize(13));
    // The value ends 5 points before the arrow at any arrow width: at 375 with a 7 point arrow,
    // 353 against 358.
    labValue = TLBLabel::getWithFrame(CGRect { 15 + (width - 30) * 0.5, 0, (width - 30) * 0.5 - arrowSize.width, 44 },
        "", ControlStyle::rgbColor(25, 127, 231), UIFont::systemFontOfSize(13), NSTextAlignment::Right);
    imgvMore = std::make_shared<UIImageView>();
    imgvMore->initWithFrame(
        CGRect { width - arrowSize.width - 10, (44 - arrowSize.height) / 2, arrowSize.width, arrowSize.height });
    imgvMore->setImage(arrow);
    contentView()->addSubview(labKey);
    contentView()->addSubview(labValue);
    contentView()->addSubview(imgvMore);
}

void TLFP2PXQTeShuCell::setCellContent(const std::string& caption, const std::string& link)
{
    labKey->setText(caption);
    labValue->setText(link);
}
