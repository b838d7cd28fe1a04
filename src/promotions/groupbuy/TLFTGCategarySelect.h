#pragma once

#include "src/ui/controls/TLCategaryBar.h"

#include "platform/ui/UIView.h"

#include <functional>
#include <string>
#include <vector>

class TLBButton;
class UIScrollView;
class UITapGestureRecognizer;
class UIViewController;

// The group-buy channel's category strip: the titles in a scrolling bar (a single title as a plain red button)
// with an arrow at the right that opens a panel of every title as wrapped buttons over a dimmed cover. A bar
// title or panel button selects its title, closes the panel and tells its callback. Open, the view reaches down
// to the screen's bottom so that the cover takes the taps below the strip. Main thread.
class TLFTGCategarySelect : public UIView, public TLCategaryBarDelegate {
    TULO_OBJECT(TLFTGCategarySelect, UIView)
public:
    static constexpr double stripHeight = 45;
    static constexpr double panelHeight = 235;

    // viewHeight is accepted and not used. No titles give an empty view without a frame.
    static Ref<TLFTGCategarySelect> categaryViewWithFrame(
        const CGRect& frame, const std::vector<std::string>& titles, double viewHeight, long long selectedIndex);
    void initWithCategaryViewWithFrame(
        const CGRect& frame, const std::vector<std::string>& titles, double viewHeight, long long selectedIndex);
    void categaryBarOptionalDelegateWithBtnIndex(TLCategaryBar& bar, long index) override;
    // Marks the title from code, without the callbacks; an index beyond the titles is ignored.
    void automaticScrollDivider(long long index);
    void showCataryView(UIControl& sender);
    void hiddenCategarySelectView();
    void buttonClicked(UIControl& sender);
    void setscrvCategaryButtonStatus();
    // The panel's title buttons, in title order.
    std::vector<Ref<TLBButton>> panelButtons() const;
    bool isPanelOpen() const;

    WeakRef<UIViewController> rootVC;
    std::vector<std::string> aryCategaryList;
    long long intSelectedIndex { 0 };
    Ref<TLCategaryBar> categaryBar;
    Ref<TLBButton> singleTitleButton;
    Ref<UIView> scrvCategaryBar;
    WeakRef<UIScrollView> scrvCategary;
    Ref<UIView> viewCover;
    Ref<TLBButton> arrowButton;
    double fltContentHeight { 0 };
    std::function<void(long long)> blockCategaryBarClick;
    std::function<void(TLBButton&)> blockButtonClick;

private:
    void initCatergaryBarViewWithArray(const std::vector<std::string>& titles);
    void createButtonViewWithSelectedIndex(long long index);
    void coverTapped(UITapGestureRecognizer& tap);
    void closePanelButton(UIControl& sender);
    void setOwnHeight(double height);
};
