/*
 * Draws one fixed-height row split into two buttons, all reviews on the left and buying questions
 * on the right, with their totals in the titles. initWithStyle has to run before handleData, which
 * writes the counts into the buttons made there. Taps go out through blockTapAction as 0 for the
 * left half and 1 for the right, so the block's owner decides what they open.
 */
#include "src/product/TLFPTGDPingJiaZiXunCell.h"

#include "src/product/TLMPTGDAppraise.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIView.h"

TULO_REGISTER_CLASS(TLFPTGDPingJiaZiXunCell)

namespace {

constexpr double pingJiaRowHeight = TLFPTGDPingJiaZiXunCell::rowHeight;

Ref<TLBButton> pingJiaHalfButton(
    const CGRect& frame, const TLBControlAction& action, const std::string& image, const std::string& title)
{
    auto button = TLBButton::getWithFrame(frame, action);
    button->setImage(UIImage::imageNamed(image), UIControlState::Normal);
    button->setTitle(title, UIControlState::Normal);
    button->setTitleColor(ControlStyle::darkGrey(), UIControlState::Normal);
    button->setBackgroundImage(nullptr, UIControlState::Normal);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(13));
    // Image 3 to the left and title 3 to the right: 6 between them.
    button->setImageEdgeInsets(UIEdgeInsetsMake(0, -3, 0, 3));
    // The left and right insets of each pair cancel out, so image and title move apart without
    // losing width.
    button->setTitleEdgeInsets(UIEdgeInsetsMake(0, 3, 0, -3));
    return button;
}

}

void TLFPTGDPingJiaZiXunCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    TLFPTGoodsDetailBaseCell::initWithStyle(style, reuseIdentifier);
    setIsDivider(true);
    double half = ControlStyle::screenWidth() / 2;
    auto me = self<TLFPTGDPingJiaZiXunCell>();
    btnPingJia_ = pingJiaHalfButton(CGRectMake(0, 0, half, pingJiaRowHeight),
        TLBControlAction { me, &TLFPTGDPingJiaZiXunCell::btnPingJiaClicked }, "ptgd_icon_pingjia", "全部评价");
    contentView()->addSubview(btnPingJia_);
    btnZiXun_ = pingJiaHalfButton(CGRectMake(half, 0, half, pingJiaRowHeight),
        TLBControlAction { me, &TLFPTGDPingJiaZiXunCell::btnZiXunClicked }, "ptgd_icon_zixun", "购买咨询");
    contentView()->addSubview(btnZiXun_);
    // Added after both buttons so that it lies on top of them, at the x where the right half
    // begins.
    auto line = std::make_shared<UIView>();
    line->initWithFrame(CGRectMake(half, 8.5, 0.5, 28));
    line->setBackgroundColor(ControlStyle::borderGrey());
    contentView()->addSubview(line);
}

void TLFPTGDPingJiaZiXunCell::handleData(const Ref<NSObject>& data)
{
    idModel = data;
    // Null data or a model of another type gives a null digest, and both titles then show (0)
    // instead of the counts of an earlier model.
    auto digest = std::dynamic_pointer_cast<TLMPTGDAppraise>(data);
    long long reviews = digest ? digest->appraiseNum : 0;
    long long questions = digest ? digest->questionNum : 0;
    btnPingJia_->setTitle("全部评价(" + std::to_string(reviews) + ")", UIControlState::Normal);
    btnZiXun_->setTitle("购买咨询(" + std::to_string(questions) + ")", UIControlState::Normal);
}

double TLFPTGDPingJiaZiXunCell::cellHeightWithModel(const Ref<NSObject>&)
{
    // The height is the same for any model; it is also kept in fltCellHeight.
    fltCellHeight = pingJiaRowHeight;
    return fltCellHeight;
}

void TLFPTGDPingJiaZiXunCell::btnPingJiaClicked(UIControl&)
{
    // Without a block the tap does nothing.
    if (blockTapAction)
        blockTapAction(0);
}

void TLFPTGDPingJiaZiXunCell::btnZiXunClicked(UIControl&)
{
    if (blockTapAction)
        blockTapAction(1);
}
