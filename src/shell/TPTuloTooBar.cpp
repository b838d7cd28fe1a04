/*
 * Lays out the five-tab bottom bar and dresses it afterwards. init computes the tab width,
 * drawNecessaryView creates the background view, hairline, buttons and count label, and the
 * remaining methods put skin images, a background or a cart count on those views. The order is
 * init, then drawNecessaryView, then the rest: before drawing there are no buttons to paint and no
 * background view to change. Drawing ends by setting the count to 0, so a count has to be set
 * after it to be seen.
 */
#include "src/shell/TPTuloTooBar.h"

#include "src/foundation/TLBExtensionView.h"
#include "src/shell/ShellSupport.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBlurView.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

#include <cmath>

TULO_REGISTER_CLASS(TPTuloTooBar,
    TULO_METHOD("setGoodsNumStr:",
        [](TPTuloTooBar& bar, const Values& arguments) {
            // A call without arguments passes a null Json, which setGoodsNumStr counts as 0.
            bar.setGoodsNumStr(arguments.empty() ? Json() : arguments[0].jsonOr(Json()));
            return Value();
        }),
    TULO_METHOD("goodsNumStr", [](TPTuloTooBar& bar, const Values&) { return Value(bar.goodsNumStr()); }))

namespace {

// Points.
constexpr double backgroundTop = 10;
// Half a point above the background, so the 0.5-point hairline ends exactly where the background
// begins.
constexpr double hairlineTop = 9.5;
constexpr double hairlineHeight = 0.5;
constexpr double countLabelSide = 18;
constexpr double countFontSize = 13;
constexpr double countTextPadding = 10;
// The count sits on the cart's icon inside the bar, below the bar's top line: above it, it would lie over what the page
// shows there (a totals bar's 去结算).
constexpr double countLabelTop = backgroundTop + 1;
constexpr double countLabelFirstTop = countLabelTop;
// A double, so that it divides the screen width without a cast; the button loop converts it to an
// int.
constexpr double tabCount = 5;

Ref<UIColor> rgb(double red, double green, double blue, double alpha = 1)
{
    return UIColor::colorWithRed(red / 255.0, green / 255.0, blue / 255.0, alpha);
}

CGSize screenSize() { return UIScreen::mainScreen()->bounds().size; }

}

void TPTuloTooBar::init()
{
    auto screen = screenSize();
    initWithFrame(CGRectMake(0, screen.height - barHeight, screen.width, barHeight));
    setBackgroundColor(UIColor::clearColor());
    // Both the button positions and the label's place are computed from this width, so it must be
    // set before drawing. A 375-point screen gives 75.
    btnWidth = screen.width / tabCount;
    userInteractionEnabled = true;
}

void TPTuloTooBar::drawNecessaryView()
{
    TPFootBar::drawNecessaryView();
    auto width = screenSize().width;
    auto height = frame().size.height;
    imgvBg = TLBImageView::getWithFrame(CGRectMake(0, backgroundTop, width, height - backgroundTop));
    addSubview(imgvBg);
    auto hairline = std::make_shared<UIView>();
    hairline->initWithFrame(CGRectMake(0, hairlineTop, width, hairlineHeight));
    hairline->setBackgroundColor(UIColor::blackColor()->colorWithAlphaComponent(0.2));
    addSubview(hairline);
    // The background view must already be a subview here, since the blur is inserted directly
    // above it and so stays below the hairline and the buttons.
    setDefaultBg();

    for (int position = 0; position < static_cast<int>(tabCount); ++position) {
        auto button = UIButton::buttonWithType(UIButtonType::Custom);
        // Centres the button in its tab, with the left margin rounded down to a whole point. With
        // 64-point tabs the margin is floor(4.5) = 4, and the buttons start at 4, 68, 132, 196 and
        // 260.
        button->initWithFrame(
            CGRectMake(std::floor((btnWidth - buttonWidth) / 2) + position * btnWidth, 0, buttonWidth, barHeight));
        button->tag = firstTabTag + position;
        button->adjustsImageWhenHighlighted = false;
        button->exclusiveTouch = true;
        button->setBackgroundColor(UIColor::clearColor());
        button->setClipsToBounds(true);
        button->addTarget(self<TPFootBar>(), &TPFootBar::buttonClickAction, UIControlEvents::TouchUpInside);
        addSubview(button);
        buttons.push_back(button);
    }

    goodsNumLabel = std::make_shared<UILabel>();
    // Places the label's left edge 10 points right of the middle of the fourth tab. On a 375-point
    // screen that is 375 - 75 - 27.5 = 272.5, while the tab spans 225 to 300.
    goodsNumLabel->initWithFrame(CGRectMake(
        width - btnWidth - (btnWidth * 0.5 - countTextPadding), countLabelFirstTop, countLabelSide, countLabelSide));
    goodsNumLabel->setBackgroundColor(rgb(239, 48, 48));
    goodsNumLabel->setTextColor(UIColor::whiteColor());
    goodsNumLabel->setFont(UIFont::boldSystemFontOfSize(countFontSize));
    goodsNumLabel->setTextAlignment(NSTextAlignment::Center);
    // Half the height as radius makes the 18-point square a circle and a wider label a pill.
    // Clipping to the bounds keeps the label's content inside that shape.
    goodsNumLabel->layer()->cornerRadius = countLabelSide / 2;
    goodsNumLabel->setClipsToBounds(true);
    addSubview(goodsNumLabel);
    // Runs once the label exists, so that the empty label is hidden from the start.
    setGoodsNumStr(Json("0"));
}

void TPTuloTooBar::setBottomBtnClicked(long tag)
{
    // The base class therefore gets only tags that belong to one of the five buttons.
    TPFootBar::setBottomBtnClicked(tag < firstTabTag || tag > lastTabTag ? firstTabTag : tag);
}

void TPTuloTooBar::changBottomImageWithMaryUpBtnImage(
    const std::vector<Ref<UIImage>>& normalImages, const std::vector<Ref<UIImage>>& selectedImages)
{
    // The shortest of the three lists ends the loop; buttons after that point keep the images they
    // have.
    for (size_t position = 0;
         position < buttons.size() && position < normalImages.size() && position < selectedImages.size(); ++position) {
        auto& button = buttons[position];
        button->setImage(normalImages[position], UIControlState::Normal);
        button->setImage(selectedImages[position], UIControlState::Selected);
        // The image rests on the button's bottom edge.
        auto imageHeight = normalImages[position]
            ? std::min(normalImages[position]->size().height, button->frame().size.height)
            : 0.0;
        // Moves the image down by half the free height. A 49-point image in the 59-point button
        // gives a shift of 5; the equal and opposite bottom inset moves the image area without
        // resizing it. An image as high as the button or higher gives 0.
        auto shift = (button->frame().size.height - imageHeight) / 2;
        button->setImageEdgeInsets(UIEdgeInsetsMake(shift, 0, -shift, 0));
    }
}

void TPTuloTooBar::changBottomImageWithBtnImages(const Json& images)
{
    // The size check makes the indexes 0 to 4 valid below. A shorter list leaves the bar as it is.
    if (!images.is_array() || images.size() < tabCount)
        return;
    auto& first = images[0];
    if (first.is_object()) {
        auto color = JsonField::text(first, "color");
        if (!color.empty())
            setBackgroundColor(TLBExtension::tlColorWithHexString(color, backgroundColor()));
    }
    // The middle button takes the sixth pair when there is one.
    const size_t order[] = { 0, 1, images.size() >= 6 ? 5u : 2u, 3, 4 };
    std::vector<Ref<UIImage>> normalImages;
    std::vector<Ref<UIImage>> selectedImages;
    for (auto index : order) {
        auto& entry = images[index];
        // Stopping, rather than skipping the entry, keeps each image at its button's position. If
        // the second entry is no dictionary, only the first button is repainted.
        if (!entry.is_object())
            break;
        auto normal = UIImage::imageWithData(JsonField::text(entry, "nomal"), skinImageScale);
        auto selected = UIImage::imageWithData(JsonField::text(entry, "click"), skinImageScale);
        normalImages.push_back(normal);
        selectedImages.push_back(selected);
    }
    changBottomImageWithMaryUpBtnImage(normalImages, selectedImages);
}

void TPTuloTooBar::setDefaultBg()
{
    if (!imgvBg)
        return;
    imgvBg->clearImage();
    if (DeviceProfile::shared().systemVersionNumber() < 7.0) {
        imgvBg->setBackgroundColor(rgb(239, 239, 239, 0.9));
        return;
    }
    // Takes away an earlier blur first, so that repeated calls do not stack blur views.
    clearDefaultBg();
    imgvBg->setBackgroundColor(UIColor::clearColor());
    auto blur = std::make_shared<TLBlurView>();
    // The blur becomes a sibling of the background view, so that view's frame can be used without
    // converting it.
    blur->initWithFrame(imgvBg->frame());
    blur->tag = blurViewTag;
    insertSubviewAboveSubview(blur, imgvBg);
}

void TPTuloTooBar::clearDefaultBg()
{
    // A tag search starts with the view it is called on, so the comparison keeps the bar from
    // removing itself.
    if (auto blur = viewWithTag(blurViewTag); blur && blur.get() != this)
        blur->removeFromSuperview();
    if (imgvBg)
        imgvBg->setBackgroundColor(UIColor::clearColor());
}

void TPTuloTooBar::setGoodsNumStr(const Json& value)
{
    // Every badge comes here as text (anything else is no count): it shows a count, never below zero nor in an
    // exponent form.
    auto count = value.is_string() ? JsonNumber::count(value) : 0;
    // Keeps the parsed count rather than the incoming text, and does so even before the label
    // exists.
    _goodsNumStr = std::to_string(count);
    if (!goodsNumLabel)
        return;
    // Leaves the label's old text and frame alone; the next count above 0 sets both before showing
    // it.
    if (count <= 0) {
        goodsNumLabel->setHidden(true);
        return;
    }
    auto textWidth = TextMetrics::widthOfText(_goodsNumStr, *UIFont::boldSystemFontOfSize(countFontSize));
    // A text 8 points wide keeps the 18-point circle; one of 16.3 points gives floor(26.3) = 26. A
    // text wider than 10 points gives at least 20, so the label never gets narrower than the
    // circle.
    auto width = textWidth > countTextPadding ? std::floor(textWidth + countTextPadding) : countLabelSide;
    // The left edge is the same for every width, so a longer count grows to the right.
    goodsNumLabel->setFrame(CGRectMake(
        screenSize().width - btnWidth - (btnWidth * 0.5 - countTextPadding), countLabelTop, width, countLabelSide));
    goodsNumLabel->setText(_goodsNumStr);
    goodsNumLabel->setHidden(false);
}
