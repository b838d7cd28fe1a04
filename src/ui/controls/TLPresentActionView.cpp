#include "src/ui/controls/TLPresentActionView.h"

#include "src/foundation/TLBExtensionView.h"
#include "src/ui/controls/ControlStyle.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIWindow.h"

#include <algorithm>

TULO_REGISTER_CLASS(TLPresentActionView)

namespace {

// Points kept free above a shown panel: the navigation area and a margin.
constexpr double topAllowance = 64 + 40;

}

TLPresentActionView::TLPresentActionView() = default;

TLPresentActionView::~TLPresentActionView() = default;

void TLPresentActionView::initWithFrame(const CGRect&)
{
    auto delegate = UIApplication::sharedApplication()->delegate();
    initWithHeight(293, delegate ? delegate->window() : nullptr, "活动详情");
}

void TLPresentActionView::initWithHeight(double height, const Ref<UIView>& superView, const std::string& title)
{
    double width = ControlStyle::screenWidth();
    double screenHeight = ControlStyle::screenHeight();
    setLayer_height(height);
    UIView::initWithFrame(CGRectMake(0, screenHeight, width, height));
    setBackgroundColor(UIColor::whiteColor());

    back = std::make_shared<UIView>();
    back->initWithFrame(CGRectMake(0, 0, width, screenHeight));
    back->setBackgroundColor(UIColor::blackColor());
    back->setAlpha(0.4);

    auto titleLabel = std::make_shared<UILabel>();
    titleLabel->initWithFrame(CGRectMake(0, 0, width, 50));
    titleLabel->setBackgroundColor(UIColor::whiteColor());
    titleLabel->setTextAlignment(NSTextAlignment::Center);
    titleLabel->setTextColor(ControlStyle::darkGrey());
    titleLabel->setFont(UIFont::systemFontOfSize(20));
    titleLabel->setText(title);
    addSubview(titleLabel);

    auto closeButton = UIButton::buttonWithType(UIButtonType::Custom);
    closeButton->setFrame(CGRectMake(width - 35, 15, 22, 22));
    closeButton->setBackgroundImage(UIImage::imageNamed("icon_cha"), UIControlState::Normal);
    closeButton->setBackgroundImage(UIImage::imageNamed("icon_cha"), UIControlState::Highlighted);
    closeButton->addTarget(
        self<TLPresentActionView>(), &TLPresentActionView::closeTapped, UIControlEvents::TouchUpInside);
    addSubview(closeButton);

    auto line = std::make_shared<UIView>();
    line->initWithFrame(CGRectMake(0, 49, width, 0.5));
    line->setBackgroundColor(UIColor::colorWithRed(0, 0, 0, 0.2));
    addSubview(line);

    contentView = std::make_shared<UIView>();
    contentView->initWithFrame(CGRectMake(2, 52, width - 4, height));
    addSubview(contentView);

    sView = superView;
}

void TLPresentActionView::setLayer_height(double height)
{
    _layer_height = std::min(height, ControlStyle::screenHeight() - topAllowance);
}

void TLPresentActionView::show()
{
    auto host = sView.lock();
    if (!host)
        return;
    host->addSubview(back);
    host->addSubview(self<UIView>());
    double top = ControlStyle::screenHeight() - _layer_height;
    UIView::animateWithDuration(slideDuration, [&] { TLBExtension::setOriginY(*this, top); });
}

void TLPresentActionView::hidden()
{
    auto host = superview();
    if (!host)
        return;
    host->insertSubviewBelowSubview(back, self<UIView>());
    WeakRef<TLPresentActionView> weakSelf = self<TLPresentActionView>();
    UIView::animateWithDuration(
        slideDuration, [&] { TLBExtension::setOriginY(*this, ControlStyle::screenHeight()); },
        [weakSelf](bool) {
            if (auto strongSelf = weakSelf.lock()) {
                strongSelf->back->removeFromSuperview();
                strongSelf->removeFromSuperview();
            }
        });
}

void TLPresentActionView::closeTapped(UIControl&) { hidden(); }
