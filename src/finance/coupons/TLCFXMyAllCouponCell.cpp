/*
 * Draws one coupon card with plain frames and keeps a second, non-scrolling table beneath it whose
 * data source and delegate are the cell itself. A coupon enters through setModCouponInf, which
 * fills the labels, picks the artwork and hands the detail lines to setAryInfList; that stores
 * them and sums their heights in fltTabvH. setIsShowDetail then reads that sum, so the coupon has
 * to be set before the fold state. The outer list gets its row height from the static
 * getCellHeightWithShowDetail, which repeats the same arithmetic without a cell, so the two must
 * change together.
 */
#include "src/finance/coupons/TLCFXMyAllCouponCell.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/coupons/TLMFXCouponInf.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLCFXMyAllCouponCell)

namespace {

constexpr const char* detailIdentifier = "FXCouponDetailIdentifier";

// Gives an empty string for a non-array, an index past the end or an entry that is not a string.
// Such an entry still counts as a row, and both height sums measure it through this same function,
// so they stay in step.
std::string couponLine(const Json& lines, size_t index)
{
    if (!lines.is_array() || index >= lines.size() || !lines[index].is_string())
        return {};
    return lines[index].get<std::string>();
}

// Points: one detail line wrapped at the width, in the label's default font, and its gap.
double couponLineHeight(const std::string& line, double width)
{
    // The 5 is the space above the text and matches the y of the label in
    // tableViewCellForRowAtIndexPath.
    return 5 + TLBExtension::tlHeightWithFont(line, UIFont::systemFontOfSize(17), width);
}

}

void TLCFXMyAllCouponCell::initWithStyle(UITableViewCellStyle style, const std::string& identifier)
{
    // A cell made through the plain initializer counts as one of the user's own coupons, so its
    // fold marker shows.
    initWithStyle(style, identifier, false);
}

void TLCFXMyAllCouponCell::initWithStyle(UITableViewCellStyle style, const std::string& identifier, bool history)
{
    TLBTableViewCell::initWithStyle(style, identifier);
    // Has to be set before the marker is built below, since its hidden state is read from this
    // flag once.
    isHistory = history;
    setBackgroundColor(UIColor::clearColor());
    selectionStyle = UITableViewCellSelectionStyle::None;
    setIsDivider(false);
    auto width = financeScreenWidth();

    // The detail table joins the content view before the card, so it lies behind it and can slide
    // out from under it. It starts with no height and hidden.
    tabvDetail = std::make_shared<UITableView>();
    tabvDetail->initWithFrame(CGRect { 10, 0, width - 20, 0 }, UITableViewStyle::Grouped);
    tabvDetail->setBackgroundColor(UIColor::whiteColor());
    tabvDetail->separatorStyle = UITableViewCellSeparatorStyle::None;
    tabvDetail->scrollEnabled = false;
    tabvDetail->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<TLCFXMyAllCouponCell>()));
    tabvDetail->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<TLCFXMyAllCouponCell>()));
    tabvDetail->setHidden(true);
    contentView()->addSubview(tabvDetail);

    viewBG = std::make_shared<UIView>();
    viewBG->initWithFrame(CGRect { 10, 0, width - 20, cardHeight });
    viewBG->setBackgroundColor(UIColor::whiteColor());
    viewBG->layer()->shadowColor = UIColor::blackColor();
    viewBG->layer()->shadowOpacity = 0.1;
    viewBG->layer()->shadowOffset = CGSize { 0.3, 0.3 };
    viewBG->layer()->shadowRadius = 2;
    contentView()->addSubview(viewBG);

    // The artwork takes the left 100 points of the card; value, rule and state name are its
    // subviews and centre within 96 or fewer points of it.
    imgvCoupon = std::make_shared<TLBImageView>();
    imgvCoupon->initWithFrame(CGRect { 0, 0, 100, cardHeight });
    viewBG->addSubview(imgvCoupon);
    labYHInf = TLBLabel::getWithFrame(
        CGRect { 0, 0, 96, 70 }, "", UIColor::whiteColor(), UIFont::boldSystemFontOfSize(20), NSTextAlignment::Center);
    labYHInf->adjustsFontSizeToFitWidth = true;
    imgvCoupon->addSubview(labYHInf);
    viewLine = std::make_shared<UIView>();
    viewLine->initWithFrame(CGRect { 10, 70, 76, 0.5 });
    viewLine->setBackgroundColor(UIColor::colorWithWhite(1, 0.2));
    imgvCoupon->addSubview(viewLine);
    labState = TLBLabel::getWithFrame(
        CGRect { 0, 78.5, 96, 15 }, "", UIColor::whiteColor(), UIFont::systemFontOfSize(14), NSTextAlignment::Center);
    imgvCoupon->addSubview(labState);

    // Text starts 15 points right of the artwork. On a 375-point screen the card is 355 wide and
    // the title is 375 − 40 − 115 = 220, so it ends at 335, 20 short of the card's edge.
    auto titleX = 100.0 + 15;
    labTitle = TLBLabel::getWithFrame(
        CGRect { titleX, 10, width - 40 - titleX, 36 }, "", UIColor::blackColor(), UIFont::systemFontOfSize(14));
    labTitle->numberOfLines = 2;
    viewBG->addSubview(labTitle);
    auto grey = ControlStyle::rgbColor(153, 153, 153);
    // The dates are placed from the bottom up: the end date covers y 79 to 90 and the start date y
    // 64 to 75, which leaves 4 points between them.
    labEndTime = TLBLabel::getWithFrame(
        CGRect { titleX, cardHeight - 21, width - 40 - titleX, 11 }, "", grey, UIFont::systemFontOfSize(10));
    labBeginTime = TLBLabel::getWithFrame(
        CGRect { titleX, cardHeight - 21 - 4 - 11, width - 40 - titleX, 11 }, "", grey, UIFont::systemFontOfSize(10));
    viewBG->addSubview(labEndTime);
    viewBG->addSubview(labBeginTime);

    auto cardWidth = width - 20;
    imgvTrangle = std::make_shared<TLBImageView>();
    imgvTrangle->initWithFrame(CGRect { cardWidth - 5 - 8, cardHeight - 5 - 8, 8, 8 });
    imgvTrangle->setImage(UIImage::imageNamed("JR_FX_Pulldown"));
    imgvTrangle->setHidden(isHistory);
    viewBG->addSubview(imgvTrangle);
    imgvMark = std::make_shared<TLBImageView>();
    // At 86 points high the stamp ends exactly on the card's lower edge. It is added last, so it
    // draws over the title and dates.
    imgvMark->initWithFrame(CGRect { cardWidth - 117, cardHeight - 86, 98, 86 });
    imgvMark->setHidden(true);
    viewBG->addSubview(imgvMark);
}

void TLCFXMyAllCouponCell::setStateWithCode(const std::string& code)
{
    // Greying and stamping are separate choices: "060" gets both, "090" is greyed without a stamp,
    // and "040" and "050" are stamped on the normal artwork. Any other code, the empty one
    // included, gives normal artwork and no stamp.
    auto greyed = code == "060" || code == "090";
    auto artwork = UIImage::imageNamed(greyed ? "JR_FX_CouponUnable" : "JR_FX_Coupon");
    // Only the right 10 points keep their width when the image is stretched.
    imgvCoupon->setImage(artwork ? artwork->resizableImageWithCapInsets(UIEdgeInsets { 0, 0, 0, 10 }) : nullptr);
    // The stamp is reset first because a reused cell may still carry the one of its previous
    // coupon.
    imgvMark->clearImage();
    imgvMark->setHidden(true);
    const char* stamp = code == "060"      ? "icon_yinzhang01_guoqi"
        : (code == "040" || code == "050") ? "icon_yinzhang02_shiyong"
                                           : nullptr;
    if (stamp) {
        imgvMark->setImage(UIImage::imageNamed(stamp));
        imgvMark->setHidden(false);
    }
}

// Null is allowed and blanks the card: the texts become empty, the date labels keep just their
// prefixes, and the detail list ends up with no lines.
void TLCFXMyAllCouponCell::setModCouponInf(const Ref<TLMFXCouponInf>& coupon)
{
    modCouponInf = coupon;
    labYHInf->setText(coupon ? coupon->resultValue : std::string());
    setStateWithCode(coupon ? coupon->useState : std::string());
    labState->setText(coupon ? coupon->useStateNm : std::string());
    labTitle->setText(coupon ? coupon->title : std::string());
    labBeginTime->setText("开始时间：" + (coupon ? coupon->startDate : std::string()));
    labEndTime->setText("结束时间：" + (coupon ? coupon->dueDate : std::string()));
    setAryInfList(coupon ? coupon->extendInfo : Json());
}

void TLCFXMyAllCouponCell::setAryInfList(const Json& lines)
{
    // Anything but an array becomes an empty one. Otherwise size() would count a lone string as
    // one entry, or an object by its members, and the table would show blank rows.
    aryInfList = lines.is_array() ? lines : Json::array();
    fltTabvH = 0;
    // The table is W − 20 wide and each line has 10 points on both sides, so this equals the W −
    // 40 of getCellHeightWithShowDetail.
    auto width = tabvDetail->frame().size.width - 20;
    for (size_t index = 0; index < aryInfList.size(); ++index)
        fltTabvH += couponLineHeight(couponLine(aryInfList, index), width);
    tabvDetail->reloadData();
}

// Reads fltTabvH when the animation block runs but does not follow later changes, so new lines for
// an unfolded cell need another call. The table's x and width stay as they are; only y and height
// move.
void TLCFXMyAllCouponCell::setIsShowDetail(bool show)
{
    isShowDetail = show;
    WeakRef<TLCFXMyAllCouponCell> weakSelf = self<TLCFXMyAllCouponCell>();
    UIView::animateWithDuration(0.2, [weakSelf, show] {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        // Unfolded, the table starts 1 point under the card. With two lines of 25 points each it
        // runs from y 101 to 101 + 50 + 8 = 159, the very height getCellHeightWithShowDetail
        // returns for them.
        auto frame = strongSelf->tabvDetail->frame();
        if (show)
            strongSelf->tabvDetail->setFrame(
                CGRect { frame.origin.x, cardHeight + 1, frame.size.width, strongSelf->fltTabvH + 8 });
        else
            strongSelf->tabvDetail->setFrame(CGRect { frame.origin.x, 0, frame.size.width, 0 });
        strongSelf->tabvDetail->setHidden(!show);
    });
}

double TLCFXMyAllCouponCell::getCellHeightWithShowDetail(bool showDetail, const Json& lines)
{
    if (!showDetail || !lines.is_array() || lines.empty())
        return cardHeight + 1;
    // The extra 8 is the same allowance setIsShowDetail adds to the table's height.
    double height = cardHeight + 1 + 8;
    auto width = financeScreenWidth() - 40;
    for (size_t index = 0; index < lines.size(); ++index)
        height += couponLineHeight(couponLine(lines, index), width);
    return height;
}

// MARK: - The detail lines

std::optional<long> TLCFXMyAllCouponCell::numberOfSectionsInTableView(UITableView&) { return 1; }

long TLCFXMyAllCouponCell::tableViewNumberOfRowsInSection(UITableView&, long)
{
    return static_cast<long>(aryInfList.size());
}

// These 4 points come out of the 8 the table's frame has beyond its lines.
std::optional<CGFloat> TLCFXMyAllCouponCell::tableViewHeightForHeaderInSection(UITableView&, long) { return 4; }

std::optional<CGFloat> TLCFXMyAllCouponCell::tableViewHeightForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    return couponLineHeight(
        couponLine(aryInfList, static_cast<size_t>(indexPath.row())), tableView.frame().size.width - 20);
}

Ref<UITableViewCell> TLCFXMyAllCouponCell::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto cell = tableView.dequeueReusableCellWithIdentifier(detailIdentifier);
    Ref<TLBLabel> label;
    if (!cell) {
        cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, detailIdentifier);
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
        label = TLBLabel::getWithFrame(CGRect { 10, 5, tableView.frame().size.width - 20, 0 }, "",
            ControlStyle::rgbColor(102, 102, 102), UIFont::systemFontOfSize(12));
        label->numberOfLines = 0;
        label->tag = 1;
        cell->contentView()->addSubview(label);
    } else {
        // A recycled cell already holds its label, found by the tag given at creation.
        label = std::dynamic_pointer_cast<TLBLabel>(cell->contentView()->viewWithTag(1));
    }
    if (label) {
        // sizeToFit below may have narrowed the label for an earlier, shorter text, so the full
        // width is restored before the new text is measured and wrapped.
        label->setFrame(CGRect { 10, 5, tableView.frame().size.width - 20, 0 });
        label->setText(couponLine(aryInfList, static_cast<size_t>(indexPath.row())));
        label->sizeToFit();
    }
    return cell;
}
