/*
 * Shows one brand as a tappable row, built in two steps: initWithFrame creates the parts with
 * empty frames, and setDicBrandData fills them and lays them out from left to right. The badge and
 * its text follow the measured width of the name, so they move with each brand. The name and link
 * are also kept as fields, which the header view reads when the banner is tapped.
 */
#include "src/catalog/goodslist/TLFBrandBannerView.h"

#include "src/catalog/goodslist/GoodsEntry.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <nlohmann/json.hpp>

#include <algorithm>

TULO_REGISTER_CLASS(TLFBrandBannerView)

namespace {

// The widest a brand name is shown, in points.
constexpr double brandNameMaxWidth = 180;

}

void TLFBrandBannerView::initWithFrame(const CGRect& frame)
{
    UIControl::initWithFrame(frame);
    imgvLogo = TLBImageView::getWithFrame(CGRectZero);
    imgvLogo->setPlaceholderImage(UIImage::imageNamed("default_50"));
    imgvLogo->userInteractionEnabled = false;
    addSubview(imgvLogo);
    labName = TLBLabel::getWithFrame(
        CGRectZero, "", ControlStyle::midGrey(), UIFont::systemFontOfSize(14), NSTextAlignment::Left);
    addSubview(labName);
    viewBadge = std::make_shared<UIView>();
    viewBadge->initWithFrame(CGRectZero);
    viewBadge->setBackgroundColor(ControlStyle::red());
    viewBadge->userInteractionEnabled = false;
    // Added before labType, so the red badge lies behind the white text.
    addSubview(viewBadge);
    labType = TLBLabel::getWithFrame(
        CGRectZero, "", UIColor::whiteColor(), UIFont::systemFontOfSize(8), NSTextAlignment::Left);
    addSubview(labType);
    imgvArrow = std::make_shared<UIImageView>();
    imgvArrow->initWithFrame(CGRectZero);
    imgvArrow->setImage(UIImage::imageNamed("goodListPromoArrows"));
    addSubview(imgvArrow);
    auto bottomLine = std::make_shared<UIView>();
    // Placed by the height given here; a later change of the view's height does not move the line.
    bottomLine->initWithFrame(CGRectMake(0, frame.size.height - 1, frame.size.width, 1));
    bottomLine->setBackgroundColor(ControlStyle::borderGrey());
    bottomLine->userInteractionEnabled = false;
    addSubview(bottomLine);
}

void TLFBrandBannerView::setDicBrandData(const Json& brand)
{
    dicBrandData = brand;
    imgvLogo->setImageURL(JsonField::description(brand, "logo"));
    name = JsonField::description(brand, "name");
    labName->setText(name);
    // The key is checked before the lookup because brand is const, and looking up a missing key in
    // a const nlohmann::json object is undefined.
    bool isSelfOperated = brand.is_object() && brand.contains("type") && JsonDescription::intValue(brand["type"]) == 1;
    labType->setText(isSelfOperated ? "途洛自营" : "");
    appUrl = JsonField::description(brand, "appUrl");

    imgvLogo->setFrame(CGRectMake(10, 13.5, 50, 15));
    // A short name keeps its measured width and a long one is held to 180. A name 60 wide ends at
    // 70 + 60 = 130, so the badge starts at 136 and its text at 139.
    double nameWidth = std::min(brandNameMaxWidth,
        TLBUITools::getTextFrameWithText(
            name, labName->font(), CGSizeMake(brandNameMaxWidth, 15), NSLineBreakMode::ByCharWrapping)
            .width);
    labName->setFrame(CGRectMake(70, 13.5, nameWidth, 15));
    double nameRight = 70 + nameWidth;
    labType->setFrame(CGRectMake(nameRight + 9, 16.5, 38, 10));
    viewBadge->setFrame(CGRectMake(nameRight + 6, 16.5, 38, 10));
    viewBadge->layer()->cornerRadius = 3;
    // Follows the text set above, so a brand that is not self-operated shows no empty red box.
    viewBadge->setHidden(labType->text().empty());
    imgvArrow->setFrame(CGRectMake(ControlStyle::screenWidth() - 15, 13.5, 5, 10));
}
