#pragma once

#include "src/checkout/Forward.h"

#include "platform/ui/UIScrollView.h"

#include <functional>
#include <string>
#include <vector>

class UIButton;
class UIControl;

// One tab of the level tab strip.
class TLChangeBtnModel final : public NSObject {
    TULO_OBJECT(TLChangeBtnModel, NSObject)
public:
    std::string code; // Not read by the strip.
    std::string name; // The tab's title.
    std::string selected { "N" }; // "Y" for the tab to mark.
};

// The scrolling strip of level tabs, with a red 2-point marker line under the selected tab. Tabs are as wide
// as their titles in the 13-point system font and 22 points apart, starting at x 12. Main thread.
class TLSelecterToolsAddressView final : public UIScrollView, public UIScrollViewDelegate {
    TULO_OBJECT(TLSelecterToolsAddressView, UIScrollView)
public:
    using BtnClick = std::function<void(UIButton& button)>;

    static constexpr double tabHeight = 35;
    static constexpr double tabGap = 22;
    static constexpr double firstTabX = 12;

    // Builds the tabs and marks the one whose model says "Y"; the marker goes under the last tab.
    void initWithSeleterConditionTitleArr(
        const std::vector<Ref<TLChangeBtnModel>>& titles, BtnClick block, const CGRect& frame);
    // Rebuilds every tab; the "Y" tab becomes the current one, unmarked, and the marker stays until the next
    // selection.
    void initAryTitle(const std::vector<Ref<TLChangeBtnModel>>& titles);
    // Ignored for an index past the last tab.
    void updateSelecterToolsIndex(long index);
    void changeSelectBtn(const Ref<UIButton>& button);

    const std::vector<Ref<UIButton>>& tabButtons() const { return _buttons; }
    Ref<UIButton> currentButton() const { return _currentButton; }
    const Ref<UIView>& markerLine() const { return _markerLine; }
    // The x position after the last tab.
    double totalLength() const { return _totalLength; }

    BtnClick btnClick;

private:
    void layoutTabs(bool marksSelected);
    void tabTapped(UIControl& sender);

    std::vector<Ref<TLChangeBtnModel>> _models;
    std::vector<Ref<UIButton>> _buttons;
    Ref<UIButton> _previousButton;
    Ref<UIButton> _currentButton;
    Ref<UIView> _markerLine;
    double _totalLength { firstTabX };
};

// The paging area with one page per level. Pages are placed only as they come into view; scrollPage hears the
// page in view while scrolling (after a tap, only the page the tap asked for), scrollMoveCell the page in view
// when a drag ends. Main thread.
class TLSelecterContentAddressView final : public UIScrollView, public UIScrollViewDelegate {
    TULO_OBJECT(TLSelecterContentAddressView, UIScrollView)
public:
    using PageBlock = std::function<void(long page)>;

    void initWithSeleterConditionTitleArr(
        const std::vector<Ref<UIView>>& pages, PageBlock scrollPage, PageBlock scrollMoveCell, const CGRect& frame);
    // Keeps the pages before the index and appends the new one.
    void initAryVC(const Ref<UIView>& page, long index);
    // Scrolls to the page with animation.
    void updateVCViewFromIndex(long index);
    // Places the page; an index outside the pages is ignored.
    void lazyLoadVcFromIndex(long index);
    // The page whose middle is in view: half a page past page i counts as page i + 1.
    long pageInView() const;

    void scrollViewDidScroll(UIScrollView& scrollView) override;
    void scrollViewDidEndDragging(UIScrollView& scrollView, bool willDecelerate) override;

    std::vector<Ref<UIView>> maryVC;
    PageBlock scrollPage;
    PageBlock scrollMoveCell;

private:
    void updateContentSize();

    long _targetIndex { 0 };
    bool _isMovingByTap { false };
};
