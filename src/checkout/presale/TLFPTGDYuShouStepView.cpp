/*
 * Shows one step of a presale, a line about the number of people and a price, stacked in style 0
 * or side by side in style 1. The state picks the colours and also the wording of the first line.
 * setEnumState only recolours, so it has to come before handleModel, which writes the texts for
 * the state it finds and, in style 1, lays the labels out again.
 */
#include "src/checkout/presale/TLFPTGDYuShouStepView.h"

#include "src/foundation/TLBMoneyCompute.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Json.h"
#include "platform/core/Registration.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIFont.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFPTGDYuShouStepView)

void TLFPTGDYuShouStepView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    labPersonNum_ = TLBLabel::getWithFrame(
        CGRectZero, "", ControlStyle::darkGrey(), UIFont::systemFontOfSize(12), NSTextAlignment::Center);
    addSubview(labPersonNum_);
    labPrice_ = TLBLabel::getWithFrame(
        CGRectZero, "", ControlStyle::darkGrey(), UIFont::systemFontOfSize(15), NSTextAlignment::Center);
    addSubview(labPrice_);
    applyVerticalLayout();
}

void TLFPTGDYuShouStepView::applyVerticalLayout()
{
    double w = bounds().size.width;
    // The 10 points are margins of 5 above and below: a height of 50 gives two lines of 20, at y 5
    // and 25.
    double lineH = (bounds().size.height - 10) / 2;
    labPersonNum_->setFrame(CGRectMake(0, 5, w, lineH));
    labPersonNum_->setTextAlignment(NSTextAlignment::Center);
    labPrice_->setFrame(CGRectMake(0, 5 + lineH, w, lineH));
    labPrice_->setTextAlignment(NSTextAlignment::Center);
}

void TLFPTGDYuShouStepView::setEnumState(long long state)
{
    // Setting the same state again changes nothing.
    if (state == enumState_)
        return;
    enumState_ = state;
    auto dark = ControlStyle::darkGrey();
    switch (state) {
    case 1:
        labPersonNum_->setTextColor(ControlStyle::rgbColor(51, 51, 51, 0.3));
        labPrice_->setTextColor(ControlStyle::rgbColor(51, 51, 51, 0.3));
        break;
    case 2:
        labPersonNum_->setTextColor(dark);
        labPrice_->setTextColor(ControlStyle::red());
        break;
    case 3:
        labPersonNum_->setTextColor(dark);
        labPrice_->setTextColor(dark);
        break;
    // An unlisted state is stored but keeps the previous colours, and handleModel then leaves the
    // first line's text as it was.
    default:
        break;
    }
}

void TLFPTGDYuShouStepView::setEnumStyle(long long style)
{
    if (style == enumStyle_)
        return;
    enumStyle_ = style;
    // Any other style is stored and leaves the frames as they are.
    if (style == 1)
        updateHorLayout();
    else if (style == 0)
        applyVerticalLayout();
}

void TLFPTGDYuShouStepView::handleModel(const Ref<NSObject>& step, long long preSellNum)
{
    // A null step gives null for both values, and the price then goes on as an empty text.
    Json personNum = step ? step->valueForKey("personNum").jsonOr(Json()) : Json();
    Json prePrice = step ? step->valueForKey("prePrice").jsonOr(Json()) : Json();
    // States 1 and 3 show the number the step requires, state 2 the number already reached. With
    // personNum 50 and preSellNum 32 the line reads "满50人" or "32人已预订".
    if (enumState_ == 1 || enumState_ == 3)
        labPersonNum_->setText("满" + JsonDescription::describe(personNum) + "人");
    else if (enumState_ == 2)
        labPersonNum_->setText(std::to_string(preSellNum) + "人已预订");
    // The price in decimal, two places: a text that is no number is unknown.
    auto priceText = prePrice.is_string()
        ? prePrice.get<std::string>()
        : (prePrice.is_number() ? JsonDescription::describe(prePrice) : std::string());
    labPrice_->setText("￥" + TLBMoneyCompute::twoPlacesOrUnknown(priceText));
    // Side by side, the price's place depends on the width of the text just set, so it must be
    // worked out again; the stacked frames do not depend on the texts.
    if (enumStyle_ == 1)
        updateHorLayout();
}

void TLFPTGDYuShouStepView::updateHorLayout()
{
    double w = bounds().size.width;
    double h = bounds().size.height;
    // The width is measured from the current text and font, so the text has to be set before this
    // is called.
    double t = TextMetrics::sizeWithFont(labPersonNum_->text(), labPersonNum_->font(), CGSizeMake(w, h),
        NSLineBreakMode::ByWordWrapping)
                   .width;
    labPersonNum_->setFrame(CGRectMake(10, 0, t, h));
    labPersonNum_->setTextAlignment(NSTextAlignment::Left);
    // The price starts 14 points behind the first text and takes the rest of the width: with t 60
    // and w 200 it starts at 84 and is 116 wide.
    double priceX = 10 + t + 14;
    labPrice_->setFrame(CGRectMake(priceX, 0, w - priceX, h));
    labPrice_->setTextAlignment(NSTextAlignment::Left);
}
