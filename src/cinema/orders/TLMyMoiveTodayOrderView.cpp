/*
 * Covers the window with a dimmed backdrop, lays a sideways paged strip of order cards over it and
 * plays a short bounce when shown. initWithOrders has to run before show, which uses the backdrop
 * button made there. A tap on that button calls close, which takes the view off its parent.
 * Without orders there is a backdrop but no strip, and the animation steps allow for that.
 */
#include "src/cinema/orders/TLMyMoiveTodayOrderView.h"

#include "src/cinema/orders/TLOrderListModel.h"
#include "src/cinema/orders/TLWodeDianYingPiaoXinXiView.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UIWindow.h"

#include <algorithm>

TULO_REGISTER_CLASS(TLMyMoiveTodayOrderView)

namespace {

Ref<UIColor> dimmed() { return UIColor::colorWithWhite(0, 0.7); }

void scaleTo(UIView& view, double scale) { view.setTransform(CGAffineTransformMakeScale(scale, scale)); }

}

void TLMyMoiveTodayOrderView::initWithOrders(const std::vector<Ref<TLOrderListItem>>& orders)
{
    auto window = UIApplication::sharedApplication()->keyWindow();
    // Without a key window the screen's bounds are used instead.
    initWithFrame(window ? window->bounds() : UIScreen::mainScreen()->bounds());
    setBackgroundColor(UIColor::clearColor());
    auto size = bounds().size;
    // The button fills the whole view and is added first, so it lies behind the strip.
    backBtn = TLBButton::getWithFrame(
        bounds(), TLBControlAction { self<TLMyMoiveTodayOrderView>(), &TLMyMoiveTodayOrderView::close });
    backBtn->setBackgroundColor(dimmed());
    addSubview(backBtn);
    // From here on orderScrollView stays null, which show has to expect.
    if (orders.empty())
        return;
    auto shown = std::min(orders.size(), shownOrders);
    orderScrollView = std::make_shared<UIScrollView>();
    // Centres the strip: if the view were 600 high and the band 200, it would start at 200.
    orderScrollView->initWithFrame(CGRectMake(0, (size.height - bandHeight) / 2, size.width, bandHeight));
    orderScrollView->setBackgroundColor(UIColor::clearColor());
    orderScrollView->pagingEnabled = true;
    orderScrollView->showsHorizontalScrollIndicator = false;
    orderScrollView->showsVerticalScrollIndicator = false;
    // One screen width for each card, which matches the paging: three cards on a width of 320 give
    // 960, with the third starting at 640.
    orderScrollView->setContentSize(CGSizeMake(static_cast<double>(shown) * size.width, bandHeight));
    addSubview(orderScrollView);
    for (size_t index = 0; index < shown; ++index) {
        auto card = std::make_shared<TLWodeDianYingPiaoXinXiView>();
        card->initWithFrame(CGRectMake(static_cast<double>(index) * size.width, 0, size.width, bandHeight));
        // Has to come before the height is read: the card starts at bandHeight, so the strip grows
        // only if the card has become taller since.
        card->setContent(orders[index]);
        orderScrollView->addSubview(card);
        // The strip is as tall as its tallest card; its top stays.
        auto band = orderScrollView->frame();
        if (card->frame().size.height > band.size.height) {
            band.size.height = card->frame().size.height;
            orderScrollView->setFrame(band);
        }
    }
    if (orders.size() > shownOrders) {
        // Beyond the last page, outside the content size: seen only while dragging past the last card.
        auto hint = std::make_shared<UILabel>();
        // With 12 point text in a width of 13 and no line limit, the hint runs downwards, about
        // one character a line. After three cards of 320 it starts at 975.
        hint->initWithFrame(CGRectMake(static_cast<double>(shown) * size.width + 15, 0, 13, bandHeight));
        hint->setBackgroundColor(UIColor::clearColor());
        hint->setTextColor(UIColor::whiteColor());
        hint->setFont(UIFont::fontWithName("Arial", 12));
        hint->numberOfLines = 0;
        hint->setText("更多订单请到“我的”查看");
        orderScrollView->addSubview(hint);
    }
}

void TLMyMoiveTodayOrderView::show(const Ref<UIView>& parent)
{
    if (!parent)
        return;
    parent->addSubview(self<TLMyMoiveTodayOrderView>());
    // The backdrop was dimmed at creation; it is cleared here so that the first animation has
    // something to fade in from.
    backBtn->setBackgroundColor(UIColor::clearColor());
    // The animation blocks hold the view weakly, so they do not keep it alive if it is closed
    // while the bounce is running.
    WeakRef<TLMyMoiveTodayOrderView> weakSelf = self<TLMyMoiveTodayOrderView>();
    // Gives null when the view is gone and also when it was built without orders, so each step
    // tests the result before scaling.
    auto strip = [weakSelf]() -> Ref<UIScrollView> {
        auto strongSelf = weakSelf.lock();
        return strongSelf ? strongSelf->orderScrollView : nullptr;
    };
    // Each step starts in the completion of the one before, 0.2, 0.15 and 0.1 seconds, so 0.45 in
    // all. The completions ignore their flag, so the chain goes on even if a step was cut short.
    UIView::animateWithDuration(
        0.2,
        [weakSelf, strip] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->backBtn->setBackgroundColor(dimmed());
            if (auto scroll = strip())
                scaleTo(*scroll, 0.95);
        },
        [strip](bool) {
            UIView::animateWithDuration(
                0.15,
                [strip] {
                    if (auto scroll = strip())
                        scaleTo(*scroll, 1.05);
                },
                [strip](bool) {
                    UIView::animateWithDuration(
                        0.1,
                        [strip] {
                            if (auto scroll = strip())
                                scaleTo(*scroll, 0.98);
                        },
                        [strip](bool) {
                            // Set outside an animation block, so the last change from 0.98 to full
                            // size is immediate.
                            if (auto scroll = strip())
                                scaleTo(*scroll, 1);
                        });
                });
        });
}

void TLMyMoiveTodayOrderView::close(UIControl&)
{
    // The parent may hold the last reference to this view; the local one keeps it alive until the
    // method has returned.
    auto protectedSelf = self<TLMyMoiveTodayOrderView>();
    removeFromSuperview();
}
