/*
 * Lays out a bar split into two equal buttons and passes their taps to a weakly held delegate.
 * Both buttons start disabled, and nothing in the bar enables them: the owner does that through
 * the public members once it knows what is available. setbtnKFImage changes only the look of the
 * service button, so its enabled state has to be set separately.
 */
#include "src/shops/TLDPHomeBarVIew.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"

TULO_REGISTER_CLASS(TLDPHomeBarVIew)

namespace {

constexpr const char* serviceTitle = "  在线客服";

Ref<UIColor> lineColor() { return ControlStyle::rgbColor(219, 219, 219); }
Ref<UIColor> offlineGrey() { return ControlStyle::rgbColor(204, 204, 204); }

}

void TLDPHomeBarVIew::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
    double half = frame.size.width / 2;
    auto top = std::make_shared<UIView>();
    top->initWithFrame(CGRectMake(0, 0, frame.size.width, 0.5));
    top->setBackgroundColor(lineColor());
    addSubview(top);

    btnKF = TLBButton::getWithFrame(CGRectMake(0, 0, half, frame.size.height),
        TLBControlAction { self<TLDPHomeBarVIew>(), &TLDPHomeBarVIew::kfClicked });
    btnKF->setImage(UIImage::imageNamed("ZXKF_kefu_xiangqingyelixianFoot"), UIControlState::Normal);
    btnKF->setTitle(serviceTitle, UIControlState::Normal);
    // Grey for both states, so enabling the button does not change its title colour; only
    // setbtnKFImage does.
    btnKF->setTitleColor(offlineGrey(), UIControlState::Normal);
    btnKF->setTitleColor(offlineGrey(), UIControlState::Disabled);
    btnKF->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    btnKF->setEnabled(false);
    addSubview(btnKF);

    btnShare = TLBButton::getWithFrame(CGRectMake(half, 0, half, frame.size.height),
        TLBControlAction { self<TLDPHomeBarVIew>(), &TLDPHomeBarVIew::shareClicked });
    btnShare->setImage(UIImage::imageNamed("share_shop"), UIControlState::Normal);
    btnShare->setTitle("  分享", UIControlState::Normal);
    btnShare->setTitleColor(UIColor::grayColor(), UIControlState::Normal);
    btnShare->setTitleColor(UIColor::grayColor(), UIControlState::Disabled);
    btnShare->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    btnShare->setEnabled(false);
    addSubview(btnShare);

    viewLine = std::make_shared<UIView>();
    // With a bar 44 points high the line is centred: 10 above, 24 of line, 10 below. It is added
    // last to lie over the edge where the buttons meet, and kept as a member so the owner can hide
    // it when one button takes the whole bar.
    viewLine->initWithFrame(CGRectMake(half, 10, 0.5, 24));
    viewLine->setBackgroundColor(lineColor());
    addSubview(viewLine);
}

// May be called repeatedly, as each call sets image, colour and title afresh. It needs
// initWithFrame to have created the button.
void TLDPHomeBarVIew::setbtnKFImage(bool isOnline)
{
    btnKF->setImage(UIImage::imageNamed(isOnline ? "kefu_xiangqingye-min" : "ZXKF_kefu_xiangqingyelixianFoot"),
        UIControlState::Normal);
    btnKF->setTitleColor(isOnline ? ControlStyle::rgbColor(239, 48, 48) : offlineGrey(), UIControlState::Normal);
    btnKF->setTitle(serviceTitle, UIControlState::Normal);
}

void TLDPHomeBarVIew::kfClicked(UIControl&)
{
    // The delegate is weak, so a tap after its owner has gone does nothing.
    if (auto listener = delegate.lock())
        listener->tldKFCheckDelegate();
}

void TLDPHomeBarVIew::shareClicked(UIControl&)
{
    if (auto listener = delegate.lock())
        listener->tldShareCheckDelegate();
}
