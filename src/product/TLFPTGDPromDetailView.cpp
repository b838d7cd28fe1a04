/*
 * Lays out a list of promotions as a grouped table, with each promotion as a section whose header
 * shows its tag and description and whose rows are its gifts. Section numbers index maryPromList
 * directly, and the gift list is rebuilt from the promotion whenever the table asks for a count, a
 * height or a cell. Heights come from static functions that repeat the cells' layout sums without
 * needing a cell, so a change to a margin in one place must be made in the other. A header carries
 * its section in its tag, which leads a tap back to the promotion.
 */
#include "src/product/TLFPTGDPromDetailView.h"

#include "src/product/TLFPTGoodsDetailController.h"
#include "src/product/TLMPTGDInventory.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITapGestureRecognizer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

TULO_REGISTER_CLASS(TLFPTGDPromDetailCell)
TULO_REGISTER_CLASS(TLFPTGDPromDetailZengPinCell)
TULO_REGISTER_CLASS(TLFPTGDPromDetailView)

namespace {

constexpr const char* promHeaderIdentifier = "TLFPTGDPromDetailCell";
constexpr const char* promGiftIdentifier = "TLFPTGDPromDetailZengPinCell";
constexpr double promHeaderMinimumHeight = 44;

CGSize promMeasure(const std::string& text, double fontSize, CGSize constraint)
{
    return TLBUITools::getTextFrameWithText(
        text, UIFont::systemFontOfSize(fontSize), constraint, NSLineBreakMode::ByCharWrapping);
}

// Stands for no height limit, so wrapped text is measured at its full height for the given width.
double promUnbounded() { return std::numeric_limits<double>::max(); }

// Anything but a JSON array counts as no gifts. An entry that is not a string becomes an empty
// title instead of being dropped, so row numbers keep matching positions in giftArray: ["a", 5,
// "b"] gives three rows with the middle one blank.
std::vector<std::string> promGifts(const TLMPTGDProm& prom)
{
    std::vector<std::string> gifts;
    if (!prom.giftArray.is_array())
        return gifts;
    for (const auto& gift : prom.giftArray)
        gifts.push_back(gift.is_string() ? gift.get<std::string>() : std::string());
    return gifts;
}

}

void TLFPTGDPromDetailCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    auto red = ControlStyle::red();
    // The width starts at 0 because handleData measures the tag for each promotion.
    labPromType_ = TLBLabel::getWithFrame(
        CGRectMake(10, 12, 0, 14), "", red, UIFont::systemFontOfSize(10), NSTextAlignment::Center);
    // One point divided by the screen scale gives a line one pixel thin, for example 0.5 points at
    // scale 2.
    labPromType_->layer()->borderWidth = 1 / UIScreen::mainScreen()->scale();
    labPromType_->layer()->borderColor = red;
    labPromType_->layer()->cornerRadius = 2;
    contentView()->addSubview(labPromType_);
    labPromDesc_ = TLBLabel::getWithFrame(CGRectZero, "", ControlStyle::darkGrey(), UIFont::systemFontOfSize(12));
    labPromDesc_->numberOfLines = 0;
    contentView()->addSubview(labPromDesc_);
    imgvArrow_ = std::make_shared<UIImageView>();
    imgvArrow_->initWithFrame(CGRectMake(ControlStyle::screenWidth() - 19, 0, 9, 14));
    imgvArrow_->setImage(UIImage::imageNamed("Details_Btn_Right"));
    contentView()->addSubview(imgvArrow_);
}

// Both the arrow in handleData and the tap handler of the pop-up use this test, so a header
// without an arrow does not react to a tap. Keep them on the same test.
bool TLFPTGDPromDetailCell::hasCouDanPage(const TLMPTGDProm& prom)
{
    return (prom.promType == 6 || prom.promType == 20 || prom.promType == 21) && !prom.promId.empty();
}

// Places the tag first, then the description to its right, then the arrow at the description's
// middle; each step needs the frame from the one before. A null promotion gives empty texts and no
// arrow.
void TLFPTGDPromDetailCell::handleData(const Ref<TLMPTGDProm>& prom)
{
    double screenW = ControlStyle::screenWidth();
    std::string label = prom ? prom->promLabel : "";
    std::string desc = prom ? prom->promDesc : "";
    labPromType_->setText(label);
    auto tag = labPromType_->frame();
    // Resets the line to 12, since a reused cell may still hold the centred position set further
    // down.
    tag.origin.y = 12;
    tag.size.width = promMeasure(label, 10, CGSizeMake(screenW, 14)).width + 3;
    labPromType_->setFrame(tag);

    // The description starts 20 past the bare label width: 10 margin, 3 extra in the tag and 7
    // gap. A label 20 wide gives a tag 23 wide ending at 33 and text from 40. The gift rows use
    // the same 20 to line up.
    double descX = CGRectGetMaxX(tag) + 7;
    labPromDesc_->setText(desc);
    auto descSize = promMeasure(desc, 12, CGSizeMake(screenW - descX - 40, promUnbounded()));
    CGRect descFrame = CGRectMake(descX, tag.origin.y, descSize.width, descSize.height);
    // Text with 12 above and below that would not fill the minimum header is centred, and the tag
    // moves with it. At 14 high, 14 + 24 = 38 is under 44, so both start at (44 - 14) / 2 = 15. At
    // 30 high the sum is 54 and both stay at 12.
    if (descSize.height + 24 < promHeaderMinimumHeight) {
        descFrame.origin.y = (promHeaderMinimumHeight - descSize.height) / 2;
        tag.origin.y = descFrame.origin.y;
        labPromType_->setFrame(tag);
    }
    labPromDesc_->setFrame(descFrame);

    auto arrow = imgvArrow_->frame();
    arrow.origin.y = CGRectGetMidY(descFrame) - arrow.size.height / 2;
    imgvArrow_->setFrame(arrow);
    // The null check must come first, because hasCouDanPage takes a reference.
    imgvArrow_->setHidden(!prom || !hasCouDanPage(*prom));
}

double TLFPTGDPromDetailCell::cellHeightWithModel(const Ref<TLMPTGDProm>& prom)
{
    double screenW = ControlStyle::screenWidth();
    std::string label = prom ? prom->promLabel : "";
    std::string desc = prom ? prom->promDesc : "";
    double tagWidth = promMeasure(label, 12, CGSizeMake(screenW, 13)).width;
    double descHeight = promMeasure(desc, 13, CGSizeMake(screenW - (tagWidth + 20) - 40, promUnbounded())).height;
    // The 24 is the 12 above and 12 below the description. Text 30 high gives 54, while short or
    // empty text gives the minimum of 44.
    return std::max(promHeaderMinimumHeight, descHeight + 24);
}

void TLFPTGDPromDetailZengPinCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    setIsDivider(false);
    labName_ = TLBLabel::getWithFrame(CGRectZero, "", ControlStyle::darkGrey(), UIFont::systemFontOfSize(12));
    labName_->numberOfLines = 0;
    contentView()->addSubview(labName_);
}

// The label is not drawn here; its width at the header tag's font size of 10 sets the indent.
// Measuring it at another size would shift the gift away from the description above it.
void TLFPTGDPromDetailZengPinCell::setPromLabel(const std::string& promLabel, const std::string& title)
{
    double screenW = ControlStyle::screenWidth();
    double x = promMeasure(promLabel, 10, CGSizeMake(screenW, 14)).width + 20;
    labName_->setText(title);
    auto size = promMeasure(title, 12, CGSizeMake(screenW - x - 40, promUnbounded()));
    labName_->setFrame(CGRectMake(x, 0, size.width, size.height));
}

double TLFPTGDPromDetailZengPinCell::cellHeigthWithPromLabel(const std::string& promLabel, const std::string& title)
{
    double screenW = ControlStyle::screenWidth();
    double tagWidth = promMeasure(promLabel, 12, CGSizeMake(screenW, 13)).width;
    // The title sits at the top of its row, so the 12 is the gap below it. The label is measured
    // at 12 here but at 10 when drawn, which leaves the title less width and makes the height err
    // on the tall side. An empty title still leaves its row the 12.
    return promMeasure(title, 12, CGSizeMake(screenW - (tagWidth + 20) - 40, promUnbounded())).height + 12;
}

void TLFPTGDPromDetailView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    initTableView();
}

void TLFPTGDPromDetailView::initTableView()
{
    if (tabvMain)
        return;
    tabvMain = TLBTableView::getWithFrame(CGRectMake(0, 0, frame().size.width, frame().size.height),
        self<TLFPTGDPromDetailView>(), UITableViewStyle::Grouped);
    tabvMain->setBackgroundColor(UIColor::whiteColor());
    addSubview(tabvMain);
}

void TLFPTGDPromDetailView::setPromList(const std::vector<Ref<TLMPTGDProm>>& promList) { maryPromList = promList; }

// Returns null for a section outside the list as well as for a null entry. The callers turn null
// into no rows, empty texts or an ignored tap, which matters if the list is replaced while the
// table still shows older sections.
Ref<TLMPTGDProm> TLFPTGDPromDetailView::promAt(long section) const
{
    if (section < 0 || static_cast<size_t>(section) >= maryPromList.size())
        return nullptr;
    return maryPromList[static_cast<size_t>(section)];
}

std::optional<long> TLFPTGDPromDetailView::numberOfSectionsInTableView(UITableView&)
{
    return static_cast<long>(maryPromList.size());
}

long TLFPTGDPromDetailView::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    auto prom = promAt(section);
    return prom ? static_cast<long>(promGifts(*prom).size()) : 0;
}

Ref<UITableViewCell> TLFPTGDPromDetailView::tableViewCellForRowAtIndexPath(
    UITableView& table, const NSIndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<TLFPTGDPromDetailZengPinCell>(
        table.dequeueReusableCellWithIdentifier(promGiftIdentifier));
    if (!cell) {
        cell = std::make_shared<TLFPTGDPromDetailZengPinCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, promGiftIdentifier);
    }
    auto prom = promAt(indexPath.section());
    auto gifts = prom ? promGifts(*prom) : std::vector<std::string> {};
    auto row = static_cast<size_t>(indexPath.row());
    // A row past the end of the gifts gets an empty title, just as in the height function.
    cell->setPromLabel(prom ? prom->promLabel : "", row < gifts.size() ? gifts[row] : "");
    return cell;
}

std::optional<CGFloat> TLFPTGDPromDetailView::tableViewHeightForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    auto prom = promAt(indexPath.section());
    auto gifts = prom ? promGifts(*prom) : std::vector<std::string> {};
    auto row = static_cast<size_t>(indexPath.row());
    return TLFPTGDPromDetailZengPinCell::cellHeigthWithPromLabel(
        prom ? prom->promLabel : "", row < gifts.size() ? gifts[row] : "");
}

std::optional<CGFloat> TLFPTGDPromDetailView::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    return TLFPTGDPromDetailCell::cellHeightWithModel(promAt(section));
}

// UIKit takes a footer height of 0 in a grouped table as a request for the default gap, hence a
// tiny height instead.
std::optional<CGFloat> TLFPTGDPromDetailView::tableViewHeightForFooterInSection(UITableView&, long)
{
    // Sections follow each other without a gap.
    return 0.01;
}

Ref<UIView> TLFPTGDPromDetailView::tableViewViewForHeaderInSection(UITableView& table, long section)
{
    auto header = std::dynamic_pointer_cast<TLFPTGDPromDetailCell>(
        table.dequeueReusableCellWithIdentifier(promHeaderIdentifier));
    if (!header) {
        header = std::make_shared<TLFPTGDPromDetailCell>();
        header->initWithStyle(UITableViewCellStyle::Default, promHeaderIdentifier);
        // The recognizer is added when a header is created, not on reuse, so a header keeps one
        // recognizer and a tap is handled once.
        auto tap = std::make_shared<UITapGestureRecognizer>();
        tap->initWithTarget(self<TLFPTGDPromDetailView>(), &TLFPTGDPromDetailView::promDetailHeaderViewClicked);
        header->addGestureRecognizer(tap);
    }
    // Must be set on reuse too. A header made for section 0 and reused for section 3 would
    // otherwise open the first promotion's goods.
    header->tag = section;
    header->setIsDivider(false);
    header->setFltCommonDividerX(10);
    // The first section has nothing above it to be divided from.
    header->setIsShowDivider(section != 0);
    header->handleData(promAt(section));
    return header;
}

void TLFPTGDPromDetailView::promDetailHeaderViewClicked(UITapGestureRecognizer& recognizer)
{
    auto header = recognizer.view();
    // The promotion is looked up at the time of the tap, so it comes from the current list, not
    // from the one the header was drawn with.
    auto prom = header ? promAt(static_cast<long>(header->tag)) : nullptr;
    if (!prom || !TLFPTGDPromDetailCell::hasCouDanPage(*prom))
        return;
    TLFPTGoodsDetailController::jumpCouDanViewControllerWithPromId(prom->promId);
}
