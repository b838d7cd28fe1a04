/*
 * Keeps a single drop-down menu in process-wide state: a clear cover button in the host, a
 * clipping container on that cover, and the caller's content inside the container. popFromRect
 * builds these and grows the container from zero height; the popFrom overloads only work out its
 * anchor and host. A tap reaches coverClick, which shrinks the container and, when that ends, has
 * removeAllViews clear the state and run the dismiss block. A set cover is what marks a menu as
 * shown.
 */
#include "src/ui/controls/TLCPopMenu.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIScreen.h"

TULO_REGISTER_CLASS(TLCPopMenu)

namespace {

// Points between a menu and the screen's right edge.
constexpr double rightMargin = 10;

// The one menu of the process.
struct PopMenuState {
    Ref<TLBButton> cover;
    Ref<TLBImageView> container;
    TLCPopMenu::Dismiss dismiss;
};

PopMenuState& state()
{
    // Never destroyed: teardown that runs while the program exits may still reach it.
    static auto* menu = new PopMenuState;
    return *menu;
}

}

void TLCPopMenu::popFromRect(const CGRect& anchor, const Ref<UIView>& host, const Ref<UIView>& content, Dismiss dismiss)
{
    auto& menu = state();
    // Comes before the block is stored; otherwise an ignored pop would replace the dismiss block
    // of the menu on screen.
    if (menu.cover || !host || !content)
        return;
    menu.dismiss = std::move(dismiss);

    menu.cover = TLBButton::getWithFrame(CGRectZero);
    menu.cover->setFrame(UIScreen::mainScreen()->bounds());
    menu.cover->setBackgroundColor(UIColor::clearColor());
    menu.cover->setTarget(TLBControlAction { [](UIControl& cover) { coverClick(cover); } });
    host->addSubview(menu.cover);

    menu.container = TLBImageView::getWithFrame(CGRectZero);
    menu.container->setBackgroundColor(UIColor::clearColor());
    // The content has its full height from the start, so clipping is what uncovers it gradually as
    // the container grows.
    menu.container->setClipsToBounds(true);
    menu.container->userInteractionEnabled = true;
    menu.container->addSubview(content);
    menu.cover->addSubview(menu.container);

    auto size = content->frame().size;
    content->setFrame(CGRectMake(0, 0, size.width, size.height));
    // An anchor at x 300 and 40 wide has its middle at 320, so content 120 wide starts at 260. On
    // a 375-point screen its right edge, 380, passes the limit of 365, and x becomes 375 − 120 −
    // 10 = 245.
    double x = CGRectGetMidX(anchor) - size.width * 0.5;
    double screenWidth = ControlStyle::screenWidth();
    if (x + size.width > screenWidth - rightMargin)
        x = screenWidth - size.width - rightMargin;
    double y = CGRectGetMaxY(anchor);
    auto container = menu.container;
    container->setFrame(CGRectMake(x, y, size.width, 0));
    UIView::animateWithDuration(rollDuration, [&] { container->setFrame(CGRectMake(x, y, size.width, size.height)); });
}

void TLCPopMenu::popFrom(
    const Ref<UIView>& anchorView, const Ref<UIView>& host, const Ref<UIView>& content, Dismiss dismiss)
{
    if (!anchorView)
        return;
    popFromRect(anchorView->frame(), host, content, std::move(dismiss));
}

void TLCPopMenu::popFrom(const Ref<UIView>& anchorView, const Ref<UIView>& content, Dismiss dismiss)
{
    if (!anchorView)
        return;
    popFromRect(anchorView->frame(), anchorView->superview(), content, std::move(dismiss));
}

void TLCPopMenu::coverClick(UIControl& cover)
{
    // Keeps a second tap from starting another roll-up while this one runs.
    cover.userInteractionEnabled = false;
    auto container = state().container;
    if (!container)
        return;
    auto frame = container->frame();
    WeakRef<TLBImageView> weakContainer = container;
    UIView::animateWithDuration(
        rollDuration, 0, UIViewAnimationOptionCurveEaseIn,
        [&] { container->setFrame(CGRectMake(frame.origin.x, frame.origin.y, frame.size.width, 0)); },
        [weakContainer](bool) {
            // A menu popped after this one was reset keeps its views.
            if (!weakContainer.expired() && weakContainer.lock() == state().container)
                removeAllViews();
        });
}

void TLCPopMenu::removeAllViews()
{
    auto& menu = state();
    if (menu.cover)
        menu.cover->removeFromSuperview();
    // The block is moved out and the state cleared before the call, so a block that pops a new
    // menu finds the process idle and its menu is not wiped afterwards.
    auto dismiss = std::move(menu.dismiss);
    menu = PopMenuState {};
    if (dismiss)
        dismiss();
}

Ref<TLBButton> TLCPopMenu::cover() { return state().cover; }

Ref<TLBImageView> TLCPopMenu::container() { return state().container; }

void TLCPopMenu::resetForTesting()
{
    auto& menu = state();
    if (menu.cover)
        menu.cover->removeFromSuperview();
    menu = PopMenuState {};
}
