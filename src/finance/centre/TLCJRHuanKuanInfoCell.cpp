/*
 * Shows one repayment as a small table nested inside a table cell. The outer cell is both data
 * source and delegate of the inner table, so setModHKInf stores the model and reloads, and the
 * table then calls back for its rows. Each row is a title and value pair picked from modHKInf by
 * row number. initWithStyle has to run before setModHKInf, because it creates the inner table.
 */
#include "src/finance/centre/TLCJRHuanKuanInfoCell.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLMJRHuanKuanInfoModel.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

TULO_REGISTER_CLASS(TLCHKMXContentCell)
TULO_REGISTER_CLASS(TLCJRHuanKuanInfoCell)

namespace {

std::string orDashes(const std::string& text) { return text.empty() ? std::string("--") : text; }

}

void TLCHKMXContentCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    auto width = financeScreenWidth();
    // On a 320 point screen the title runs from 15 to 160 and the value from 160 to 305, leaving
    // 15 points free on both sides.
    auto titleWidth = width / 2 - 15;
    labTitle = TLBLabel::getWithFrame(
        CGRect { 15, 15, titleWidth, 15 }, "--", ControlStyle::rgbColor(153, 153, 153), UIFont::systemFontOfSize(14));
    labValue = TLBLabel::getWithFrame(CGRect { 15 + titleWidth, 15, width - 15 - (15 + titleWidth), 15 }, "--",
        ControlStyle::rgbColor(51, 51, 51), UIFont::systemFontOfSize(14), NSTextAlignment::Right);
    contentView()->addSubview(labTitle);
    contentView()->addSubview(labValue);
    setFltCommonDividerX(15);
}

void TLCHKMXContentCell::setContent(const std::string& title, const std::string& value)
{
    labTitle->setText(orDashes(title));
    labValue->setText(orDashes(value));
}

void TLCJRHuanKuanInfoCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    tableInner = std::make_shared<UITableView>();
    tableInner->initWithFrame(CGRect { 0, 0, financeScreenWidth(), cardHeight }, UITableViewStyle::Grouped);
    tableInner->separatorStyle = UITableViewCellSeparatorStyle::None;
    // The five rows of 45 points add up to cardHeight, 225, so there is nothing to scroll to. A
    // change to the row count or row height has to change cardHeight too.
    tableInner->scrollEnabled = false;
    tableInner->setBackgroundColor(UIColor::clearColor());
    tableInner->setDataSource(self<TLCJRHuanKuanInfoCell>());
    tableInner->setDelegate(self<TLCJRHuanKuanInfoCell>());
    contentView()->addSubview(tableInner);
}

void TLCJRHuanKuanInfoCell::setModHKInf(const Ref<TLMJRHuanKuanInfoModel>& repayment)
{
    modHKInf = repayment;
    tableInner->reloadData();
}

std::optional<long> TLCJRHuanKuanInfoCell::numberOfSectionsInTableView(UITableView&) { return 1; }

long TLCJRHuanKuanInfoCell::tableViewNumberOfRowsInSection(UITableView&, long) { return 5; }

std::optional<CGFloat> TLCJRHuanKuanInfoCell::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return 45;
}

std::optional<CGFloat> TLCJRHuanKuanInfoCell::tableViewHeightForHeaderInSection(UITableView&, long)
{
    return financeNoHeight;
}

Ref<UITableViewCell> TLCJRHuanKuanInfoCell::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<TLCHKMXContentCell>(
        tableView.dequeueReusableCellWithIdentifier(TLCHKMXContentCell::reuseIdentifier));
    // The queue has no cell to offer at first, and the cast gives null for a cell of another
    // class; both cases build a new one.
    if (!cell) {
        cell = std::make_shared<TLCHKMXContentCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, TLCHKMXContentCell::reuseIdentifier);
    }
    cell->setIndexPath(indexPath);
    const auto* repayment = modHKInf.get();
    // A null repayment reads as an empty string for each field, which setContent turns into
    // dashes, so the card keeps its titles without any data.
    auto field = [repayment](std::string TLMJRHuanKuanInfoModel::*member) {
        return repayment ? (*repayment).*member : std::string();
    };
    switch (indexPath.row()) {
    case 0:
        cell->setContent("到期日", field(&TLMJRHuanKuanInfoModel::packageStopTm));
        break;
    case 1:
        cell->setContent("还款状态", field(&TLMJRHuanKuanInfoModel::payStat));
        break;
    case 2: {
        auto amount = field(&TLMJRHuanKuanInfoModel::payAmount);
        // The unit joins only an amount that exists: "500" and "元" give "500元", while an empty
        // amount stays empty and shows dashes instead of a lone unit.
        cell->setContent("还款金额", amount.empty() ? amount : amount + field(&TLMJRHuanKuanInfoModel::payAmountUnit));
        break;
    }
    case 3:
        cell->setContent("类型", field(&TLMJRHuanKuanInfoModel::payType));
        break;
    default:
        cell->setContent("还款渠道", field(&TLMJRHuanKuanInfoModel::payChannels));
        break;
    }
    return cell;
}
