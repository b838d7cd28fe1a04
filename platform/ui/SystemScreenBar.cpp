/*
 * Builds the title label and buttons for a system screen's bar; adding them to a view is left to
 * the caller.
 */
#include "platform/ui/SystemScreenBar.h"

#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"

namespace SystemScreenBar {

Ref<UILabel> title(const std::string& text, double width, const Ref<UIColor>& ink)
{
    auto label = std::make_shared<UILabel>();
    // 80 points stay free on each side: at width 320 the title spans 80 to 240, below the status
    // bar's 20.
    label->initWithFrame(CGRectMake(80, 20, width - 160, height - 20));
    label->setText(text);
    label->setFont(UIFont::boldSystemFontOfSize(17));
    label->setTextColor(ink ? ink : UIColor::blackColor());
    label->setTextAlignment(NSTextAlignment::Center);
    return label;
}

Ref<UIButton> button(const std::string& title, double x, std::function<void()> action, const Ref<UIColor>& ink)
{
    auto button = UIButton::buttonWithType(UIButtonType::System);
    button->setFrame(CGRectMake(x, 20, 60, height - 20));
    button->setTitle(title, UIControlState::Normal);
    button->setTitleColor(ink ? ink : UIColor::colorWithRed(0, 122.0 / 255, 1, 1), UIControlState::Normal);
    // No target object: the closure carries the action, which must not be empty, as calling an
    // empty std::function throws.
    button->addTarget(
        WeakRef<NSObject> {}, [action = std::move(action)](UIControl&) { action(); }, UIControlEvents::TouchUpInside);
    return button;
}

}
