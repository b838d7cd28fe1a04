/*
 * Builds the head once for a model, then fills and lays out its labels from that model.
 * initHeadViewWithModel fixes the height and decides whether the footer strip exists; from then on
 * the code asks only whether viewHeadFooter and labJinDu are set, not what the state is.
 * setViewContent places each label relative to the one before it, so its steps depend on their
 * order. setPartContentValue later refreshes just the amount and the sold share, through the same
 * helpers.
 */
#include "src/finance/fixedincome/TLCGSGaiShuHeaderView.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/fixedincome/FinanceProductPage.h"
#include "src/finance/fixedincome/TLMGuShouGaiShuModel.h"
#include "src/finance/fixedincome/TLRGSGaiShuTouZiRequest.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLCGSGaiShuHeaderView)

namespace {

using FinanceProductPage::headLabel;
using FinanceProductPage::placeFitted;

// "value unit" in bold 12, the value's own characters in the larger bold size.
void gsShowFigure(const Ref<TLBLabel>& label, const std::string& value, const std::string& unit, double valueSize)
{
    // The space belongs to the unit part, so it is drawn in the small size along with the unit.
    FinanceProductPage::showFigure(label, value, " " + unit, valueSize);
}

}

bool TLCGSGaiShuHeaderView::isSalePhase(const std::string& state)
{
    return state == "05" || state == "A1" || state == "B1" || state == "09" || state == "04";
}

// Differs from isSalePhase only in "04": such a product has the footer but still shows its total
// in the body.
bool TLCGSGaiShuHeaderView::showsAmountLeft(const std::string& state)
{
    return state == "05" || state == "A1" || state == "B1" || state == "09";
}

void TLCGSGaiShuHeaderView::initHeadViewWithModel(const Ref<TLMGuShouGaiShuModel>& model)
{
    auto width = financeScreenWidth();
    bool footer = model && isSalePhase(model->packageStat);
    // 166 points for the body alone, 211 with the footer.
    initWithFrame(CGRect { 0, 0, width, footer ? bodyHeight + footerHeight : bodyHeight });
    auto body = FinanceProductPage::addHeadBody(*this);
    labShouYiLv = body.rateCaption;
    labKeTouJinE = body.amountCaption;
    labQiXian = body.termCaption;
    labShouYiLvValue = body.rateValue;
    labKeTouJinEValue = body.amountValue;
    labQiXianValue = body.termValue;
    viewP2PTag = body.tags;
    // The strip has to exist before setViewContent, which skips the footer texts when
    // viewHeadFooter is null.
    if (footer)
        initHeadViewWithFooter();
    setViewContent(model);
}

void TLCGSGaiShuHeaderView::initHeadViewWithFooter()
{
    auto strip = FinanceProductPage::addHeadStrip(*this, bodyHeight);
    viewHeadFooter = strip.view;
    labJinDu = strip.sold;
    imgvLabelLine = strip.separator;
    labZongE = strip.total;
    viewLine = strip.bottomLine;
}

void TLCGSGaiShuHeaderView::setViewContent(const Ref<TLMGuShouGaiShuModel>& model)
{
    // A head built without a model keeps its labels unfilled.
    if (!model)
        return;
    auto width = financeScreenWidth();
    labShouYiLv->setText("年化收益率");
    placeFitted(*labShouYiLv, 25, 15);
    gsShowFigure(labShouYiLvValue, model->packageRate, model->packageRateUnit, 35);
    placeFitted(*labShouYiLvValue, 25, CGRectGetMaxY(labShouYiLv->frame()) + 8);

    auto tagX = CGRectGetMaxX(labShouYiLv->frame()) + 15;
    // The tag area takes what is left of the line beside the caption, up to the 25-point margin.
    // Its frame must be set before setPJTagViewWithArray, which measures the tags against it.
    viewP2PTag->setFrame(
        CGRect { tagX, labShouYiLv->frame().origin.y, width - 25 - tagX, labShouYiLv->frame().size.height });
    setPJTagViewWithArray(model->packageAttr);

    // On a screen 320 wide, half is 135: the amount caption runs from 25 to 160 and the term
    // starts 60 further on, at 220.
    auto half = (width - 50) / 2;
    bool left = showsAmountLeft(model->packageStat);
    labKeTouJinE->setText(left ? "可投金额" : "项目总额");
    labKeTouJinE->sizeToFit();
    labKeTouJinE->setFrame(
        CGRect { 25, CGRectGetMaxY(labShouYiLvValue->frame()) + 15, half, labKeTouJinE->frame().size.height });
    showAmount(
        left ? model->leftAmount : model->packageIssueVal, left ? model->leftAmountUnit : model->packageIssueValUnit);

    labQiXian->setText("理财期限");
    labQiXian->sizeToFit();
    auto termX = CGRectGetMaxX(labKeTouJinE->frame()) + 60;
    labQiXian->setFrame(CGRect { termX, labKeTouJinE->frame().origin.y, half - 20, labQiXian->frame().size.height });
    gsShowFigure(labQiXianValue, model->packagePeriod, model->packagePeriodUnit, 25);
    placeFitted(*labQiXianValue, termX, CGRectGetMaxY(labQiXian->frame()) + 8);

    if (!viewHeadFooter)
        return;
    showSold(model->soldPro, model->soldProUnit);
    // The separator stands at two fifths of the strip, so in a strip 320 wide it is at 128 and the
    // total begins at 138. The 5 passed below is the length of the caption "项目总额：", as 3 is for
    // "已投：" in showSold.
    auto lineX = viewHeadFooter->frame().size.width * 2 / 5;
    imgvLabelLine->setFrame(CGRect { lineX, labJinDu->frame().origin.y, 0.5, 16 });
    FinanceProductPage::showFooterText(labZongE, "项目总额：" + model->packageIssueVal + model->packageIssueValUnit, 5);
    labZongE->setFrame(CGRect { lineX + 10, labJinDu->frame().origin.y, half + 25, 16 });
}

// Fits the label again on each call, since a new figure may be wider or narrower. The caption must
// already be placed, as the figure hangs 8 points below it.
void TLCGSGaiShuHeaderView::showAmount(const std::string& amount, const std::string& unit)
{
    gsShowFigure(labKeTouJinEValue, amount, unit, 25);
    placeFitted(*labKeTouJinEValue, 25, CGRectGetMaxY(labKeTouJinE->frame()) + 8);
}

void TLCGSGaiShuHeaderView::showSold(const std::string& sold, const std::string& unit)
{
    // Outside the sale phase there is no strip and so no sold label, and a refreshed share has
    // nowhere to go.
    if (!labJinDu)
        return;
    FinanceProductPage::showFooterText(labJinDu, "已投：" + sold + unit, 3);
    labJinDu->setFrame(CGRect { 25, (footerHeight - 16) / 2, (financeScreenWidth() - 50) / 2, 16 });
}

void TLCGSGaiShuHeaderView::setPJTagViewWithArray(const Json& tags)
{
    // Walks a copy of the list, because removing a view changes the original during the loop.
    for (auto& old : std::vector(viewP2PTag->subviews()))
        old->removeFromSuperview();
    if (!tags.is_array())
        return;
    auto area = viewP2PTag->frame().size;
    double x = 0;
    double remaining = area.width;
    for (size_t index = 0; index < tags.size() && index < 2; ++index) {
        // An entry that is not a string counts as empty and ends the row of tags.
        auto text = tags[index].is_string() ? tags[index].get<std::string>() : std::string();
        if (text.empty())
            break;
        auto tag = TLBLabel::getWithFrame(
            CGRectZero, text, UIColor::whiteColor(), UIFont::systemFontOfSize(10), NSTextAlignment::Center);
        tag->sizeToFit();
        auto tagWidth = tag->frame().size.width + 5;
        // A tag needs its width plus a 10-point gap, and more than that must be free. In an area
        // 100 wide, a tag of 45 leaves 45, so a second one of 45, needing over 55, is dropped.
        if (remaining <= tagWidth + 10)
            break;
        tag->setFrame(CGRect { x, 0, tagWidth, area.height });
        tag->layer()->borderColor = UIColor::whiteColor();
        tag->layer()->borderWidth = 0.5;
        viewP2PTag->addSubview(tag);
        x += tagWidth + 10;
        remaining -= tagWidth + 10;
    }
}

// Captions, tags and term stay as setViewContent left them, so that must have run before.
void TLCGSGaiShuHeaderView::setPartContentValue(const Ref<TLMGSTouZiInfoModel>& answer)
{
    if (!answer)
        return;
    showAmount(answer->leftAmount, answer->leftAmountUnit);
    showSold(answer->soldPro, answer->soldProUnit);
}
