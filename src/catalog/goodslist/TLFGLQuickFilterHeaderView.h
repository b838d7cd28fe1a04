#pragma once

#include "src/catalog/Forward.h"

#include "platform/core/NSObject.h"
#include "platform/ui/UIView.h"

#include <map>
#include <vector>

class UIControl;

// The owner of a quick filter bar: hears each tap after the bar has updated the button.
class TLDGLQuickFilterHeaderView {
public:
    virtual ~TLDGLQuickFilterHeaderView() = default;
    // The button is the switch (a TLBButton) or the pull-down (TLFGLQuickFilterPullDownBtn); the index is its
    // item's index in aryFilterData.
    virtual void quickFilterHeaderView(TLFGLQuickFilterHeaderView& bar, UIView& button, long index) = 0;
};

// The row under the sort bar with the most used filters of the result: a switch button per special filter
// (TLMSpecialFilter) and a pull-down per hot condition (TLMFilterCon), at most four (three with a set width).
class TLFGLQuickFilterHeaderView : public UIView {
    TULO_OBJECT(TLFGLQuickFilterHeaderView, UIView)
public:
    // The tag of the first button; the others follow by data index.
    static constexpr long long firstButtonTag = 201605121051;

    void initWithFrame(const CGRect& frame) override;

    void setAryFilterData(const std::vector<Ref<NSObject>>& data);
    // Rebuilds the buttons from the data and the query state's choices.
    void updateSubViews();
    void deSelectCurrentSelectBtn();
    void btnShaiXuanClicked(UIControl& sender);
    // The button made for the data index, if any.
    Ref<UIView> buttonAtIndex(long index) const;

    void setFloatWidth(double width) { floatWidth = width; }
    void setIsFromShouCang(bool isFromFavourites) { isFromShouCang = isFromFavourites; }
    void setDelegate(const Ref<TLDGLQuickFilterHeaderView>& listener) { delegate = listener; }

    std::vector<Ref<NSObject>> aryFilterData;
    WeakRef<TLDGLQuickFilterHeaderView> delegate;
    double floatWidth { 0 }; // Points; 0 for the automatic width and up to four buttons.
    bool isFromShouCang { false }; // The favourites list's mode: single choice.

private:
    std::map<long, Ref<UIView>> _buttons;
    WeakRef<TLFGLQuickFilterPullDownBtn> _openPullDown;
};
