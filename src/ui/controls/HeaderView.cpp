/*
 * Builds a picker's bar from a grey strip and two text buttons, and turns their taps into delegate
 * calls. Each button targets the bar itself, whose click handler locks the weak delegate and
 * passes the bar along. With no living delegate a tap does nothing.
 */
#include "src/ui/controls/HeaderView.h"

#include "src/ui/controls/ControlStyle.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"

TULO_REGISTER_CLASS(HeaderView)

namespace {

// Points.
constexpr double headerBarHeight = 40;

Ref<UIButton> barButton(const std::string& title, const CGRect& frame)
{
    auto button = UIButton::buttonWithType(UIButtonType::Custom);
    button->setFrame(frame);
    button->setTitle(title, UIControlState::Normal);
    button->setTitleColor(ControlStyle::rgbColor(36, 104, 213), UIControlState::Normal);
    return button;
}

}

HeaderView::HeaderView() = default;

HeaderView::~HeaderView() = default;

void HeaderView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    setBackgroundColor(UIColor::clearColor());
    // The layout follows the screen's width, not the frame's, so the bar is meant to span the
    // screen.
    double width = ControlStyle::screenWidth();

    auto strip = std::make_shared<UIView>();
    strip->initWithFrame(CGRectMake(0, 0, width, headerBarHeight));
    strip->setBackgroundColor(ControlStyle::rgbColor(236, 236, 236));
    addSubview(strip);

    auto cancel = barButton("取消", CGRectMake(10, 0, 60, headerBarHeight));
    cancel->addTarget(self<HeaderView>(), &HeaderView::cancleButtonClicked, UIControlEvents::TouchUpInside);
    addSubview(cancel);

    // 60 points wide with a 10-point right margin: on a 375-point screen it runs from 305 to 365.
    auto confirm = barButton("确定", CGRectMake(width - 70, 0, 60, headerBarHeight));
    confirm->addTarget(self<HeaderView>(), &HeaderView::confirmButtonClicked, UIControlEvents::TouchUpInside);
    addSubview(confirm);
}

void HeaderView::cancleButtonClicked(UIControl&)
{
    // The listener may drop the last reference to the bar during the call; this one keeps it alive
    // until the handler returns.
    auto protectedSelf = self<HeaderView>();
    if (auto listener = delegate.lock())
        listener->cancled(*this);
}

void HeaderView::confirmButtonClicked(UIControl&)
{
    auto protectedSelf = self<HeaderView>();
    if (auto listener = delegate.lock())
        listener->confirm(*this);
}
