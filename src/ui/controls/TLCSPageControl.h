#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/core/Value.h"
#include "platform/ui/UIControl.h"

#include <map>

// A drawn dot page control: per-page images, a configurable dot size and spacing, horizontal and vertical
// alignment, and tap-to-step (a touch left of the middle of the dot row steps back, any other forward, and
// sends ValueChanged). Pages outside the page count are ignored everywhere. Main thread only.
class TLCSPageControl : public UIControl {
    TULO_OBJECT(TLCSPageControl, UIControl)
public:
    enum Alignment : unsigned { Left = 1, Center = 2, Right = 3 };
    enum VerticalAlignment : unsigned { Top = 1, Middle = 2, Bottom = 3 };

    void initWithFrame(const CGRect& frame) override;
    void awakeFromNib();

    // Configures a made control: each object may be an image, the name of a bundle image or a colour; anything
    // else (or nothing) gives white for the current dot and white at alpha 0.3 for the others. The diameter
    // becomes the size's height, and a current-dot image wider than the margin widens the margin.
    void initWithPageControlActiveImage(const Value& activeObject, const Value& inactiveObject, CGSize size);

    long numberOfPages() const { return _numberOfPages; }
    // Below 0 becomes 0.
    void setNumberOfPages(long numberOfPages);
    long currentPage() const { return _currentPage; }
    void setCurrentPage(long page);
    // Pages outside 0 … numberOfPages − 1 are ignored. With `sendEvent` ValueChanged is sent; with `canDefer`
    // and defersCurrentPageDisplay the drawing keeps the old page until updateCurrentPageDisplay.
    void setCurrentPage(long page, bool sendEvent, bool canDefer);
    void updateCurrentPageDisplay();
    long displayedPage() const { return _displayedPage; }

    double indicatorMargin() const { return _indicatorMargin; }
    void setIndicatorMargin(double margin);
    double indicatorDiameter() const { return _indicatorDiameter; }
    // Measures the dot slot again.
    void setIndicatorDiameter(double diameter);
    double measuredIndicatorWidth() const { return _measuredIndicatorWidth; }
    double measuredIndicatorHeight() const { return _measuredIndicatorHeight; }

    // The default dot images: these two store, measure the slot again and redraw when the image changes; the
    // plain fields below only store.
    void setactiveImage(const Ref<UIImage>& image);
    void setunActiveImage(const Ref<UIImage>& image);
    Ref<UIImage> activeImage;
    Ref<UIImage> unActiveImage;

    // Per-page images, only for pages inside the count; nothing outside it.
    void setImage(const Ref<UIImage>& image, long page);
    void setCurrentImage(const Ref<UIImage>& image, long page);
    Ref<UIImage> imageForPage(long page) const;
    Ref<UIImage> currentImageForPage(long page) const;

    CGSize sizeForNumberOfPages(long count) const;
    // The slot of a page in the control; the empty rect for a page outside the count.
    CGRect rectForPageIndicator(long page) const;
    // Keeps the origin; the row's size, at least 36 high.
    void sizeToFit() override;
    // Current page = floor(horizontal offset ÷ the scroll view's width).
    void updatePageNumberForScrollView(const UIScrollView& scrollView);

    static Ref<UIImage> imageWithColor(const Ref<UIColor>& color, CGSize size);

    bool hidesForSinglePage { false };
    bool defersCurrentPageDisplay { false };
    unsigned alignment { Center };
    unsigned verticalAlignment { Middle };
    // Other dots: white at alpha 0.3 when none. Current dot: grey when none.
    Ref<UIColor> pageIndicatorTintColor;
    Ref<UIColor> currentPageIndicatorTintColor;

    void drawRect(const CGRect& rect) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent* event) override;

private:
    void initialize();
    void updateMeasuredIndicatorSizes();
    double leftOffset() const;
    double topOffset() const;

    long _displayedPage { 0 };
    double _measuredIndicatorWidth { 6 };
    double _measuredIndicatorHeight { 6 };
    std::map<long, Ref<UIImage>> _pageImages;
    std::map<long, Ref<UIImage>> _currentPageImages;
    long _numberOfPages { 0 };
    long _currentPage { 0 };
    double _indicatorMargin { 10 };
    double _indicatorDiameter { 6 };
};
