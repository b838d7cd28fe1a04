/*
 * Fills a row with one button that asks the screen to fold or unfold the history. The cell only
 * displays trackState: a tap goes to the screen, and the title and arrow change when setTrackState
 * is called again.
 */
#include "src/orders/returns/TLFWdtlTHHProgMoreCell.h"

#include "src/orders/returns/THHProgressRowSupport.h"
#include "src/orders/returns/TLBButtonTHHType31.h"
#include "src/orders/returns/TLFWdtlTHHProgressDetailVC.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIImage.h"

TULO_REGISTER_CLASS(TLFWdtlTHHProgMoreCell)

void TLFWdtlTHHProgMoreCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    setIsShowLastDivider(false);
    btnMore = THHGetFoldButton({ self<TLFWdtlTHHProgMoreCell>(), &TLFWdtlTHHProgMoreCell::btnClickMore },
        CGRectMake(0, 0, THHProgressRow::width(), rowHeight));
    contentView()->addSubview(btnMore);
}

void TLFWdtlTHHProgMoreCell::setTrackState(long state)
{
    trackState = state;
    updateViews();
}

void TLFWdtlTHHProgMoreCell::updateViews()
{
    // States other than 1 and 2 fall through both branches, so a reused cell keeps its last title
    // and arrow.
    setIsDivider(false);
    if (trackState == 1) {
        btnMore->setTitle("更多", UIControlState::Normal);
        btnMore->setImage(UIImage::imageNamed("group_btn_arrow_down"), UIControlState::Normal);
    } else if (trackState == 2) {
        btnMore->setTitle("收起", UIControlState::Normal);
        btnMore->setImage(UIImage::imageNamed("group_btn_arrow_up"), UIControlState::Normal);
    }
}

void TLFWdtlTHHProgMoreCell::btnClickMore(UIControl&)
{
    // Holds the cell until the call returns, in case the screen's update releases it. With the
    // screen gone the tap does nothing.
    auto protectedSelf = self<TLFWdtlTHHProgMoreCell>();
    if (auto screen = superVC.lock())
        screen->updateDataTrackMore();
}
