#pragma once

#include "src/product/Forward.h"
#include "src/ui/controls/Forward.h"
#include "src/ui/controls/TLBView.h"

#include <functional>

class UIControl;

// The goods page's "more" menu: the screen dims and a grey panel slides down from the top with a refresh item, a
// row of four items (home, category, messages, share) and a close button. A tap closes the menu and, once the
// panel has slid away, reports the item's index. The opener builds a new menu for every opening. Main thread.
class TLFPTGDMoreView : public TLBView {
    TULO_OBJECT(TLFPTGDMoreView, TLBView)
public:
    // The tag of the first row item (home); the others follow, each reporting its tag minus this.
    static constexpr long long firstItemTag = 1607211459;
    static constexpr unsigned long refreshIndex = 4;

    // Builds the menu over the whole screen, the panel waiting above it.
    void init();
    // Adds the menu to the view at once and slides the panel down over 0.3 seconds.
    void showInView(const Ref<UIView>& view);
    // Slides the panel up over 0.3 seconds; then runs the completion, drops moreViewBlock and leaves the parent.
    void closeWithCompletion(std::function<void()> completion);

    void btnRefreshClick(UIControl& sender);
    void btnFourClick(UIControl& sender);
    void btnClose(UIControl& sender);

    // Called with the chosen item's index after the closing slide; cleared by every close.
    std::function<void(unsigned long index)> moreViewBlock;

    Ref<TLBImageView> imgvNewMessage();
    Ref<UIControl> ctrlBg();
    Ref<TLBButton> btnRefresh();
    Ref<TLBView> viewFourBtn();
    Ref<TLBButton> btnClose();

private:
    void initViews();

    Ref<TLBImageView> _imgvNewMessage;
    Ref<UIControl> _ctrlBg;
    Ref<TLBButton> _btnRefresh;
    Ref<TLBView> _viewFourBtn;
    Ref<TLBButton> _btnClose;
};
