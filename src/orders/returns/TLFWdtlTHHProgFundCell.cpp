/*
 * Shows the parts of a refund as a column of equal steps: the pay methods first, then the freight,
 * then the total. The labels for the pay methods are created once, up to the maximum, and
 * updateViews hides them all before it fills and shows those the model needs. The height method
 * and updateViews both take their count from shownPayMethods, so the row's height and its content
 * agree. Without a refund only the freight and total lines remain, with no amounts.
 */
#include "src/orders/returns/TLFWdtlTHHProgFundCell.h"

#include "src/orders/returns/THHProgressRowSupport.h"
#include "src/orders/returns/TLMWdtlTHHProgDetailInfo.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"

#include <algorithm>

TULO_REGISTER_CLASS(TLFWdtlTHHProgFundCell)

namespace {

size_t shownPayMethods(const TLMWdtlTHHProgDetailInfo* model)
{
    // A missing model or refund counts as zero methods. Methods past the maximum are left out,
    // which also keeps the index within maryPayLab.
    auto* refund = model ? model->refund() : nullptr;
    return refund ? std::min(refund->payMethodList.size(), TLFWdtlTHHProgFundCell::maximumPayMethods) : 0;
}

}

double TLFWdtlTHHProgFundCell::getCellHeightWithModel(const TLMWdtlTHHProgDetailInfo* model)
{
    auto step = THHProgressRow::line(13) + 10;
    // The two fixed steps are freight and total. The last label ends 5 points past the summed
    // steps, so the 20 leaves 15 below it.
    return 2 * step + 20 + static_cast<double>(shownPayMethods(model)) * step;
}

std::string TLFWdtlTHHProgFundCell::paddedName(const std::string& name)
{
    auto length = Text::utf16Length(name);
    if (length == 0)
        return "  ";
    auto padded = name;
    // A two-character name gets six blanks; four or more characters pass unchanged. Counting
    // UTF-16 units matters, as a Chinese character takes three bytes in UTF-8.
    for (auto count = length; count < 4; ++count)
        padded += "   ";
    return padded;
}

void TLFWdtlTHHProgFundCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    setIsDivider(false);
    fltStartX = THHProgressRow::textWidth("退款金额", 13) + 35;
    // Cleared so that the index of a label here matches the index of its pay method.
    maryPayLab.clear();
    auto line = THHProgressRow::line(13);
    auto right = THHProgressRow::width() - 15 - fltStartX;
    contentView()->addSubview(THHProgressRow::label(CGRectMake(15, 15, fltStartX - 20, line), "退款金额"));
    for (size_t index = 0; index < maximumPayMethods; ++index) {
        auto label = THHProgressRow::label(CGRectMake(fltStartX, 15, right, line));
        label->setHidden(true);
        contentView()->addSubview(label);
        maryPayLab.push_back(label);
    }
    labTransportation = THHProgressRow::label(CGRectMake(fltStartX, 15, right, line));
    contentView()->addSubview(labTransportation);
    labTotalRefund = THHProgressRow::label(CGRectMake(fltStartX, 15, right, line));
    contentView()->addSubview(labTotalRefund);
}

void TLFWdtlTHHProgFundCell::setModelProgDetailInfo(const Ref<TLMWdtlTHHProgDetailInfo>& model)
{
    modelProgDetailInfo = model;
    updateViews();
}

void TLFWdtlTHHProgFundCell::updateViews()
{
    setFltCommonDividerX(indexPath() && indexPath()->row() == 1 ? 0.01 : 15);
    for (auto& label : maryPayLab)
        label->setHidden(true);
    auto line = THHProgressRow::line(13);
    auto step = line + 10;
    auto right = THHProgressRow::width() - 15 - fltStartX;
    auto* refund = modelProgDetailInfo ? modelProgDetailInfo->refund() : nullptr;
    auto shown = shownPayMethods(modelProgDetailInfo.get());
    // When refund is null, shown is 0, so the loop body never dereferences it. A null entry still
    // takes a line, with two blanks for its name and no amount.
    for (size_t index = 0; index < shown; ++index) {
        auto& method = refund->payMethodList[index];
        auto& label = maryPayLab[index];
        label->setFrame(CGRectMake(fltStartX, 15 + static_cast<double>(index) * step, right, line));
        label->setHidden(false);
        label->setText(paddedName(method ? method->payMethodName : std::string()) + "：￥"
            + (method ? method->payAmount : std::string()));
    }
    // With two methods the freight sits at 15 + 2 steps and the total at 15 + 3 steps.
    auto y = 15 + static_cast<double>(shown) * step;
    labTransportation->setFrame(CGRectMake(fltStartX, y, right, line));
    labTransportation->setText("运费金额：￥" + (refund ? refund->freight : std::string()));
    labTotalRefund->setFrame(CGRectMake(fltStartX, y + step, right, line));
    labTotalRefund->setText("退款总额：￥" + (refund ? refund->refundAmount : std::string()));
}
