/*
 * Builds two small panels out of platform views. The waiting panel starts hidden;
 * startActivityLoading and endActivityLoading switch its visibility, its spinner and the
 * application's network indicator together, so the two calls belong in pairs. The picture panel
 * stacks a button over an image view of its own size.
 */
#include "src/ShareModule/SDK/TCWeiBoSDK/RelayModule/UIWaitingView.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIActivityIndicatorView.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

TULO_REGISTER_CLASS(UIWaitingView)
TULO_REGISTER_CLASS(contractibleImageView)

void UIWaitingView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    setHidden(true);
    setBackgroundColor(UIColor::colorWithWhite(0, 0.7));
    layer()->cornerRadius = 3;
    spinner = std::make_shared<UIActivityIndicatorView>();
    spinner->initWithActivityIndicatorStyle(UIActivityIndicatorViewStyle::WhiteLarge);
    // Placed from the frame given here: in a panel 120 wide the centre is at x 60, y 48, and the
    // title starts below it at y 100.
    spinner->setCenter(CGPoint { frame.size.width / 2, 30 + 18 });
    addSubview(spinner);
    titleLabel = std::make_shared<UILabel>();
    titleLabel->initWithFrame(CGRect { { 0, 100 }, { frame.size.width, 20 } });
    titleLabel->setTextColor(UIColor::whiteColor());
    titleLabel->setFont(UIFont::systemFontOfSize(16));
    titleLabel->setTextAlignment(NSTextAlignment::Center);
    titleLabel->setBackgroundColor(UIColor::clearColor());
    addSubview(titleLabel);
}

void UIWaitingView::setTitle(const std::string& title) { titleLabel->setText(title); }

void UIWaitingView::startActivityLoading()
{
    setHidden(false);
    spinner->startAnimating();
    UIApplication::sharedApplication()->networkActivityIndicatorVisible = true;
}

void UIWaitingView::endActivityLoading()
{
    spinner->stopAnimating();
    setHidden(true);
    // The indicator is one flag for the whole application and not a count, so the first panel to
    // end turns it off for the others too.
    UIApplication::sharedApplication()->networkActivityIndicatorVisible = false;
}

void contractibleImageView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    auto picture = std::make_shared<UIImageView>();
    picture->initWithFrame(CGRect { { 0, 0 }, frame.size });
    addSubview(picture);
    imageView = picture;
    auto button = UIButton::buttonWithType(UIButtonType::Custom);
    button->setFrame(CGRect { { 0, 0 }, { 10, 10 } });
    button->setTitle("x", UIControlState::Normal);
    // Added after the picture so that it lies on top of it and gets the taps in that corner.
    addSubview(button);
    deledateBtn = button;
}
