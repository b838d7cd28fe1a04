/*
 * Shows two buttons whose titles and reported codes both follow from one stored type. The buttons
 * start without titles; setEnum_JRType names them and adds or removes the notice, and a tap turns
 * the stored type into an action code for the owner. initWithFrame has to run first, because the
 * setter uses the views it creates.
 */
#include "src/finance/centre/TLCJRPaySuccessJumpBtnView.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"

TULO_REGISTER_CLASS(TLCJRPaySuccessJumpBtnView)

void TLCJRPaySuccessJumpBtnView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    auto width = financeScreenWidth();
    labPrompt = TLBLabel::getWithFrame(CGRect { 35, 50, width - 70, 35 }, defaultNotice,
        ControlStyle::rgbColor(255, 128, 0), UIFont::fontWithName("Arial", 12));
    labPrompt->numberOfLines = 0;
    addSubview(labPrompt);
    // Two margins of 35 and a gap of 10 take 80 points: at width 320 the buttons span 35 to 155
    // and 165 to 285.
    auto buttonWidth = (width - 80) / 2;
    btnMyJR = TLBButton::getTypeB40WithFrame(CGRect { 35, 0, buttonWidth, 35 },
        TLBControlAction { self<TLCJRPaySuccessJumpBtnView>(), &TLCJRPaySuccessJumpBtnView::btnMyJRClicked }, "");
    btnMore = TLBButton::getTypeB40WithFrame(CGRect { buttonWidth + 45, 0, buttonWidth, 35 },
        TLBControlAction { self<TLCJRPaySuccessJumpBtnView>(), &TLCJRPaySuccessJumpBtnView::btnMoreClicked }, "");
    addSubview(btnMyJR);
    addSubview(btnMore);
}

void TLCJRPaySuccessJumpBtnView::setEnum_JRType(long long type)
{
    enum_JRType = type;
    auto isBooking = type == 4;
    // labPrompt keeps the removed notice alive, so a later paid type can add it back.
    if (isBooking)
        labPrompt->removeFromSuperview();
    else if (!labPrompt->superview())
        addSubview(labPrompt);
    btnMyJR->setTitle(isBooking ? "继续预约" : "我的金融", UIControlState::Normal);
    btnMore->setTitle(isBooking ? "我的预约单" : "更多理财产品", UIControlState::Normal);
}

void TLCJRPaySuccessJumpBtnView::btnMyJRClicked(UIControl&) { report(enum_JRType == 4 ? 2 : 0); }

void TLCJRPaySuccessJumpBtnView::btnMoreClicked(UIControl&) { report(enum_JRType == 4 ? 3 : 1); }

void TLCJRPaySuccessJumpBtnView::report(long long action)
{
    // Keeps the view alive if the owner drops it while handling the action.
    auto protectedSelf = self<TLCJRPaySuccessJumpBtnView>();
    if (auto owner = deleget.lock())
        owner->paySuccessBtnClickActionWith(action);
}
