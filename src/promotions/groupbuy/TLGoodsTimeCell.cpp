/*
 * Builds a two-line row, the joined count above and the countdown below, and passes the end of the
 * countdown on to the screen. The countdown label owns the timers and reports to the cell as its
 * delegate; the cell then finds the screen through the view tree. Destroying the cell stops the
 * timers.
 */
#include "src/promotions/groupbuy/TLGoodsTimeCell.h"

#include "src/promotions/groupbuy/GroupBuySupport.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UIViewController.h"

TULO_REGISTER_CLASS(TLGoodsTimeCell)

TLGoodsTimeCell::~TLGoodsTimeCell() { stopTimer(); }

void TLGoodsTimeCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    double width = contentView()->frame().size.width;
    numImage = std::make_shared<UIImageView>();
    numImage->initWithImage(UIImage::imageNamed("goodsDetail_jiantou"));
    numImage->setFrame(CGRectMake(20, 10, 20, 20));
    contentView()->addSubview(numImage);
    timeImage = std::make_shared<UIImageView>();
    timeImage->initWithImage(UIImage::imageNamed("goodsDetail_jiantou"));
    timeImage->setFrame(CGRectMake(20, 35, 20, 20));
    contentView()->addSubview(timeImage);
    numLabel = TLBLabel::getWithFrame(
        CGRectMake(50, 10, width - 40, 20), "", GroupBuySupport::hexColor("666666"), GroupBuySupport::systemFont(13));
    numLabel->setBackgroundColor(UIColor::clearColor());
    contentView()->addSubview(numLabel);
    timeLabel = std::make_shared<TLGroupTimeView>();
    timeLabel->initWithFrame(CGRectMake(50, 35, width - 40, 20));
    timeLabel->setFont(GroupBuySupport::systemFont(13));
    timeLabel->setTextColor(GroupBuySupport::hexColor("666666"));
    timeLabel->setBackgroundColor(UIColor::clearColor());
    timeLabel->shadowColor = UIColor::whiteColor();
    timeLabel->shadowOffset = CGSizeMake(0, 1);
    timeLabel->setDelegate(std::static_pointer_cast<GroupStateChangedDelegate>(self<TLGoodsTimeCell>()));
    contentView()->addSubview(timeLabel);
}

void TLGoodsTimeCell::didGroupStateChanged()
{
    // The screen is looked up at the moment of the call and "update" is invoked by its registered
    // name, so the row needs no knowledge of the screen's class. When no screen is found the news
    // is dropped.
    auto screen = TLBUITools::getCurVCWithView(superview());
    if (screen)
        ClassRegistry::shared().performOn(*screen, "update", {});
}

void TLGoodsTimeCell::stopTimer()
{
    // The label is found by its type among the subviews, not through timeLabel, so replacing the
    // field alone would not change which label is stopped. The search ends at the first match
    // because initWithStyle adds a single one.
    for (const auto& subview : contentView()->subviews()) {
        if (auto label = std::dynamic_pointer_cast<TLGroupTimeView>(subview)) {
            label->stopTimers();
            return;
        }
    }
}
