/*
 * Shows a picture with a tip below it as one block, centred vertically. Creation lays the block
 * out for a default row height, and setIntCellHeight moves it once the owner's height is known.
 * The setters write straight to the two views, so initWithStyle must run before them.
 */
#include "src/catalog/recommend/TLFRecommendEmpty.h"

#include "src/catalog/recommend/RecommendLayout.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

TULO_REGISTER_CLASS(TLFRecommendEmpty)

namespace {

// The tip's height always follows this text, whatever tip is shown.
constexpr const char* recommendEmptySizingText = "您还没有相关订单";
constexpr double recommendEmptyIconSide = 80;
constexpr double recommendEmptyGap = 9;

}

void TLFRecommendEmpty::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    TLBTableViewCell::initWithStyle(style, reuseIdentifier);
    double width = RecommendLayout::screenWidth();
    RecommendLayout::styleRow(*this);
    setIsDivider(false);

    auto font = UIFont::systemFontOfSize(14);
    double tipHeight = TLBExtension::tlSizeWithFont(recommendEmptySizingText, font, CGSize { width, 18.2 }, 0).height;
    // The same height the factory falls back to for small tables. On a 320-point screen it is 220;
    // with a tip 17 high the block measures 17 + 9 + 80 = 106, so the picture starts at 57 and the
    // tip at 146.
    double rowHeight = width * 220 / 320;
    double iconY = (rowHeight - (tipHeight + recommendEmptyGap + recommendEmptyIconSide)) / 2;
    imgvIcon = TLBImageView::getWithFrame(
        CGRect { (width - recommendEmptyIconSide) / 2, iconY, recommendEmptyIconSide, recommendEmptyIconSide });
    imgvIcon->setImage(UIImage::imageNamed("MT_Empty_dingdan"));
    contentView()->addSubview(imgvIcon);

    labNoOrder
        = TLBLabel::getWithFrame(CGRect { 0, iconY + recommendEmptyIconSide + recommendEmptyGap, width, tipHeight });
    labNoOrder->setTextColor(RecommendLayout::grey(153));
    labNoOrder->setFont(font);
    labNoOrder->setTextAlignment(NSTextAlignment::Center);
    labNoOrder->setBackgroundColor(UIColor::clearColor());
    contentView()->addSubview(labNoOrder);
}

// Repeats the layout of initWithStyle for the given height, in single precision. For 364 points
// and a tip 17 high the picture starts at (364 - 106) / 2 = 129 and the tip at 129 + 80 + 9 = 218.
void TLFRecommendEmpty::setIntCellHeight(long height)
{
    _intCellHeight = height;
    float width = static_cast<float>(RecommendLayout::screenWidth());
    auto tipHeight = static_cast<float>(
        TLBExtension::tlSizeWithFont(recommendEmptySizingText, UIFont::systemFontOfSize(14), CGSize { width, 100 }, 0)
            .height);
    float side = recommendEmptyIconSide;
    float gap = recommendEmptyGap;
    float iconY = (static_cast<float>(height) - (tipHeight + gap + side)) / 2;
    imgvIcon->setFrame(CGRect { (width - side) / 2, iconY, side, side });
    labNoOrder->setFrame(CGRect { 0, iconY + side + gap, width, tipHeight });
}

// Replaces the default picture set at creation.
void TLFRecommendEmpty::setStrEmptyImagePath(const std::string& name)
{
    _strEmptyImagePath = name;
    imgvIcon->setImageNamed(name);
}

void TLFRecommendEmpty::setStrEmptyTip(const std::string& tip)
{
    _strEmptyTip = tip;
    labNoOrder->setText(tip);
}
