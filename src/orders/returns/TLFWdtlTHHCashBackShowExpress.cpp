/*
 * Lays out a claim as four 44-point bands, a heading and three caption and value lines, and fills
 * the values from a model. initWithStyle builds the views once and keeps the three value labels;
 * setModelCashBack stores the model and calls updateViews, which rewrites just their text, so a
 * reused cell gets no second set of views.
 */
#include "src/orders/returns/TLFWdtlTHHCashBackShowExpress.h"

#include "src/foundation/TLBTool.h"
#include "src/orders/returns/THHProgressRowSupport.h"
#include "src/orders/returns/TLBButtonTHHType31.h"
#include "src/orders/returns/TLMWdtlTHHCashBack.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"

TULO_REGISTER_CLASS(TLFWdtlTHHCashBackShowExpress)

void TLFWdtlTHHCashBackShowExpress::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    auto width = THHProgressRow::width();
    auto line13 = THHProgressRow::line(13);
    auto line14 = THHLineHeight(14);
    contentView()->addSubview(TLBLabel::getWithFrame(CGRectMake(15, (44 - line14) / 2, width - 30, line14), "快递信息",
        THHProgressRow::dark(), UIFont::systemFontOfSize(14)));
    auto hairline = TLBTool::scaleAdaptWidth(1);
    // The first rule spans the row; the other two start at the text margin and still reach the
    // right edge, because x is taken off the width.
    for (auto [x, y] : { std::pair { 0.0, 44.0 }, std::pair { 15.0, 88.0 }, std::pair { 15.0, 132.0 } }) {
        auto rule = TLBView::getWithFrame(CGRectMake(x, y, width - x, hairline));
        rule->setBackgroundColor(THHProgressRow::separatorGrey());
        contentView()->addSubview(rule);
    }
    // The three captions have four characters each, so one measured width places the whole value
    // column. With a caption of 52 and a row of 320, values start at 87 and are 218 wide, leaving
    // 15 on the right.
    auto caption = THHProgressRow::textWidth("快递公司", 13);
    std::vector<Ref<TLBLabel>> values;
    const char* captions[] = { "快递公司", "快递单号", "快递费用" };
    for (int band = 0; band < 3; ++band) {
        auto y = 44 + 44 * band + (44 - line13) / 2;
        contentView()->addSubview(THHProgressRow::label(CGRectMake(15, y, caption, line13), captions[band]));
        auto value = TLBLabel::getWithFrame(CGRectMake(15 + caption + 20, y, width - 15 - (15 + caption + 20), line13),
            "", THHProgressRow::dark(), UIFont::systemFontOfSize(13));
        contentView()->addSubview(value);
        values.push_back(value);
    }
    labCompany = values[0];
    labNumber = values[1];
    labFee = values[2];
}

void TLFWdtlTHHCashBackShowExpress::setModelCashBack(const Ref<TLMWdtlTHHCashBack>& model)
{
    modelCashBack = model;
    updateViews();
}

void TLFWdtlTHHCashBackShowExpress::updateViews()
{
    // A null model blanks the labels, so a reused cell drops the earlier claim's text; the
    // currency sign stays.
    auto* page = modelCashBack.get();
    labCompany->setText(page ? page->expressCompany : std::string());
    labNumber->setText(page ? page->expressNo : std::string());
    labFee->setText("￥" + (page ? page->expressFee : std::string()));
}
