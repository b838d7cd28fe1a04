#pragma once

#include "src/ui/controls/TLCommonSearchBar.h"

#include "platform/ui/UIView.h"

#include <string>
#include <vector>

class TLBButton;
class UIImageView;
class UILabel;

// What the cinema search bar reports: the district chosen and every change of the keyword.
class TLYingYuanSearchDelegate {
public:
    virtual ~TLYingYuanSearchDelegate() = default;
    virtual void quYuSelected(const std::string& name) = 0;
    virtual void yingYuanSearchCondition(const std::string& keyword) = 0;
};

// The bar over the cinema list: a district button ("区域", or the district chosen last) that opens a grid of
// districts over a dark veil, and a keyword field. It only reports; the list filters itself. 50 points high while
// closed, as high as the veil reaches while open. Main thread.
class TLYingYuanSearchV : public UIView, public TLCommonSearchBarDelegate {
    TULO_OBJECT(TLYingYuanSearchV, UIView)
public:
    // Grid buttons carry this tag plus their place in arrQuYu.
    static constexpr long long quYuTagBase = 201501231447LL;

    void initWithFrame(const CGRect& frame) override;

    // Keeps the names and builds one unmarked grid button for each.
    void setArrQuYu(const std::vector<std::string>& names);
    // Opens the district panel when closed, closes it when open.
    void quYuButtonClick(UIControl& sender);
    void butItemClick(UIControl& sender);
    // Fits the district button to the name and moves the keyword field beside it.
    void subviewsFrameFlexibleWithTitle(const std::string& title);
    // Empties the keyword without telling the delegate, closes the panel, and with resetQuYu shows "区域" again.
    void cancelSearchResetQuYu(bool resetQuYu);

    void searchTextChange(TLCommonSearchBar& bar, const std::string& text) override;
    void searchTextFinish(TLCommonSearchBar& bar, const std::string& text) override;
    void searchTextCancel(TLCommonSearchBar& bar) override;

    WeakRef<TLYingYuanSearchDelegate> delegate;
    std::vector<std::string> arrQuYu;
    Ref<TLBButton> butQuYu;
    Ref<UILabel> labQuYu;
    Ref<UIImageView> imgVShowMark;
    bool isShowQuYu { false };
    Ref<TLCommonSearchBar> sBar;
    Ref<UIView> vMainButs;
    Ref<UIView> vButs;
    Ref<UIView> vBG;

private:
    void createButtonItemWith(const std::vector<std::string>& names);
    void closePanel();
};
