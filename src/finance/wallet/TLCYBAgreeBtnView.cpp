/*
 * Lays out the consent block from top to bottom, placing each control from the frame of an earlier
 * one, and ties the agree button to two conditions. One is the filled flag the owner passes to
 * setIsFilled, the other is the check box's selected state. A change to either runs updateAgree,
 * which works out the button's state afresh. Taps on the link and the agree button go to a weakly
 * held delegate and are dropped once it is gone.
 */
#include "src/finance/wallet/TLCYBAgreeBtnView.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

TULO_REGISTER_CLASS(TLCYBAgreeBtnView)

void TLCYBAgreeBtnView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    auto box = UIImage::imageNamed("choose");
    // A missing image counts as zero size, which still leaves a 15 by 15 button and a valid frame
    // for the rows below.
    auto boxSize = box ? box->size() : CGSize { 0, 0 };
    btnSelectedProtocol = TLBButton::getWithFrame(CGRect { 15, 0, boxSize.width + 15, boxSize.height + 15 },
        TLBControlAction { self<TLCYBAgreeBtnView>(), &TLCYBAgreeBtnView::btnSelectedProtocolClick });
    btnSelectedProtocol->setImage(box, UIControlState::Normal);
    btnSelectedProtocol->setImage(UIImage::imageNamed("choose_press"), UIControlState::Selected);
    btnSelectedProtocol->setSelected(true);
    addSubview(btnSelectedProtocol);

    auto boxFrame = btnSelectedProtocol->frame();
    // The label starts with width 0 and takes its real width from sizeToFit. Its 15-point height
    // is centred on the box: a box 35 high gives an offset of (35 - 15) / 2 = 10.
    auto read = TLBLabel::getWithFrame(
        CGRect { CGRectGetMaxX(boxFrame) + 12, boxFrame.origin.y + (boxFrame.size.height - 15) / 2, 0, 15 },
        "我已阅读并同意", ControlStyle::rgbColor(48, 48, 48), UIFont::systemFontOfSize(13));
    read->sizeToFit();
    addSubview(read);

    // Read after sizeToFit, because the link begins exactly where the fitted text ends.
    auto readFrame = read->frame();
    btnProtocol = TLBButton::getWithFrame(CGRect { CGRectGetMaxX(readFrame), readFrame.origin.y + 1, 160, 13 },
        TLBControlAction { self<TLCYBAgreeBtnView>(), &TLCYBAgreeBtnView::btnProtocolClick });
    btnProtocol->setTitle("《途洛在线快捷支付协议》", UIControlState::Normal);
    btnProtocol->setTitleColor(ControlStyle::rgbColor(26, 127, 231), UIControlState::Normal);
    btnProtocol->titleLabel()->setFont(UIFont::systemFontOfSize(13));
    addSubview(btnProtocol);

    btnAgree
        = TLBButton::getTypeB20WithFrame(CGRect { 15, CGRectGetMaxY(boxFrame) + 30, financeScreenWidth() - 30, 40 },
            TLBControlAction { self<TLCYBAgreeBtnView>(), &TLCYBAgreeBtnView::btnAgreeClick }, "同意开通并支付");
    // The box starts ticked but isFilled starts false, so disabled is what updateAgree would give
    // here too.
    btnAgree->setEnabled(false);
    addSubview(btnAgree);

    labInfo = TLBLabel::getWithFrame(CGRect { 15, CGRectGetMaxY(btnAgree->frame()) + 15, frame.size.width - 30, 14 },
        "途洛在线不会以任何形式泄露或滥用您的个人信息", ControlStyle::rgbColor(83, 83, 83),
        UIFont::systemFontOfSize(13));
    addSubview(labInfo);
}

// Uses both buttons without a null check, so initWithFrame has to run before setIsFilled.
void TLCYBAgreeBtnView::updateAgree() { btnAgree->setEnabled(isFilled && btnSelectedProtocol->isSelected()); }

void TLCYBAgreeBtnView::setIsFilled(bool filled)
{
    isFilled = filled;
    updateAgree();
}

void TLCYBAgreeBtnView::btnSelectedProtocolClick(UIControl&)
{
    // The flip comes first because updateAgree reads the new selected state.
    btnSelectedProtocol->setSelected(!btnSelectedProtocol->isSelected());
    updateAgree();
}

void TLCYBAgreeBtnView::btnProtocolClick(UIControl&)
{
    if (auto listener = delegate.lock())
        listener->tldReButtonClick(0);
}

void TLCYBAgreeBtnView::btnAgreeClick(UIControl&)
{
    if (auto listener = delegate.lock())
        listener->tldReButtonClick(1);
}
