/*
 * Lays a full-width picture under a red panel that starts hidden. Both titles are children of the
 * panel, so showing or hiding backGroundImage switches them together with it.
 */
#include "src/home/activities/TLzuiTuLuoImageViewCell.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLzuiTuLuoImageViewCell)

namespace {

Ref<UILabel> makeTitle(const CGRect& frame, double fontSize)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(frame);
    label->setFont(UIFont::systemFontOfSize(fontSize));
    label->setTextColor(UIColor::whiteColor());
    label->setTextAlignment(NSTextAlignment::Center);
    // Zero lifts the limit on the number of lines.
    label->numberOfLines = 0;
    label->setBackgroundColor(UIColor::clearColor());
    return label;
}

}

// Keeps the banner's proportions: 115 on a 320 wide screen, about 134.8 on one 375 wide. The
// picture and panel use the same value, so they fill the row exactly.
double TLzuiTuLuoImageViewCell::rowHeight() { return ControlStyle::screenWidth() * 115 / 320; }

void TLzuiTuLuoImageViewCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    setBackgroundColor(UIColor::whiteColor());
    double width = ControlStyle::screenWidth();
    zuiTuLuoImage = TLBImageView::getWithFrame(CGRectMake(0, 0, width, rowHeight()));
    contentView()->addSubview(zuiTuLuoImage);
    // Added after the picture, so that it covers the picture once shown.
    backGroundImage = std::make_shared<UIView>();
    backGroundImage->initWithFrame(CGRectMake(0, 0, width, rowHeight()));
    backGroundImage->setBackgroundColor(ControlStyle::rgbColor(235, 70, 70));
    backGroundImage->setHidden(true);
    contentView()->addSubview(backGroundImage);
    // The top margin grows with the screen while the title heights stay fixed. At width 320 the
    // big title spans 30 to 80 and the small one 80 to 100, inside the 115 of the row.
    double top = width * 30 / 320;
    bigTitle = makeTitle(CGRectMake(0, top, width, 50), 45);
    backGroundImage->addSubview(bigTitle);
    smallTitle = makeTitle(CGRectMake(0, top + 50, width, 20), 12);
    backGroundImage->addSubview(smallTitle);
}
