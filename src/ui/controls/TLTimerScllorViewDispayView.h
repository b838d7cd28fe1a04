#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/ui/UIGestureRecognizer.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UIView.h"

#include <cstdint>
#include <string>
#include <vector>

// Hears the banner's taps. Held weakly.
class TLTimerScllorViewDispayViewDelegate {
public:
    virtual ~TLTimerScllorViewDispayViewDelegate() = default;
    // The page the dots show.
    virtual void AdImagesClick(std::int32_t page) = 0;
    virtual void closeScllorView() = 0;
};

// A screen-wide strip of advertisement pictures that slides to the next picture every 4 seconds (in the run
// loop's default mode, so it pauses while the user scrolls), loops, shows a TLCarouselPageControl and carries a
// small close button (tag 20121) at its right end; a tap within 50 points of the right edge closes too. The
// strip holds n + 2 pages: a copy of the last picture, the pictures, a copy of the first. The advance holds the
// banner weakly; hosts still stop it when they leave. Main thread only.
class TLTimerScllorViewDispayView : public UIView, public UIScrollViewDelegate, public UIGestureRecognizerDelegate {
    TULO_OBJECT(TLTimerScllorViewDispayView, UIView)
public:
    static constexpr long closeButtonTag = 20121;
    // Seconds between two advances.
    static constexpr double advanceInterval = 4.0;

    // Stops the advance.
    ~TLTimerScllorViewDispayView() override;

    // Nothing without addresses; otherwise the banner on picture 0, its advance not started yet. The strip is
    // as wide as the screen.
    static Ref<TLTimerScllorViewDispayView> initWithFrame(const CGRect& frame, const std::vector<std::string>& images);
    using UIView::initWithFrame;

    // Takes the page control once (n pages, page 0, over the strip) and then starts the advance, or switches
    // scrolling off for one picture. While one is held, a call only drops it.
    void setPactl(const Ref<TLCarouselPageControl>& pageControl);
    const Ref<TLCarouselPageControl>& pactl() const { return _pactl; }
    // New pictures: the pages are built again, the strip goes to picture 0 and a new advance starts when there
    // are two or more. The caller stops the running advance first.
    void resetImageArray(const std::vector<std::string>& images);
    void stopTimer();
    void startTimer();
    bool isTimerRunning() const;
    void hiddenCloseBtn();

    WeakRef<TLTimerScllorViewDispayViewDelegate> delegate;
    const std::vector<std::string>& ImageArray() const { return _imageArray; }
    const Ref<UIScrollView>& sview() const { return _sview; }
    long imageNum() const { return _imageNum; }

    // One advance.
    void processScrollView();
    void colseBtnClicked(UIControl& sender);
    void handleTap(UITapGestureRecognizer& tap);

    void scrollViewWillBeginDragging(UIScrollView&) override;
    void scrollViewDidEndDragging(UIScrollView&, bool willDecelerate) override;
    void scrollViewDidEndDecelerating(UIScrollView&) override;
    void scrollViewDidEndScrollingAnimation(UIScrollView&) override;
    // Keeps touches on a plain button (the close button) from the tap.
    std::optional<bool> gestureRecognizerShouldReceiveTouch(UIGestureRecognizer&, UITouch& touch) override;

private:
    void build(const CGRect& frame, const std::vector<std::string>& images);
    void buildPages();
    void showPage(long page);
    void dragDidSettle();
    double pageWidth() const;

    Ref<UIScrollView> _sview;
    bool reBegin { false };
    long _imageNum { 0 };
    bool isDargging { false };
    WeakRef<NSTimer> _timer;
    Ref<TLCarouselPageControl> _pactl;
    std::vector<std::string> _imageArray;
    std::vector<Ref<TLBImageView>> _pages;
};
