#pragma once

#include "platform/ui/UIControl.h"

// A row of page dots. A tap on the left half steps back a page, on the right half forward; a step that
// changes the page sends ValueChanged. Setting the page by program sends nothing.
class UIPageControl : public UIControl {
    TULO_OBJECT(UIPageControl, UIControl)
public:
    long numberOfPages() const { return _numberOfPages; }
    // Negative counts become 0; the current page is kept inside the new count.
    void setNumberOfPages(long numberOfPages);
    long currentPage() const { return _currentPage; }
    // Clamped to 0 … numberOfPages − 1.
    void setCurrentPage(long currentPage);

    // With at most one page the dots are hidden (the control still takes touches, as on the platform).
    bool hidesForSinglePage { false };
    Ref<UIColor> pageIndicatorTintColor;
    Ref<UIColor> currentPageIndicatorTintColor;

    // True when the dots are drawn: some pages, and not a single one that hidesForSinglePage hides.
    bool showsIndicators() const;

protected:
    void endTrackingWithTouch(UITouch* touch, const UIEvent* event) override;

private:
    long _numberOfPages { 0 };
    long _currentPage { 0 };
};
