#pragma once

#include "src/ui/controls/Forward.h"
#include "src/ui/controls/TLBView.h"

#include <string>
#include <vector>

class UIControl;

// Told which title of the goods page's title switch was tapped.
class TLFPTGDNavTitleViewDelegate {
public:
    virtual ~TLFPTGDNavTitleViewDelegate() = default;
    virtual void navTitleViewChangeIndex(long index) = 0;
};

// The goods page's navigation title: a row of 50-point titles with a red underline under the chosen one, and
// below it the single caption "图文详情", which slides up in place of the row while the page shows its
// picture-and-text details. Main thread.
class TLFPTGDNavTitleView : public TLBView {
    TULO_OBJECT(TLFPTGDNavTitleView, TLBView)
public:
    static constexpr double titleWidth = 50; // Points, per title.
    static constexpr double rowHeight = 44;
    static constexpr double shownY = 20;
    static constexpr double downY = -24;
    static constexpr long long firstTitleTag = 1607180521;
    static constexpr long long underlineTag = 1607180520;

    // Builds the row with title 0 chosen, then keeps the delegate (weakly).
    void initWithTitles(const std::vector<std::string>& titles, const WeakRef<TLFPTGDNavTitleViewDelegate>& target);
    void initViewsWithTitles(const std::vector<std::string>& titles);

    // Moves the choice to the title without telling the delegate; an index outside the titles is ignored.
    void scrollToIndex(long index);
    // True slides the caption in place of the titles (the page shows its details), false brings the titles back.
    void scrollDownOrUp(bool down);
    // Chooses the tapped title and tells the delegate, also when it was already chosen.
    void btnSubTitleClick(UIControl& sender);

    long currentIndex { 0 };
    WeakRef<TLFPTGDNavTitleViewDelegate> navTitleViewDelegate;
    Ref<TLBView> viewThreeBtn;
    Ref<TLBLabel> labelGoodsInfo;

private:
    Ref<TLBButton> titleButton(long index) const;

    long _titleCount { 0 };
};
