/*
 * Builds the views of a coupon card once and refills them for each coupon. setModel reads
 * intCouponStatus, so the status has to be set before the model. Status 1 and 2 give a greyed card
 * with a stamp; otherwise the coupon's type picks background, badge colour and arrow from a table.
 * Layout runs left to right and top to bottom: each label gets its text and frame first, and the
 * next one is placed from its edge.
 */
#include "src/account/coupons/TLFMTCouponCell.h"

#include "src/account/coupons/CouponSupport.h"
#include "src/account/coupons/TLFMTCouponModel.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/ui/controls/ControlStyle.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"

TULO_REGISTER_CLASS(TLFMTCouponCell)

using CouponSupport::grey;
using CouponSupport::rgb;

namespace {

struct CouponRowLook {
    long type;
    const char* background;
    double badge[3];
    bool hasArrow;
};

// Matched by the type column, not by position, so entries may stand in any order. Types 0 and 10
// share one look, and 9 has no arrow. A type not listed here gets neither background picture nor
// arrow.
constexpr CouponRowLook couponRowLooks[] = {
    { 0, "mytulo_coupon_youhuiquanbg", { 242, 80, 81 }, true },
    { 1, "mytulo_coupon_youhuiquanbg2", { 77, 173, 255 }, true },
    { 2, "mytulo_coupon_youhuiquanbg4", { 112, 200, 35 }, true },
    { 9, "mytulo_coupon_youhuiquanbg3", { 242, 67, 162 }, false },
    { 10, "mytulo_coupon_youhuiquanbg", { 242, 80, 81 }, true },
};

// Starts with a zero frame and no text; setModel supplies both.
Ref<UILabel> couponCellLabel(double fontSize, const Ref<UIColor>& colour, bool isBold = false)
{
    return CouponSupport::label(CGRectZero, "",
        isBold ? UIFont::boldSystemFontOfSize(fontSize) : UIFont::systemFontOfSize(fontSize), colour,
        NSTextAlignment::Left);
}

// These read the current frame, so they give the right edge only after the view they are asked
// about has been placed for the present coupon.
double couponCellRight(const Ref<UIView>& view) { return view->frame().origin.x + view->frame().size.width; }
double couponCellBottom(const Ref<UIView>& view) { return view->frame().origin.y + view->frame().size.height; }

}

void TLFMTCouponCell::initWithStyle(UITableViewCellStyle style, const std::string& identifier)
{
    SBTableViewCell::initWithStyle(style, identifier);
    setIsDivider(false);
    setBackgroundColor(UIColor::clearColor());
    selectionStyle = UITableViewCellSelectionStyle::None;
    initCellContent();
}

// Runs once per cell, from the initializer; a second run would stack another set of views on the
// first. The background goes in first so that it lies beneath the rest, and only it and viewLine
// get their lasting frames here.
void TLFMTCouponCell::initCellContent()
{
    double width = ControlStyle::screenWidth();
    auto content = contentView();
    imagvBackground = std::make_shared<UIImageView>();
    imagvBackground->initWithFrame(CGRectMake(10, 0, width - 20, 124));
    content->addSubview(imagvBackground);
    labCouponType = couponCellLabel(10, UIColor::whiteColor());
    labCouponType->setTextAlignment(NSTextAlignment::Center);
    content->addSubview(labCouponType);
    labCouponSource = couponCellLabel(10, grey(110));
    content->addSubview(labCouponSource);
    labCouponAmount = couponCellLabel(23, grey(51), true);
    content->addSubview(labCouponAmount);
    labCouponDesc = couponCellLabel(12, grey(102));
    labCouponDesc->numberOfLines = 2;
    content->addSubview(labCouponDesc);
    viewLine = std::make_shared<UIView>();
    viewLine->initWithFrame(CGRectMake(20, 100, width - 40, 0.5));
    viewLine->setBackgroundColor(grey(230));
    content->addSubview(viewLine);
    labCouponTimeStart = couponCellLabel(10, grey(153));
    content->addSubview(labCouponTimeStart);
    labCouponTimeEnd = couponCellLabel(10, grey(153));
    content->addSubview(labCouponTimeEnd);
    labExpiringDesc = couponCellLabel(9, rgb(239, 48, 48));
    labExpiringDesc->setTextAlignment(NSTextAlignment::Center);
    content->addSubview(labExpiringDesc);
    imgvNoUse = std::make_shared<UIImageView>();
    imgvNoUse->initWithFrame(CGRectZero);
    content->addSubview(imgvNoUse);
    imgvJianTou = std::make_shared<UIImageView>();
    imgvJianTou->initWithFrame(CGRectZero);
    content->addSubview(imgvJianTou);
}

// Keeps the day of a timestamp: "2024-01-05 08:30:00" becomes "2024.01.05". Text under 10 UTF-16
// units, such as "2024-1-5" with 8, gives nothing, and the caller chooses the substitute.
std::optional<std::string> TLFMTCouponCell::shortDate(const std::string& date)
{
    if (Text::utf16Length(date) < 10)
        return std::nullopt;
    auto day = Text::substringToIndex(date, 10);
    for (auto& character : day) {
        if (character == '-')
            character = '.';
    }
    return day;
}

void TLFMTCouponCell::setModel(const Ref<TLFMTCouponListModel>& coupon)
{
    model = coupon;
    // A null coupon only clears the stored model; the views keep what they showed.
    if (!coupon)
        return;
    double width = ControlStyle::screenWidth();
    // Cells are reused, so everything the greyed branch or the arrow may have changed is put back
    // first. A colour newly changed below needs its reset here, or it would carry over to the next
    // coupon.
    imgvNoUse->setFrame(CGRectZero);
    labCouponType->setBackgroundColor(UIColor::whiteColor());
    labCouponSource->setTextColor(grey(110));
    labCouponAmount->setTextColor(grey(51));
    labCouponDesc->setTextColor(grey(102));
    viewLine->setBackgroundColor(grey(230));
    labCouponTimeStart->setTextColor(grey(153));
    labCouponTimeEnd->setTextColor(grey(153));
    imgvJianTou->clearImage();
    imgvJianTou->setFrame(CGRectZero);

    Ref<UIImage> background;
    bool isUsed = intCouponStatus == 1;
    if (intCouponStatus == 1 || intCouponStatus == 2) {
        background = UIImage::imageNamed("mytulo_coupon_youhuiquanbg_black");
        auto faded = grey(216);
        labCouponType->setBackgroundColor(faded);
        for (auto& text : { labCouponSource, labCouponAmount, labCouponDesc, labCouponTimeStart, labCouponTimeEnd })
            text->setTextColor(faded);
        viewLine->setBackgroundColor(faded);
        // Status 1 gets the stamp for used coupons, 2 the other one. It ends 37 points from the
        // screen's right side and level with the row's bottom: on a 375-point screen a
        // 60-point-wide stamp starts at x 278. A missing picture counts as size zero.
        auto stamp = UIImage::imageNamed(isUsed ? "mytulo_coupon_yishiyong" : "mytulo_coupon_yiguoqi");
        imgvNoUse->setImage(stamp);
        auto size = stamp ? stamp->size() : CGSizeMake(0, 0);
        imgvNoUse->setFrame(CGRectMake(width - 37 - size.width, rowHeight - size.height, size.width, size.height));
    } else {
        auto type = CouponSupport::integerValue(coupon->ticketType);
        const CouponRowLook* look = nullptr;
        for (auto& candidate : couponRowLooks) {
            if (candidate.type == type)
                look = &candidate;
        }
        if (look) {
            background = UIImage::imageNamed(look->background);
            labCouponType->setBackgroundColor(rgb(look->badge[0], look->badge[1], look->badge[2]));
            if (look->hasArrow) {
                imgvJianTou->setImage(UIImage::imageNamed("icon_jiantou_xiao"));
                imgvJianTou->setFrame(CGRectMake(width - 25, 56, 5, 10));
            }
        }
    }
    if (background) {
        double scale = UIScreen::mainScreen()->scale();
        // Leaves a narrow strip near the left edge to be tiled, so the artwork to its right keeps
        // its shape at any card width. With scale 2 and a 100-point picture the caps are 2 and 90,
        // and the 8 points between them repeat.
        background = background->resizableImageWithCapInsets(
            UIEdgeInsets { 0, scale, 0, background->size().width - 5 * scale }, UIImageResizingMode::Tile);
    }
    // Set even when null, which removes the picture of the cell's previous coupon.
    imagvBackground->setImage(background);

    labCouponType->setText(coupon->ticketName);
    labCouponType->sizeToFit();
    auto badge = labCouponType->frame().size;
    // Sized to the text and then widened by 8, which the centred text shares as 4 points on each
    // side. A 30-point text makes the badge run from 20 to 58, and the source label starts at 61.
    labCouponType->setFrame(CGRectMake(20, 14, badge.width + 8, badge.height));
    labCouponType->layer()->cornerRadius = 2;
    labCouponType->layer()->masksToBounds = true;
    labCouponSource->setText(coupon->source);
    labCouponSource->sizeToFit();
    auto source = labCouponSource->frame().size;
    labCouponSource->setFrame(CGRectMake(couponCellRight(labCouponType) + 3, 14, source.width, source.height));
    labCouponAmount->setText("￥" + coupon->ticketAmount);
    labCouponAmount->setFrame(CGRectMake(20, couponCellBottom(labCouponType) + 8, width - 40, 20));
    labCouponDesc->setText(coupon->ticketDesc);
    // Measured with the same 12-point font the label uses; the two must change together. The cap
    // of 40 goes with the label's two lines and keeps long text from growing further towards the
    // divider.
    double descHeight
        = std::min(40.0, TLBExtension::tlHeightWithFont(coupon->ticketDesc, UIFont::systemFontOfSize(12), width - 40));
    labCouponDesc->setFrame(CGRectMake(20, couponCellBottom(labCouponAmount) + 8, width - 45, descHeight));

    // The divider lies at 100 and is 0.5 high, so the date row starts at 100.5 and, being 22 high,
    // ends at 122.5, within the 124-point background.
    double lineBottom = couponCellBottom(viewLine);
    // A used coupon shows a single date: the start label shrinks to nothing and the end label
    // takes its place at the left. A use date too short for shortDate leaves the row blank.
    if (isUsed) {
        labCouponTimeStart->setText("");
        labCouponTimeStart->setFrame(CGRectMake(20, lineBottom, 0, 22));
        auto used = shortDate(coupon->useDate);
        labCouponTimeEnd->setText(used ? "使用时间:" + *used : "");
        labCouponTimeEnd->sizeToFit();
        labCouponTimeEnd->setFrame(CGRectMake(20, lineBottom, labCouponTimeEnd->frame().size.width, 22));
    } else {
        // A short start date is shown as it came, while a short end date is dropped together with
        // its dash. Two full dates read "2024.01.05 - 2024.02.01".
        labCouponTimeStart->setText(shortDate(coupon->startDate).value_or(coupon->startDate));
        labCouponTimeStart->sizeToFit();
        labCouponTimeStart->setFrame(CGRectMake(20, lineBottom, labCouponTimeStart->frame().size.width, 22));
        auto end = shortDate(coupon->endDate);
        labCouponTimeEnd->setText(end ? " - " + *end : "");
        labCouponTimeEnd->sizeToFit();
        // Follows the start label's right edge, so that label must be fitted and placed first.
        labCouponTimeEnd->setFrame(
            CGRectMake(couponCellRight(labCouponTimeStart), lineBottom, labCouponTimeEnd->frame().size.width, 22));
    }

    labExpiringDesc->setText(coupon->isExpiringDesc);
    labExpiringDesc->layer()->borderWidth = 0.5;
    labExpiringDesc->layer()->borderColor = rgb(239, 48, 48);
    labExpiringDesc->layer()->cornerRadius = 2;
    labExpiringDesc->layer()->masksToBounds = true;
    // Only status 0 with a text shows the red tag, 3 points after the end date, which must have
    // its frame by now. If the dates end at 150, the tag starts at 153. The zero frame otherwise
    // hides a tag left from the previous coupon.
    if (intCouponStatus == 0 && !coupon->isExpiringDesc.empty()) {
        labExpiringDesc->sizeToFit();
        labExpiringDesc->setFrame(CGRectMake(
            couponCellRight(labCouponTimeEnd) + 3, lineBottom + 5, labExpiringDesc->frame().size.width + 4, 12));
    } else {
        labExpiringDesc->setFrame(CGRectZero);
    }
}
