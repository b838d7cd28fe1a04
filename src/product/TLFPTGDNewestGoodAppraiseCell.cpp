/*
 * Lays out a review digest: a header with count and share of good reviews, then one review or a
 * note that there is none. handleData fills the views and moves them by the measured text, while
 * heightWithModel works out the matching row height from the data alone. Both use summaryHeight,
 * so the row and its content agree as long as the positions in one and the sums in the other are
 * changed together. idModel marks the digest on show and lets repeated calls end early.
 */
#include "src/product/TLFPTGDNewestGoodAppraiseCell.h"

#include "src/product/TLMPTGDAppraise.h"
#include "src/product/TLStarView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

TULO_REGISTER_CLASS(TLFPTGDNewestGoodAppraiseCell)

namespace {

constexpr double appraiseHeaderHeight = 44;
constexpr double appraiseSummaryMaxHeight = 30;

}

void TLFPTGDNewestGoodAppraiseCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    TLFPTGoodsDetailBaseCell::initWithStyle(style, reuseIdentifier);
    double screenW = ControlStyle::screenWidth();
    auto grey = ControlStyle::rgbColor(162, 164, 166);
    auto arrow = addRightArrowIcon();
    arrow->setFrame(CGRectMake(screenW - 19, 15, 9, 14));
    // The two header labels share what is left after the margins of 10, the 9-point arrow and a
    // gap of 6. At 320 points each gets 142.5, so the right one ends at 295 and the arrow starts
    // at 301.
    double half = (screenW - 10 - 10 - 9 - 6) * 0.5;
    labTitle_ = TLBLabel::getWithFrame(
        CGRectMake(10, 0, half, appraiseHeaderHeight), "评价", ControlStyle::darkGrey(), UIFont::systemFontOfSize(13));
    contentView()->addSubview(labTitle_);
    labGoodNum_ = TLBLabel::getWithFrame(CGRectMake(10 + half, 0, half, appraiseHeaderHeight), "", ControlStyle::red(),
        UIFont::systemFontOfSize(13), NSTextAlignment::Right);
    contentView()->addSubview(labGoodNum_);
    // Needs labGoodNum_, whose font it reads, so it follows the label's creation.
    setGoodShare(100);
    // Clear and added after the header's labels and arrow, so it lies over them and takes the taps
    // on the right half.
    auto control = std::make_shared<UIControl>();
    control->initWithFrame(CGRectMake(screenW / 2, 0, screenW / 2, appraiseHeaderHeight));
    control->setBackgroundColor(UIColor::clearColor());
    control->addTarget(self<TLFPTGDNewestGoodAppraiseCell>(), &TLFPTGDNewestGoodAppraiseCell::ctrlGoodNumClicked,
        UIControlEvents::TouchUpInside);
    contentView()->addSubview(control);

    imgvUser_ = TLBImageView::getTypeI30WithFrame(CGRectMake(10, 44, 20, 20));
    contentView()->addSubview(imgvUser_);
    labUserName_ = TLBLabel::getWithFrame(
        CGRectMake(35, 44, 0, 20), "", ControlStyle::darkGrey(), UIFont::systemFontOfSize(10), NSTextAlignment::Left);
    contentView()->addSubview(labUserName_);
    imgvUserGrade_ = TLBImageView::getWithFrame(CGRectMake(38, 49, 15, 15));
    contentView()->addSubview(imgvUserGrade_);
    starView_ = std::make_shared<TLStarView>();
    starView_->initWithFrame(
        CGRectMake(65, 49, 50, 10), CGSizeMake(10, 10), "x1", "x3", 5, 4, [](long long, TLStarView&) {});
    // The stars only display a grade here; with touches off, the empty handler has nothing to do.
    starView_->userInteractionEnabled = false;
    contentView()->addSubview(starView_);
    labAppraiseContent_ = TLBLabel::getWithFrame(
        CGRectMake(10, 74, screenW - 20, 0), "", ControlStyle::darkGrey(), UIFont::systemFontOfSize(12));
    labAppraiseContent_->numberOfLines = 0;
    // The newest review shows its first lines, up to the row's cap, and the rest opens with the reviews.
    labAppraiseContent_->setLineBreakMode(NSLineBreakMode::ByTruncatingTail);
    contentView()->addSubview(labAppraiseContent_);
    labShuXing_ = TLBLabel::getWithFrame(CGRectMake(10, 84, screenW - 20, 12), "", grey, UIFont::systemFontOfSize(11));
    contentView()->addSubview(labShuXing_);
}

double TLFPTGDNewestGoodAppraiseCell::summaryHeight(const std::string& summary)
{
    // Width and font repeat those of labAppraiseContent_; if they differed, the measured height
    // would not fit the label. The height limit of 30 caps long reviews.
    return TLBUITools::getTextFrameWithText(summary, UIFont::systemFontOfSize(12),
        CGSizeMake(ControlStyle::screenWidth() - 20, appraiseSummaryMaxHeight), NSLineBreakMode::ByCharWrapping)
        .height;
}

void TLFPTGDNewestGoodAppraiseCell::setGoodShare(long long percent)
{
    auto text = NSMutableAttributedString::create("好评度:" + std::to_string(percent) + "%",
        { { NSFontAttributeName, labGoodNum_->font() }, { NSForegroundColorAttributeName, ControlStyle::red() } });
    // Turns the caption grey and leaves the number red. The range counts characters, not UTF-8
    // bytes: three Chinese characters and the colon make 4.
    text->addAttribute(NSForegroundColorAttributeName, ControlStyle::darkGrey(), NSMakeRange(0, 4));
    labGoodNum_->setAttributedText(text);
}

void TLFPTGDNewestGoodAppraiseCell::handleData(const Ref<NSObject>& data)
{
    // Compares the object, not its content: a digest changed in place is not drawn again, so new
    // values need a new object.
    if (data == idModel)
        return;
    // Must run before idModel is set. Afterwards cellHeightWithModel would take the data for the
    // one already measured and return the earlier digest's height.
    cellHeightWithModel(data);
    idModel = data;
    auto digest = std::dynamic_pointer_cast<TLMPTGDAppraise>(data);
    if (!digest)
        return;
    labTitle_->setText("评价（" + std::to_string(digest->appraiseNum) + "）");
    bool hasReviews = digest->appraiseNum != 0;
    for (const Ref<UIView>& view :
        { Ref<UIView>(imgvUser_), Ref<UIView>(labUserName_), Ref<UIView>(imgvUserGrade_), Ref<UIView>(starView_) })
        view->setHidden(!hasReviews);
    // Without reviews the attributes of an earlier digest would stand under the no-review note: cleared.
    labShuXing_->setHidden(!hasReviews);
    if (!hasReviews) {
        setGoodShare(100);
        labAppraiseContent_->setText("还没有人评价过此商品哦~");
        // The note moves up to y 44, where the hidden user line was; 44 + 15 and a margin of 10
        // give the row height of 69.
        labAppraiseContent_->setFrame(CGRectMake(10, 44, ControlStyle::screenWidth() - 20, 15));
        labShuXing_->setText("");
        return;
    }
    setGoodShare(digest->goodAppraiseNum);
    // A count without a review object falls back to an empty review, so the lines below need no
    // null checks; heightWithModel treats that case as empty text too.
    auto review
        = digest->newestGoodAppraise ? digest->newestGoodAppraise : std::make_shared<TLMPTGDNewestGoodAppraise>();
    imgvUser_->setImageURL(review->memberIcon);
    labUserName_->setText(review->userName);
    auto name = labUserName_->frame();
    // Name, badge and stars are placed in a chain, each from the right edge of the one before. A
    // name 40 wide ends at 75, the badge stands at 78 to 93 and the stars start at 105.
    name.size.width = TextMetrics::sizeWithFont(review->userName, labUserName_->font()).width;
    name.size.height = imgvUser_->frame().size.height;
    labUserName_->setFrame(name);
    auto badge = imgvUserGrade_->frame();
    badge.origin.x = CGRectGetMaxX(name) + 3;
    badge.origin.y = name.origin.y + (name.size.height - badge.size.height) / 2;
    imgvUserGrade_->setFrame(badge);
    imgvUserGrade_->setImageURL(review->gradeImage);
    auto stars = starView_->frame();
    stars.origin.x = CGRectGetMaxX(badge) + 12;
    starView_->setFrame(stars);
    starView_->resetSelectIndex(static_cast<double>(review->appraiseGrade));
    labAppraiseContent_->setText(review->appraiseSummary);
    // Sets y back to 74 as well, because an earlier digest without reviews may have left the label
    // at 44.
    labAppraiseContent_->setFrame(
        CGRectMake(10, 74, ControlStyle::screenWidth() - 20, summaryHeight(review->appraiseSummary)));
    auto attributes = labShuXing_->frame();
    attributes.origin.y = CGRectGetMaxY(labAppraiseContent_->frame()) + 10;
    labShuXing_->setFrame(attributes);
    labShuXing_->setText(review->goodsAttr);
}

double TLFPTGDNewestGoodAppraiseCell::cellHeightWithModel(const Ref<NSObject>& data)
{
    // Null data is kept out of the shortcut: it would equal an empty idModel and return a height
    // that was not worked out for it.
    if (data && data == idModel)
        return fltCellHeight;
    fltCellHeight = heightWithModel(data);
    return fltCellHeight;
}

double TLFPTGDNewestGoodAppraiseCell::heightWithModel(const Ref<NSObject>& data)
{
    auto digest = std::dynamic_pointer_cast<TLMPTGDAppraise>(data);
    if (!digest || digest->appraiseNum == 0)
        return 69;
    // 74 above the text, then a gap of 10, the 12-point attribute line and a margin of 10 make
    // 106. Text at the cap of 30 gives 136, with the attributes at 114 to 126.
    return 106 + summaryHeight(digest->newestGoodAppraise ? digest->newestGoodAppraise->appraiseSummary : "");
}

void TLFPTGDNewestGoodAppraiseCell::ctrlGoodNumClicked(UIControl&)
{
    // The block is optional; without one the tap does nothing.
    if (blockTapAction)
        blockTapAction(0);
}
