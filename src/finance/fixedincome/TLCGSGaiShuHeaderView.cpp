#include "src/finance/fixedincome/TLCGSGaiShuHeaderView.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/fixedincome/TLMGuShouGaiShuModel.h"
#include "src/finance/fixedincome/TLRGSGaiShuTouZiRequest.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLCGSGaiShuHeaderView)

namespace {

Ref<TLBLabel> gsHeaderLabel(UIView& parent, const std::string& text, const Ref<UIFont>& font, const Ref<UIColor>& color)
{
    auto label = TLBLabel::getWithFrame(CGRectZero, text, color, font, NSTextAlignment::Left);
    label->setBackgroundColor(UIColor::clearColor());
    parent.addSubview(label);
    return label;
}

void gsPlaceFitted(UIView& label, double x, double y)
{
    label.sizeToFit();
    auto size = label.frame().size;
    label.setFrame(CGRect { x, y, size.width, size.height });
}

// "value unit" in bold 12, the value's own characters in the larger bold size.
void gsShowFigure(const Ref<TLBLabel>& label, const std::string& value, const std::string& unit, double valueSize)
{
    financeShowValueWithUnit(label, value, " " + unit, UIFont::boldSystemFontOfSize(valueSize),
        UIFont::boldSystemFontOfSize(12), UIColor::whiteColor());
    label->setTextColor(
        UIColor::whiteColor(), UIFont::boldSystemFontOfSize(valueSize), NSRange { 0, Text::utf16Length(value) });
}

// The footer's texts: red in 14, their caption in dark grey.
void gsShowFooterText(const Ref<TLBLabel>& label, const std::string& text, size_t captionLength)
{
    label->setText(text);
    label->setFont(UIFont::systemFontOfSize(14));
    label->setTextColor(ControlStyle::rgbColor(239, 48, 48));
    label->setTextColor(ControlStyle::rgbColor(51, 51, 51), UIFont::systemFontOfSize(14),
        NSRange { 0, std::min(captionLength, Text::utf16Length(text)) });
}

}

bool TLCGSGaiShuHeaderView::isSalePhase(const std::string& state)
{
    return state == "05" || state == "A1" || state == "B1" || state == "09" || state == "04";
}

bool TLCGSGaiShuHeaderView::showsAmountLeft(const std::string& state)
{
    return state == "05" || state == "A1" || state == "B1" || state == "09";
}

void TLCGSGaiShuHeaderView::initHeadViewWithModel(const Ref<TLMGuShouGaiShuModel>& model)
{
    auto width = financeScreenWidth();
    bool footer = model && isSalePhase(model->packageStat);
    initWithFrame(CGRect { 0, 0, width, footer ? bodyHeight + footerHeight : bodyHeight });
    setBackgroundColor(ControlStyle::rgbColor(235, 69, 69));
    auto captionFont = UIFont::systemFontOfSize(13);
    labShouYiLv = gsHeaderLabel(*this, "", captionFont, UIColor::whiteColor());
    labKeTouJinE = gsHeaderLabel(*this, "", captionFont, UIColor::whiteColor());
    labQiXian = gsHeaderLabel(*this, "", captionFont, UIColor::whiteColor());
    auto valueFont = UIFont::boldSystemFontOfSize(12);
    labShouYiLvValue = gsHeaderLabel(*this, "", valueFont, UIColor::whiteColor());
    labKeTouJinEValue = gsHeaderLabel(*this, "", valueFont, UIColor::whiteColor());
    labQiXianValue = gsHeaderLabel(*this, "", valueFont, UIColor::whiteColor());
    viewP2PTag = std::make_shared<UIView>();
    viewP2PTag->initWithFrame(CGRectZero);
    addSubview(viewP2PTag);
    if (footer)
        initHeadViewWithFooter();
    setViewContent(model);
}

void TLCGSGaiShuHeaderView::initHeadViewWithFooter()
{
    auto width = financeScreenWidth();
    viewHeadFooter = std::make_shared<UIView>();
    viewHeadFooter->initWithFrame(CGRect { 0, bodyHeight, width, footerHeight });
    viewHeadFooter->setBackgroundColor(UIColor::whiteColor());
    addSubview(viewHeadFooter);
    labJinDu = gsHeaderLabel(*viewHeadFooter, "", UIFont::systemFontOfSize(14), ControlStyle::rgbColor(239, 48, 48));
    imgvLabelLine = std::make_shared<UIImageView>();
    imgvLabelLine->initWithFrame(CGRectZero);
    imgvLabelLine->setBackgroundColor(ControlStyle::rgbColor(230, 230, 230));
    viewHeadFooter->addSubview(imgvLabelLine);
    labZongE = gsHeaderLabel(*viewHeadFooter, "", UIFont::systemFontOfSize(14), ControlStyle::rgbColor(239, 48, 48));
    labZongE->adjustsFontSizeToFitWidth = true;
    labZongE->minimumScaleFactor = 0.5;
    viewLine = std::make_shared<UIView>();
    viewLine->initWithFrame(CGRect { 0, 44.5, width, 0.5 });
    viewLine->setBackgroundColor(ControlStyle::rgbColor(210, 210, 210));
    viewHeadFooter->addSubview(viewLine);
}

void TLCGSGaiShuHeaderView::setViewContent(const Ref<TLMGuShouGaiShuModel>& model)
{
    if (!model)
        return;
    auto width = financeScreenWidth();
    labShouYiLv->setText("年化收益率");
    gsPlaceFitted(*labShouYiLv, 25, 15);
    gsShowFigure(labShouYiLvValue, model->packageRate, model->packageRateUnit, 35);
    gsPlaceFitted(*labShouYiLvValue, 25, CGRectGetMaxY(labShouYiLv->frame()) + 8);

    auto tagX = CGRectGetMaxX(labShouYiLv->frame()) + 15;
    viewP2PTag->setFrame(
        CGRect { tagX, labShouYiLv->frame().origin.y, width - 25 - tagX, labShouYiLv->frame().size.height });
    setPJTagViewWithArray(model->packageAttr);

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
    gsPlaceFitted(*labQiXianValue, termX, CGRectGetMaxY(labQiXian->frame()) + 8);

    if (!viewHeadFooter)
        return;
    showSold(model->soldPro, model->soldProUnit);
    auto lineX = viewHeadFooter->frame().size.width * 2 / 5;
    imgvLabelLine->setFrame(CGRect { lineX, labJinDu->frame().origin.y, 0.5, 16 });
    gsShowFooterText(labZongE, "项目总额：" + model->packageIssueVal + model->packageIssueValUnit, 5);
    labZongE->setFrame(CGRect { lineX + 10, labJinDu->frame().origin.y, half + 25, 16 });
}

void TLCGSGaiShuHeaderView::showAmount(const std::string& amount, const std::string& unit)
{
    gsShowFigure(labKeTouJinEValue, amount, unit, 25);
    gsPlaceFitted(*labKeTouJinEValue, 25, CGRectGetMaxY(labKeTouJinE->frame()) + 8);
}

void TLCGSGaiShuHeaderView::showSold(const std::string& sold, const std::string& unit)
{
    if (!labJinDu)
        return;
    gsShowFooterText(labJinDu, "已投：" + sold + unit, 3);
    labJinDu->setFrame(CGRect { 25, (footerHeight - 16) / 2, (financeScreenWidth() - 50) / 2, 16 });
}

void TLCGSGaiShuHeaderView::setPJTagViewWithArray(const Json& tags)
{
    for (auto& old : viewP2PTag->subviews())
        old->removeFromSuperview();
    if (!tags.is_array())
        return;
    auto area = viewP2PTag->frame().size;
    double x = 0;
    double remaining = area.width;
    for (size_t index = 0; index < tags.size() && index < 2; ++index) {
        auto text = tags[index].is_string() ? tags[index].get<std::string>() : std::string();
        if (text.empty())
            break;
        auto tag = TLBLabel::getWithFrame(
            CGRectZero, text, UIColor::whiteColor(), UIFont::systemFontOfSize(10), NSTextAlignment::Center);
        tag->sizeToFit();
        auto tagWidth = tag->frame().size.width + 5;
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

void TLCGSGaiShuHeaderView::setPartContentValue(const Ref<TLMGSTouZiInfoModel>& answer)
{
    if (!answer)
        return;
    showAmount(answer->leftAmount, answer->leftAmountUnit);
    showSold(answer->soldPro, answer->soldProUnit);
}
