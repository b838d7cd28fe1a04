/*
 * Fills the head of a bill product's detail from the model and refreshes two of its figures after
 * a verification. initHeadView has to run first, because it creates the labels that the other
 * methods write to, and the two content methods return early without them. setViewContent then
 * lays the labels out from top to bottom, reading the frame of one to place the next. showAmount
 * and showSold are shared by the first fill and the later refresh.
 */
#include "src/finance/bill/TLFPJXQHeadView.h"

#include "src/finance/bill/TLFPJXiangQingModel.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/fixedincome/FinanceProductPage.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFPJXQHeadView)

namespace {

using FinanceProductPage::headLabel;
using FinanceProductPage::placeFitted;

// The body's 166 and the strip's 45 add up to the 211 that getHeadViewH reports, so a change to
// either has to be made there too.
constexpr double pjBodyHeight = 166;
constexpr double pjStripHeight = 45;

}

void TLFPJXQHeadView::initHeadView()
{
    auto body = FinanceProductPage::addHeadBody(*this);
    labShouYiLv = body.rateCaption;
    labKeGouJinE = body.amountCaption;
    labQiXian = body.termCaption;
    labShouYiLvValue = body.rateValue;
    labKeGouJinEValue = body.amountValue;
    labQiXianValue = body.termValue;
    viewPJTag = body.tags;
    auto strip = FinanceProductPage::addHeadStrip(*this, pjBodyHeight);
    viewHeadFooter = strip.view;
    labYiShou = strip.sold;
    imgvLabelLine = strip.separator;
    labZongE = strip.total;
    viewLine = strip.bottomLine;
}

void TLFPJXQHeadView::setViewContent(const Ref<TLFPJXiangQingModel>& model)
{
    if (!model || !labShouYiLv)
        return;
    auto width = financeScreenWidth();
    labShouYiLv->setText("年化收益率");
    placeFitted(*labShouYiLv, 25, 15);
    FinanceProductPage::showFigure(labShouYiLvValue, model->packageRate, model->packageRateUnit, 35);
    placeFitted(*labShouYiLvValue, 25, CGRectGetMaxY(labShouYiLv->frame()) + 8);

    auto caption = labShouYiLv->frame();
    auto tagX = CGRectGetMaxX(caption) + 15;
    // The tag strip takes what is left of the caption's line up to a 25-point margin. Its frame is
    // set before the tags are added, since setPJTagViewWithArray reads the width and height from
    // it.
    viewPJTag->setFrame(CGRect { tagX, caption.origin.y, width - tagX - 25, caption.size.height });
    setPJTagViewWithArray(model->packageAttr);

    // On a 375-point screen half is 162.5: the amount column runs from 25 to 187.5, the term
    // starts at 207.5 and is 142.5 wide, ending at 350, which leaves 25 on the right.
    auto half = (width - 50) / 2;
    labKeGouJinE->setText("可投金额");
    labKeGouJinE->sizeToFit();
    labKeGouJinE->setFrame(
        CGRect { 25, CGRectGetMaxY(labShouYiLvValue->frame()) + 15, half, labKeGouJinE->frame().size.height });
    showAmount(model->leftAmount, model->leftAmountUnit);

    labQiXian->setText("理财期限");
    labQiXian->sizeToFit();
    auto termX = CGRectGetMaxX(labKeGouJinE->frame()) + 20;
    labQiXian->setFrame(CGRect { termX, labKeGouJinE->frame().origin.y, half - 20, labQiXian->frame().size.height });
    FinanceProductPage::showFigure(labQiXianValue, model->packagePeriod, model->packagePeriodUnit, 25);
    placeFitted(*labQiXianValue, termX, CGRectGetMaxY(labQiXian->frame()) + 8);

    showSold(model->soldPro, model->soldProUnit, 25);
    auto lineX = 2 * width / 5;
    imgvLabelLine->setFrame(CGRect { lineX, labYiShou->frame().origin.y, 0.5, labYiShou->frame().size.height });
    FinanceProductPage::showFooterText(labZongE, "项目总额：" + model->packageIssueVal + model->packageIssueValUnit, 5);
    labZongE->setFrame(CGRect { CGRectGetMaxX(imgvLabelLine->frame()) + 10, (pjStripHeight - 16) / 2, half + 25, 16 });
}

// Places the figure under its caption's current frame, so a refresh lands on the same spot as the
// first fill.
void TLFPJXQHeadView::showAmount(const std::string& amount, const std::string& unit)
{
    FinanceProductPage::showFigure(labKeGouJinEValue, amount, unit, 25);
    placeFitted(*labKeGouJinEValue, 25, CGRectGetMaxY(labKeGouJinE->frame()) + 8);
}

void TLFPJXQHeadView::showSold(const std::string& sold, const std::string& unit, double x)
{
    FinanceProductPage::showFooterText(labYiShou, "已售：" + sold + unit, 3);
    labYiShou->setFrame(CGRect { x, (pjStripHeight - 16) / 2, (financeScreenWidth() - 50) / 2, 16 });
}

void TLFPJXQHeadView::setPartContentValue(const Ref<TLFPJXQYanZhengModel>& answer)
{
    if (!answer || !labKeGouJinEValue)
        return;
    showAmount(answer->leftAmount, answer->leftAmountUnit);
    // The refreshed share stands at 15, not where the first content put it.
    showSold(answer->soldPro, answer->soldProUnit, 15);
}

void TLFPJXQHeadView::setPJTagViewWithArray(const Json& tags)
{
    // Loops over a copy of the subview list, because removing a tag changes the list itself. Old
    // tags go before the array check, so a value that is not an array leaves the strip empty.
    for (auto& old : std::vector(viewPJTag->subviews()))
        old->removeFromSuperview();
    if (!tags.is_array())
        return;
    auto height = viewPJTag->frame().size.height;
    double remaining = viewPJTag->frame().size.width;
    double x = 0;
    for (auto& value : tags) {
        auto text = value.is_string() ? value.get<std::string>() : std::string();
        auto tag = TLBLabel::getWithFrame(
            CGRectZero, text, UIColor::whiteColor(), UIFont::systemFontOfSize(10), NSTextAlignment::Center);
        tag->sizeToFit();
        auto tagWidth = tag->frame().size.width + 5;
        // A tag needs its own width plus a 10-point gap, with something to spare. In a 100-point
        // strip, tags of 45, 60 and 20 give: the first at 0, leaving 45; the second skipped, as 70
        // does not fit; the third at 55, leaving 15.
        if (remaining <= tagWidth + 10)
            continue;
        tag->setFrame(CGRect { x, 0, tagWidth, height });
        tag->layer()->borderColor = ControlStyle::rgbColor(210, 210, 210);
        tag->layer()->borderWidth = 0.5;
        viewPJTag->addSubview(tag);
        remaining -= tagWidth + 10;
        x += tagWidth + 10;
    }
}
