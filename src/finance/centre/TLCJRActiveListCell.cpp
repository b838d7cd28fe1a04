/*
 * Builds two table rows: a foldable list of activities and a strip of looping messages. The
 * activity row holds neither the activities nor the expanded flag; a tap goes to the page through
 * a weak delegate, and an update clears the old lines and asks the page to fill the row again. The
 * static line builder is there for pages to answer with, working just from its arguments. The
 * delegate must be set before an update, or the row is left without lines.
 */
#include "src/finance/centre/TLCJRActiveListCell.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLCJRActiveMessageView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLCLoopPageScrollView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"

#include <algorithm>
#include <numbers>

TULO_REGISTER_CLASS(TLCJRActiveListCell)
TULO_REGISTER_CLASS(TLCJRMessageLoopCell)

void TLCJRActiveListCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    setFltCommonDividerX(15);
    // On a screen 375 wide the button spans 320 to 370, starting where the activity lines beside
    // it end.
    btnNum = TLBButton::getWithFrame(CGRect { financeScreenWidth() - 55, 8, 50, 30 },
        TLBControlAction { self<TLCJRActiveListCell>(), &TLCJRActiveListCell::btnNumClickActive });
    btnNum->setTitle("", UIControlState::Normal);
    btnNum->setTitleColor(ControlStyle::rgbColor(102, 102, 102), UIControlState::Normal);
    btnNum->titleLabel()->setFont(UIFont::fontWithName("Arial", 14));
    btnNum->setTitleEdgeInsets(UIEdgeInsets { 0, -18, 0, 3 });
    contentView()->addSubview(btnNum);
    imgArrow = std::make_shared<TLBImageView>();
    imgArrow->initWithFrame(CGRect { 20, 0, 30, 30 });
    imgArrow->setImage(UIImage::imageNamed("WQD_xialajiantou"));
    btnNum->addSubview(imgArrow);
}

void TLCJRActiveListCell::btnNumClickActive(UIControl&)
{
    // The page may reload the row during this call, so a strong reference keeps the cell alive
    // until it returns.
    auto protectedSelf = self<TLCJRActiveListCell>();
    if (auto page = deleget.lock())
        page->toSeeActiveListDelegeteWithBtn();
}

void TLCJRActiveListCell::updateActiveListFormContentviewWithSelect(bool expanded)
{
    // Half a turn flips the arrow; a full turn leaves it as drawn.
    imgArrow->setTransform(CGAffineTransformMakeRotation(expanded ? std::numbers::pi : 2 * std::numbers::pi));
    // The list is a copy, so removing views does not disturb the loop. The exact class test spares
    // the button and other views.
    auto lines = contentView()->subviews();
    for (const auto& line : lines) {
        if (line && line->isMemberOfClass(TLCJRActiveMessageView::staticClassName()))
            line->removeFromSuperview();
    }
    if (auto page = deleget.lock())
        page->toCreatActiveListWithFromView(contentView(), btnNum);
}

void TLCJRActiveListCell::addActiveLines(const Ref<UIView>& contentView, const Ref<TLBButton>& button,
    const std::vector<Ref<NSObject>>& activities, bool expanded)
{
    auto count = activities.size();
    auto folds = count >= 3;
    if (button) {
        button->setHidden(!folds);
        if (folds)
            button->setTitle(std::to_string(count) + "个", UIControlState::Normal);
    }
    // At a width of 375 lines are 320 wide beside the button and 360 without it. The count alone
    // decides this, even when no button is passed.
    auto width = financeScreenWidth() - (folds ? 55 : 15);
    // With 4 activities, 2 lines show when collapsed and 4 when expanded; with 2, both show either
    // way.
    auto shown = folds && !expanded ? std::min<size_t>(count, 2) : count;
    double top = 0;
    for (size_t index = 0; index < shown; ++index) {
        auto line = std::make_shared<TLCJRActiveMessageView>();
        line->initWithFrame(CGRect { 0, top, width, 0 }, activities[index]);
        contentView->addSubview(line);
        // The line is created with height 0, so its frame is read back after initWithFrame to
        // place the next one below it.
        top += line->frame().size.height;
    }
}

void TLCJRMessageLoopCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    setIsDivider(false);
    setFltCommonDividerX(15);
    imgHorn = std::make_shared<TLBImageView>();
    imgHorn->initWithFrame(CGRect { 15, 12, 20, 20 });
    imgHorn->setImage(UIImage::imageNamed("MT_common_icon_tixing"));
    contentView()->addSubview(imgHorn);
    viewLoop = std::make_shared<TLCLoopPageScrollView>();
    // The strip starts at 40, right of the icon, and ends 15 before the screen edge. Its height is
    // the cell's at this moment, so it is not recomputed here if the row is resized later.
    viewLoop->initWithFrame(CGRect { 40, 0, financeScreenWidth() - 55, frame().size.height }, 1);
    viewLoop->isCanScroll = false;
    viewLoop->colorBackGround = UIColor::whiteColor();
    viewLoop->isShowPageControl = false;
    contentView()->addSubview(viewLoop);
}
