/*
 * Lays out the success page once, from initWithFrame, in fixed points measured against the screen.
 * The layout also yields the content size and the height the withdrawal screen reads through
 * fltFourHeight on short screens. The button has no action until viewAddTarget is called.
 */
#include "src/account/funds/TLFAccountTiXianSuccessView.h"

#include "src/account/funds/FundsSupport.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITextView.h"

TULO_REGISTER_CLASS(TLFAccountTiXianSuccessView)

void TLFAccountTiXianSuccessView::initWithFrame(const CGRect& frame)
{
    // Comes first, because initViews reads frame() to place the note.
    UIScrollView::initWithFrame(frame);
    initViews();
}

void TLFAccountTiXianSuccessView::initViews()
{
    auto screen = UIScreen::mainScreen()->bounds().size;
    auto mark = TLBImageView::getWithFrame(CGRectMake(57, 57, 50, 50), UIImage::imageNamed("autolog_click"));
    mark->setBackgroundColor(UIColor::clearColor());
    addSubview(mark);
    auto done = std::make_shared<UILabel>();
    done->initWithFrame(CGRectMake(117, 75, screen.width - 117, 15));
    done->setText("您已成功提交提现申请");
    done->setFont(UIFont::systemFontOfSize(15));
    done->setTextColor(UIColor::colorWithRed(1 / 255.0, 0, 0, 1));
    addSubview(done);
    btnCheckApply = TLBButton::getWithFrame(CGRectMake((screen.width - 118) / 2, 157, 118, 40));
    if (auto image = UIImage::imageNamed("btn_white_up")) {
        auto size = image->size();
        // Caps of half the image's size keep its corners unscaled while the middle stretches to
        // the 118 by 40 button.
        btnCheckApply->setBackgroundImage(image->resizableImageWithCapInsets(UIEdgeInsetsMake(
                                              size.height / 2, size.width / 2, size.height / 2, size.width / 2)),
            UIControlState::Normal);
    }
    btnCheckApply->setTitle("查看提现申请", UIControlState::Normal);
    btnCheckApply->setTitleColor(FundsSupport::rgb(102, 102, 102), UIControlState::Normal);
    btnCheckApply->titleLabel()->setFont(UIFont::systemFontOfSize(15));
    addSubview(btnCheckApply);
    // On screens from 568 points the note hangs 130 above the frame's bottom: with a frame 384
    // high it starts at 254. Lower screens put it 50 below the button, at 247.
    double noteY = screen.height >= 568 ? frame().size.height - 130 : 157 + 40 + 50;
    auto note = std::make_shared<UITextView>();
    note->initWithFrame(CGRectMake(10, noteY, screen.width - 20, 110));
    note->setFont(UIFont::systemFontOfSize(14));
    note->setTextColor(FundsSupport::rgb(102, 102, 102));
    note->setBackgroundColor(UIColor::clearColor());
    note->setEditable(false);
    note->userInteractionEnabled = false;
    note->setText("提示:\n 1:您成功申请提现后,我司处理周期为1个工作日。银行到账周期一般为2-5个工作日。\n\n2:"
                  "但由于各家银行处理速度不同，到账时间会略过有差异,请以银行处理时间为准。");
    addSubview(note);
    // Note height plus a margin of 20. A frame 384 high gives 254 + 130 = 384, so nothing scrolls;
    // the short layout gives 377, and fltFourHeight is then 577.
    double contentHeight = noteY + 110 + 20;
    setContentSize(CGSizeMake(screen.width, contentHeight));
    _fltFourHeight = contentHeight + 200;
}

void TLFAccountTiXianSuccessView::viewAddTarget(const TLBControlAction& action)
{
    // Before initWithFrame there is no button, and the action is dropped without a sign.
    if (btnCheckApply)
        btnCheckApply->setTarget(action);
}
