/*
 * Shows the new products as a strip of screen-wide pages that moves by its two arrow buttons,
 * since finger scrolling is off. setModel rebuilds the pages and returns the strip to its start.
 * No page number is stored: the arrows work out the position from the strip's offset and content
 * width, then show or hide each other to match. A tap on a page or on the header link opens the
 * block's single page.
 */
#include "src/discovery/TLXFXShouFaCell.h"

#include "src/discovery/DiscoverySupport.h"
#include "src/discovery/TLXFXCtrol.h"
#include "src/discovery/TLXFXRequest.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UIView.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <numbers>

TULO_REGISTER_CLASS(TLXFXShouFaCell)

using namespace DiscoverySupport;

namespace {

// Seconds the arrows take to move the strip by one page.
constexpr double pageDurationSeconds = 0.3;

// Both lines of the price badge are made here, so they share their centring and differ in text,
// colour and size.
Ref<UILabel> badgeLabel(const CGRect& frame, const std::string& text, const Ref<UIColor>& colour, double size)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(frame);
    label->setText(text);
    label->setTextColor(colour);
    label->setTextAlignment(NSTextAlignment::Center);
    label->setFont(UIFont::systemFontOfSize(size));
    return label;
}

}

void TLXFXShouFaCell::initWithStyleReuseIdentifierRootVC(
    UITableViewCellStyle style, const std::string& reuseIdentifier, const Ref<SBViewController>& rootVC)
{
    TLXFXBaseCell::initWithStyleReuseIdentifierRootVC(style, reuseIdentifier, rootVC);
    createHeader(139, 212, 89);
    double width = ControlStyle::screenWidth();
    // The strip keeps the proportions 320 to 234, about 274 high at a width of 375. setModel
    // repeats the formula for the pages, so the two must agree.
    double height = width / 320 * 234;
    scrV = std::make_shared<UIScrollView>();
    scrV->initWithFrame(CGRectMake(0, 48, width, height));
    scrV->setBackgroundColor(ControlStyle::rgbColor(139, 212, 89));
    scrV->pagingEnabled = true;
    scrV->showsHorizontalScrollIndicator = false;
    scrV->bounces = false;
    // This stops dragging by finger; setting the offset from code, as the arrows do, still works.
    scrV->scrollEnabled = false;
    contentView()->addSubview(scrV);
    double side = width * 30 / 320;
    // The vertical middle of the strip in the cell's coordinates: 48 + 117 = 165 at a width of
    // 320. The arrows are placed in the content view, not in the strip, so they stay put while the
    // pages move, and being added later they lie on top.
    double middle = 48 + height / 2;
    auto arrow = [&](void (TLXFXShouFaCell::*action)(UIControl&), double centreX) {
        auto button = TLBButton::getWithFrame(
            CGRectMake(0, 0, side, side), TLBControlAction { self<TLXFXShouFaCell>(), action });
        button->setImage(UIImage::imageNamed("icon_jiantou2_da1.png"), UIControlState::Normal);
        button->setBackgroundColor(UIColor::colorWithWhite(0, 0.3));
        button->setCenter(CGPointMake(centreX, middle));
        contentView()->addSubview(button);
        return button;
    };
    butL = arrow(&TLXFXShouFaCell::butLClicked, side / 2);
    // One image serves both arrows, given half a turn for the left one. The rotation is about the
    // centre, so the button keeps its place. It starts hidden because the strip begins at its
    // first page.
    butL->setTransform(CGAffineTransformMakeRotation(std::numbers::pi));
    butL->setHidden(true);
    butR = arrow(&TLXFXShouFaCell::butRClicked, width - side / 2);
}

void TLXFXShouFaCell::setModel(const Ref<SBModel>& newModel)
{
    auto record = std::dynamic_pointer_cast<TLXFXShouFaModel>(newModel);
    if (!record || record == modelShouFa)
        return;
    modelShouFa = record;
    model = record;
    // Works on a copy, as removal changes the list. Price badges need no separate handling,
    // because they sit inside the pages and go with them.
    for (auto& subview : std::vector(scrV->subviews())) {
        if (subview->tag >= 1 && subview->tag <= lastItemTag)
            subview->removeFromSuperview();
    }
    // The offset and both arrows are reset together; a reused cell could otherwise start in the
    // middle with arrows belonging to the old position.
    scrV->setContentOffset(CGPointMake(0, 0));
    butL->setHidden(true);
    butR->setHidden(false);
    fillHeader(record->name, record->inTip, record->url, "新品抢先", "商品抢先看", false);
    double width = ControlStyle::screenWidth();
    double height = width / 320 * 234;
    // Data that is not a list counts as no items, which gives a content width of 0 and no pages.
    auto items = record->data.is_array() ? record->data : Json::array();
    scrV->setContentSize(CGSizeMake(static_cast<double>(items.size()) * width, 0));
    for (size_t index = 0; index < items.size(); ++index) {
        auto& item = items[index];
        auto picture = std::make_shared<TLXFXCtrol>();
        picture->initImageViewFrame(CGRectMake(static_cast<double>(index) * width, 0, width, height), true);
        picture->addTarget(self<TLXFXBaseCell>(), &TLXFXBaseCell::ctrlClicked, UIControlEvents::TouchUpInside);
        picture->tag = static_cast<long long>(index) + 1;
        picture->imageV->setCommonContentMode(UIViewContentMode::ScaleAspectFit);
        scrV->addSubview(picture);
        // An entry that is no object still has its blank page by now. That keeps page positions
        // and tags in step with the list and with the content width set above.
        if (!item.is_object())
            continue;
        if (auto image = item.find("promImg"); image != item.end() && image->is_string())
            picture->imageV->setImageURL(image->get<std::string>());
        auto price = item.find("promPrice");
        // The badge needs a non-empty text; a price sent as a number gets none.
        if (price == item.end() || !price->is_string() || price->get<std::string>().empty())
            continue;
        double diameter = width * 74 / 320;
        double pictureHeight = picture->imageV->frame().size.height;
        auto badge = std::make_shared<UIView>();
        // Coordinates are those of the image view, which is 30 points narrower than the screen. A
        // square picture fitted into it at a width of 320 is 234 wide and starts at (290 - 234) /
        // 2 = 28, so the badge at 39 sits 11 points inside the picture. Its top is 234 - 15 - 74 =
        // 145, leaving 15 points below it.
        badge->initWithFrame(
            CGRectMake((width - pictureHeight - 30) / 2 + 11, height - 15 - diameter, diameter, diameter));
        badge->setBackgroundColor(ControlStyle::rgbColor(239, 48, 48, 0.8));
        // Half the side as the corner radius turns the square into a circle.
        badge->layer()->cornerRadius = diameter / 2;
        badge->tag = badgeTag;
        bool pad = isPad();
        // Two lines of 15 points are centred together in the circle: with a diameter of 74 the
        // caption covers 22 to 37 and the price 37 to 52.
        auto caption = badgeLabel(
            CGRectMake(0, (diameter - 30) / 2, diameter, 15), "价格:", UIColor::colorWithWhite(1, 0.5), pad ? 14 : 12);
        badge->addSubview(caption);
        badge->addSubview(badgeLabel(CGRectMake(0, CGRectGetMaxY(caption->frame()), diameter, 15),
            "￥" + price->get<std::string>(), UIColor::whiteColor(), pad ? 17 : 15));
        picture->imageV->addSubview(badge);
    }
}

void TLXFXShouFaCell::butRClicked(UIControl&)
{
    double width = ControlStyle::screenWidth();
    // The offset of the last page. Three items at a width of 320 give 960 - 320 = 640: a tap at
    // 320 moves to 640 and hides the right arrow. With a single item it is 0, and the check below
    // ends the tap at once.
    double last = scrV->contentSize().width - width;
    double offset = scrV->contentOffset().x;
    if (offset >= last)
        return;
    double next = offset + width;
    UIView::animateWithDuration(pageDurationSeconds, [&] { scrV->setContentOffset(CGPointMake(next, 0)); });
    // After a step to the right there is a page to go back to, so the left arrow appears.
    butL->setHidden(false);
    if (next >= last)
        butR->setHidden(true);
}

// Mirrors butRClicked with 0 as the limit: from 320 at a width of 320 the strip returns to 0, the
// right arrow appears and the left one hides.
void TLXFXShouFaCell::butLClicked(UIControl&)
{
    double width = ControlStyle::screenWidth();
    double offset = scrV->contentOffset().x;
    if (offset <= 0)
        return;
    double next = offset - width;
    UIView::animateWithDuration(pageDurationSeconds, [&] { scrV->setContentOffset(CGPointMake(next, 0)); });
    butR->setHidden(false);
    if (next <= 0)
        butL->setHidden(true);
}

void TLXFXShouFaCell::ctrlClicked(UIControl& sender)
{
    if (!modelShouFa)
        return;
    if (&sender == ctrlSbTitle.get()) {
        trackTap(modelShouFa->name, modelShouFa->inTip);
    } else {
        // A page's tag is its position from 1, and that same number is what gets reported. If the
        // entry is no object the report is skipped, but the block's page opens all the same.
        long long index = sender.tag - 1;
        auto& items = modelShouFa->data;
        if (items.is_array() && index >= 0 && static_cast<size_t>(index) < items.size() && items[index].is_object())
            trackTap(modelShouFa->name, std::to_string(sender.tag));
    }
    openPage(modelShouFa->url, modelShouFa->inTip, nullptr);
}
