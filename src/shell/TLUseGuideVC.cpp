/*
 * Lays the guide pictures side by side in a paging scroll view, with a page control above it and
 * an enter button on the last picture. Scroll callbacks keep the page control in step and notice a
 * pull past the last page. That pull and the button both end in enterBtnClicked, where isAnimated
 * lets only the first call start the exit. All positions are worked out once, from the main
 * screen's bounds, when the view loads.
 */
#include "src/shell/TLUseGuideVC.h"

#include "src/foundation/TLBaseAppInfo.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UIPageControl.h"
#include "platform/ui/UIScreen.h"

#include <cmath>

TULO_REGISTER_CLASS(TLUseGuideVC, TULO_PROPERTY(totalPage), TULO_PROPERTY(isAnimated))

namespace {

// Points.
constexpr double pageControlWidth = 35;
constexpr double pageControlHeight = 5;
constexpr double pageControlBottomInset = 30;
constexpr double enterWidth = 95;
constexpr double enterHeight = 45;
constexpr double enterRightInset = 95;
constexpr double enterBottomInset = 50;
// Older systems draw the status bar over a 480-point screen.
constexpr double oldSystemTopInset = 20;

}

void TLUseGuideVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    isFullScreenFat = true;
    // Overwrites a value set earlier through the registered property. The content size, the loop
    // and the page control below all read this one count, so they agree.
    totalPage = pageCount;
    auto screen = UIScreen::mainScreen()->bounds();
    double width = screen.size.width;
    double height = screen.size.height;
    scrollView = std::make_shared<UIScrollView>();
    scrollView->initWithFrame(CGRectMake(0, 0, width, height));
    scrollView->pagingEnabled = true;
    scrollView->showsHorizontalScrollIndicator = false;
    scrollView->showsVerticalScrollIndicator = false;
    // Four pages on a 320-point-wide screen give a content width of 1280.
    scrollView->setContentSize(CGSizeMake(width * totalPage, height));
    scrollView->setDelegate(std::static_pointer_cast<UIScrollViewDelegate>(self<TLUseGuideVC>()));
    view()->addSubview(scrollView);

    bool isPad = TLBaseAppInfo::shared()->isPad;
    // Applies only to a height of exactly 480 on a system below 7.0. The pictures then start at y
    // = 20 but keep their full height, so they end at 500.
    double top = height == 480 && DeviceProfile::shared().systemVersionNumber() < 7.0 ? oldSystemTopInset : 0;
    for (long page = 1; page <= totalPage; ++page) {
        auto imageView = std::make_shared<UIImageView>();
        // Pages count from 1, as the image names do, so page 3 on a 320-point-wide screen starts
        // at x = 640.
        imageView->initWithFrame(CGRectMake((page - 1) * width, top, width, height));
        auto name = "guide" + std::to_string(page) + (isPad ? "_pad" : "");
        imageView->setImage(UIImage::imageNamed(name));
        imageView->contentMode = UIViewContentMode::ScaleAspectFill;
        // An image view ignores touches by default, and its subviews then get none; without this
        // the enter button could not be tapped.
        imageView->userInteractionEnabled = true;
        if (page == totalPage) {
            auto enter = std::make_shared<UIButton>();
            // The frame is relative to the picture, not the screen. At 320 by 480 it is x = 225, y
            // = 430, so the button ends at the right edge, because enterRightInset equals
            // enterWidth. The floor keeps y on a whole point when the height is fractional.
            enter->initWithFrame(
                CGRectMake(width - enterRightInset, std::floor(height - enterBottomInset), enterWidth, enterHeight));
            enter->setBackgroundImage(UIImage::imageNamed("guide_btn_up"), UIControlState::Normal);
            enter->setBackgroundImage(UIImage::imageNamed("guide_btn_down"), UIControlState::Highlighted);
            enter->exclusiveTouch = true;
            enter->accessibilityLabel = enterLabel;
            // The controller owns the view tree that holds this button, so a strong reference in
            // the handler would close a cycle and keep the guide alive.
            WeakRef<TLUseGuideVC> weakSelf = self<TLUseGuideVC>();
            enter->addTarget(
                WeakRef<NSObject>(),
                [weakSelf](UIControl&) {
                    if (auto strongSelf = weakSelf.lock())
                        strongSelf->enterBtnClicked();
                },
                UIControlEvents::TouchUpInside);
            imageView->addSubview(enter);
        }
        scrollView->addSubview(imageView);
    }

    pageC = std::make_shared<UIPageControl>();
    // Centred across the screen: at a width of 320, x is (320 - 35) / 2 = 142.5. As a sibling of
    // the scroll view, added after it, the control stays in place above the moving pages.
    pageC->initWithFrame(CGRectMake((width - pageControlWidth) / 2, height - pageControlBottomInset,
        pageControlWidth, pageControlHeight));
    pageC->setNumberOfPages(totalPage);
    view()->addSubview(pageC);
}

void TLUseGuideVC::scrollViewDidScroll(UIScrollView& scroll)
{
    double width = scroll.frame().size.width;
    // A view without width has no pages, and the division below would be by zero.
    if (width <= 0)
        return;
    auto offset = scroll.contentOffset();
    // The cast drops the fraction, so the dot changes only once the next page has fully arrived:
    // at a width of 320, offset 639 gives page 1 and 640 gives page 2. The scroll view gets its
    // delegate before pageC is made, hence the check.
    if (pageC)
        pageC->setCurrentPage(static_cast<long>(offset.x / width));
    double lastPageOffset = scroll.contentSize().width - width;
    // With four pages of 320 the limit is 960. Resting exactly there is the normal last page; only
    // a pull beyond it leaves the guide.
    if (offset.x > lastPageOffset) {
        // Holds the last picture in place so no empty space shows while the guide leaves. If this
        // reports another scroll, the offset then equals the limit and the branch is not entered
        // again.
        scroll.setContentOffset(CGPointMake(lastPageOffset, offset.y));
        enterBtnClicked();
    }
}

void TLUseGuideVC::enterBtnClicked()
{
    if (isAnimated)
        return;
    // Set before the animation starts, because further scroll callbacks or a tap can arrive during
    // it.
    isAnimated = true;
    // The blocks hold the view itself, so the exit can finish even if the controller is released
    // meanwhile.
    auto guideView = view();
    UIView::animateWithDuration(
        exitSeconds,
        [guideView] {
            guideView->setAlpha(0);
            auto frame = guideView->frame();
            frame.origin.x -= frame.size.width;
            guideView->setFrame(frame);
        },
        [guideView](bool) { guideView->removeFromSuperview(); });
}
