/*
 * Creates the row's labels and picture empty, then fills them from the model in updateViews. The
 * name label is the one part whose size depends on the content: its text is measured on each
 * update and the frame set for one or two lines. initWithStyle has to run before a model is set,
 * because updateViews uses the subviews without checking them.
 */
#include "src/orders/returns/TLFWdtlTHHCashBackOrder.h"

#include "src/foundation/TLBTool.h"
#include "src/orders/returns/THHProgressRowSupport.h"
#include "src/orders/returns/TLBButtonTHHType31.h"
#include "src/orders/returns/TLMWdtlTHHCashBack.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBView.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIFont.h"

TULO_REGISTER_CLASS(TLFWdtlTHHCashBackOrder)

void TLFWdtlTHHCashBackOrder::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    auto width = THHProgressRow::width();
    auto line14 = THHLineHeight(14);
    // Centred on 22, the middle of the 44-point strip above the rule.
    labOrderID = TLBLabel::getWithFrame(
        CGRectMake(15, 22 - line14 / 2, width - 100, line14), "", THHProgressRow::dark(), UIFont::systemFontOfSize(14));
    contentView()->addSubview(labOrderID);
    auto rule = TLBView::getWithFrame(CGRectMake(0, 44, width, TLBTool::scaleAdaptWidth(1)));
    rule->setBackgroundColor(THHProgressRow::separatorGrey());
    contentView()->addSubview(rule);
    imgvProduct = TLBImageView::getWithFrame(CGRectMake(15, 59, 60, 60));
    imgvProduct->layer()->borderWidth = TLBTool::scaleAdaptWidth(1);
    imgvProduct->layer()->borderColor = ControlStyle::rgbColor(236, 236, 236);
    // Keeps a picture that overfills its square from being drawn outside the border.
    imgvProduct->setClipsToBounds(true);
    contentView()->addSubview(imgvProduct);
    labProductName = TLBLabel::getWithFrame(
        CGRectMake(84, 60, width - 99, THHLineHeight(12)), "", THHProgressRow::dark(), UIFont::systemFontOfSize(12));
    contentView()->addSubview(labProductName);
}

void TLFWdtlTHHCashBackOrder::setModelCashBack(const Ref<TLMWdtlTHHCashBack>& model)
{
    modelCashBack = model;
    updateViews();
}

void TLFWdtlTHHCashBackOrder::updateViews()
{
    // A null model gives the bare caption, no picture address and an empty one-line name.
    auto* page = modelCashBack.get();
    labOrderID->setText("售后编号：" + (page ? page->returnRequestId : std::string()));
    imgvProduct->setImageURL(page ? page->imageUrl : std::string());
    auto name = page ? page->prodName : std::string();
    auto line = THHLineHeight(12);
    auto width = THHProgressRow::width() - 99;
    // The limit lies midway between one line and two, so small measuring differences do not
    // matter: with a line of 15 it is 22.5, and a name measuring 30 gets two lines. Longer names
    // also stop at two.
    bool twoLines = !name.empty() && THHProgressRow::textHeight(name, 12, width) > 1.5 * line;
    labProductName->numberOfLines = twoLines ? 2 : 1;
    // The extra tenth of a line, 31.5 instead of 30 for a line of 15, gives the second line some
    // slack. The frame is set in both cases because a reused cell may still have the other size.
    labProductName->setFrame(CGRectMake(84, 60, width, twoLines ? 2.1 * line : line));
    labProductName->setText(name);
}
